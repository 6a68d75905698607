/*
 * Drives the main window's synchronisation actions as a user would. Each test builds a MainWindow
 * on a drive plugged at a temporary folder, lays vault and disk contents through SyncFixture,
 * triggers an action, and reads back the message boxes and progress-dialog text that ResultCatcher
 * records. Modal folder dialogs are answered by ModalAnswerer through pickFolder. Background scans
 * and runs are awaited with waitUntil, which keeps serving this thread's events. Settle, declared
 * after the fixtures, is destroyed before them so runs end while the vaults still exist; cleanup
 * waits again between tests.
 */
#include "fixeddrivelocator.h"
#include "windowdrive.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "scratchfiles.h"
#include "scriptedprompter.h"
#include "syncfixture.h"
#include "tavfilesystem.h"
#include "tavfolder.h"
#include "tavstickmanager.h"
#include "tavsync.h"
#include "tavsyncprogressdialog.h"
#include "tavvault.h"
#include "translation.h"
#include "usbstick.h"
#include "utils.h"
#include "vaultfixture.h"

#include <QtConcurrent>
#include <QtTest>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

namespace {

// Answers the window's boxes as a prompter does, and notes what the sync
// progress dialog showed when each box came up. A dialog left open after its
// result (a run with errors) is closed, as the user would.
class ResultCatcher : public ScriptedPrompter
{
public:
    // Looks for a visible progress dialog and records its text and label before the box is
    // answered, so what the dialog showed at the moment of the result is kept.
    int choose(QMessageBox *box) override
    {
        TAVSyncProgressDialog *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // If several progress dialogs are visible, the last one in the top-level list is the
            // one recorded.
            if (auto *d = qobject_cast<TAVSyncProgressDialog *>(w); d && d->isVisible())
                dialog = d;
        }
        // "<no dialog>" records a box that came with no progress dialog showing, as the refusal
        // rows of addSyncPeer expect.
        dialogTexts << (dialog ? dialog->text() : QStringLiteral("<no dialog>"));
        // With KV_SHOT_DIR set and a name given, the window is saved as a picture.
        const QString shots = qEnvironmentVariable("KV_SHOT_DIR");
        if (dialog && !shots.isEmpty() && !shot.isEmpty())
            dialog->grab().save(shots + QLatin1Char('/') + shot + QStringLiteral(".png"));
        if (dialog) {
            dialogLabels << dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
            // Closing is queued on a zero timer, so the dialog closes once control is back in the
            // event loop, after this box has been answered.
            QTimer::singleShot(0, dialog, &QDialog::close);
        }
        ScriptedPrompter::choose(box);
        return 0;
    }
    QStringList dialogTexts;
    QStringList dialogLabels;
    QString shot;
    // The texts of the boxes answered, in the order they came up.
    QStringList texts() const
    {
        QStringList t;
        for (const Prompt &p : prompts)
            t << p.text;
        return t;
    }
};

// Picks `folder` in the folder dialog the action opens.
ModalAnswerer::Action pickFolder(const QString &folder, QStringList *seen = nullptr)
{
    // Any widget that is not a QFileDialog is closed unanswered.
    return [folder, seen](QWidget *widget) {
        auto *picker = qobject_cast<QFileDialog *>(widget);
        if (!picker) {
            widget->close();
            return;
        }
        // Records the title, the file mode as a number, and ShowDirsOnly as "1" or "0", which
        // addSyncPeer compares.
        if (seen)
            *seen << picker->windowTitle() << QString::number(picker->fileMode())
                  << QString::number(picker->testOption(QFileDialog::ShowDirsOnly));
        picker->setDirectory(folder);
        // Accepts as if the user confirmed the folder set just above.
        QMetaObject::invokeMethod(picker, "accept");
    };
}

QList<TAVSyncEntry> peers(TAVVault *vault)
{
    QList<TAVSyncEntry> list;
    TAVSync::readSyncList(&list, vault);
    return list;
}

// Polls done, processing events in 10 ms slices, and gives up after ms (20 s by default) without
// failing. Each caller checks the condition again afterwards, so a timeout shows up as a failed
// comparison.
void waitUntil(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Declared after the fixtures, so it goes first: lets the runs still going
// (the scan after a synchronisation) end while this thread serves their calls.
struct Settle
{
    // waitForRuns(0) is polled rather than blocked on, so calls the ending runs make into this
    // thread are still served.
    ~Settle() { waitUntil([] { return TAVSync::waitForRuns(0); }); }
};

} // namespace

class TestSyncWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void addSyncPeer_data();
    void addSyncPeer();
    void peerPairsTheFolderShown_data();
    void peerPairsTheFolderShown();
    void failedRunShowsOneResultAndStaysOpen();
    void progressDialogModes();
    void badgeCountsEveryPeerAndIsRecountedAfterARun();
    void synchronizeRunsTheVaultsThatWait();
    void synchronizeOnlyForALoadedVault_data();
    void synchronizeOnlyForALoadedVault();
    void lockMidRunKeepsTheIndex();
    void removingAVaultEndsItsRunsFirst();
    void skippedLinesInTheUsersLanguage();

private:
    std::unique_ptr<MainWindow> makeWindow();

    QTemporaryDir dir;
    FixedDriveLocator drives;
    QString drive;
};

// The temporary folder is plugged as a drive for every test; an empty drive name means plugging
// failed.
void TestSyncWindow::initTestCase()
{
    QVERIFY(dir.isValid());
    drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
}

// Waits up to 10 s for runs a test left going, then delivers events still pending, such as queued
// dialog closes.
void TestSyncWindow::cleanup()
{
    TAVSync::waitForRuns(10000);
    QCoreApplication::processEvents();
}

// Shows page 1 of the central stack and marks the window unlocked before any action is triggered.
std::unique_ptr<MainWindow> TestSyncWindow::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
    window->unlocked = true;
    return window;
}

void TestSyncWindow::addSyncPeer_data()
{
    // Each name below is mapped to a real path in addSyncPeer.
    QTest::addColumn<QString>("folder"); // which folder is picked
    QTest::addColumn<QString>("message"); // the box; empty: added and synchronised
    QTest::newRow("added") << "disk" << "";
    QTest::newRow("exists") << "disk twice" << "These folders are already synchronized.";
    const QString vaultFolder =
        "This folder can't be synchronized: it is the vault's own folder, lies inside it or holds it.";
    const QString own = "This folder can't be synchronized: the application keeps its own files there.";
    QTest::newRow("the vault's folder") << "vault" << vaultFolder;
    QTest::newRow("inside the vault's folder") << "vault/00" << vaultFolder;
    QTest::newRow("holding the vault's folder") << "above vault" << vaultFolder;
    QTest::newRow("another vault's folder") << "other vault" << own;
    QTest::newRow("settings folder") << "settings" << own;
    QTest::newRow("inside the backup folder") << "backup/x" << own;
    QTest::newRow("temporary folder") << "temp" << own;
}

// Through the action as the user goes: the folder picked in the dialog, then
// either the first synchronisation with its lines and result, or one box
// saying why nothing was added.
void TestSyncWindow::addSyncPeer()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    auto window = makeWindow();
    SyncFixture fixture;
    VaultFixture others;
    Settle settle;
    TAVVault *other = others.addVault("Other");
    fixture.layVault({"a.txt=alpha"});
    window->updateView(fixture.vault());

    // The fixture's disk folder is the default pick; "disk twice" keeps it but adds the same peer
    // beforehand, so the pair already exists.
    QString picked = fixture.diskFolder();
    if (folder == "disk twice")
        fixture.addPeer();
    else if (folder == "vault")
        picked = fixture.vault()->getFullPhysicalVaultPath();
    else if (folder == "vault/00")
        picked = fixture.vault()->getFullPhysicalVaultPath() + "/00";
    else if (folder == "above vault")
        picked = QFileInfo(fixture.vault()->getFullPhysicalVaultPath()).absolutePath();
    else if (folder == "other vault")
        picked = other->getFullPhysicalVaultPath();
    else if (folder == "settings")
        picked = window->settingsFolder();
    else if (folder == "backup/x")
        picked = MainWindow::backupPath + "/x";
    else if (folder == "temp")
        picked = MainWindow::tempPath;
    QVERIFY2(!picked.isEmpty(), qPrintable(folder));
    // Created so the dialog can open every picked path, including ones no fixture makes.
    QVERIFY(QDir().mkpath(picked));
    // Kept to prove a refused pick adds no entry.
    const QList<TAVSyncEntry> before = peers(fixture.vault());

    ResultCatcher prompter;
    ModalAnswerer answers;
    QStringList pickerSeen;
    answers.act(pickFolder(picked, &pickerSeen));
    window->findChild<QAction *>("actionAddSyncPeer")->trigger();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    // The dialog must ask for a directory and show directories only.
    QCOMPARE(pickerSeen, QStringList({"Please choose a folder to synchronise this folder with:",
                                      QString::number(QFileDialog::Directory), "1"}));

    // A refused pick gives exactly one box, no progress dialog, no new entry, and nothing copied
    // to the disk folder.
    if (!message.isEmpty()) {
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(prompter.dialogTexts, QStringList{"<no dialog>"});
        QCOMPARE(peers(fixture.vault()).size(), before.size());
        QVERIFY(!QFile::exists(fixture.diskFolder() + "/a.txt"));
        return;
    }
    QCOMPARE(prompter.texts(), QStringList{"Synchronization completed successfully."});
    const QString host = Utils::getHostName();
    const QString disk = fixture.diskFolder();
    // The progress text runs from the start line (%1 the host, %2 the disk folder) through the
    // copy line to Done.
    QCOMPARE(prompter.dialogTexts.first(),
             QString("Starting...\nStarting synchronization on %1 %2 to /\nCopy /a.txt from vault to disk %2/a.txt\n"
                     "/a.txt\nDone\n")
                 .arg(host, disk));
    // Exactly one entry, for this host and disk folder, paired with the vault's root.
    const QList<TAVSyncEntry> after = peers(fixture.vault());
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().host, host);
    QCOMPARE(after.first().diskFolder, disk);
    QCOMPARE(after.first().vaultFolder, QString("/"));
    QCOMPARE(fixture.diskSide(), QStringList{"a.txt=alpha"});
}

void TestSyncWindow::peerPairsTheFolderShown_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("vaultFolder");
    QTest::newRow("the vault") << "" << "/";
    QTest::newRow("two levels down") << "Reports/2014" << "/Reports/2014";
}

// The vault folder stored for a new peer is the path of the container shown when the action runs.
void TestSyncWindow::peerPairsTheFolderShown()
{
    QFETCH(QString, shown);
    QFETCH(QString, vaultFolder);
    auto window = makeWindow();
    SyncFixture fixture;
    Settle settle;
    fixture.layVault({"Reports/", "Reports/2014/"});
    // An empty shown yields "/", the vault itself.
    TAVItemContainer *container = getItemContainer(fixture.vault(), "/" + shown);
    QVERIFY(container);
    window->updateView(container);

    ResultCatcher prompter;
    ModalAnswerer answers;
    answers.act(pickFolder(fixture.diskFolder()));
    window->findChild<QAction *>("actionAddSyncPeer")->trigger();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    const QList<TAVSyncEntry> list = peers(fixture.vault());
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().vaultFolder, vaultFolder);
}

// A run that fails says so once and leaves its lines to be read.
void TestSyncWindow::failedRunShowsOneResultAndStaysOpen()
{
    auto window = makeWindow();
    SyncFixture fixture;
    Settle settle;
    fixture.layVault({"a.txt=alpha"});
    // The peer's disk folder "gone" is never created, so the run fails on it.
    fixture.addPeer("/", fixture.path("gone"));
    window->updateView(fixture.vault());

    ResultCatcher prompter;
    LogCapture log;
    window->findChild<QAction *>("actionSynchronize")->trigger();
    QCOMPARE(prompter.texts(),
             QStringList{"Synchronization finished with errors. The lines in the progress window say which items "
                         "could not be synchronized."});
    // On failure the label reads as an error, not as the progress name.
    QCOMPARE(prompter.dialogLabels, QStringList{"Synchronization finished with errors:"});
    // The dialog's text ends with the failed folder, its reason and the summary line, so the lines
    // stay readable after the box.
    QVERIFY2(prompter.dialogTexts.first().endsWith(
                 "Failed: " + fixture.path("gone") + "\nThe folder does not exist.\n"
                 "Synchronization finished with errors: see the lines above.\n"),
             qPrintable(prompter.dialogTexts.first()));
}

void TestSyncWindow::progressDialogModes()
{
    // Created before the dialogs so the boxes of all three blocks are collected, and checked once
    // at the end.
    ResultCatcher prompter;
    {
        // Default mode: a Close button that hides the dialog without emitting cancelRepair.
        TAVSyncProgressDialog dialog;
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.windowTitle(), QString("Synchronization"));
        auto *button = dialog.findChild<QPushButton *>("btnCancel");
        QCOMPARE(button->text(), QString("Close"));
        dialog.addSyncProgress("one");
        dialog.addSyncProgress("");
        // An empty progress line is shown as "No items is synced".
        QCOMPARE(dialog.text(), QString("one\nNo items is synced\n"));
        QSignalSpy cancels(&dialog, &TAVSyncProgressDialog::cancelRepair);
        dialog.show();
        button->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(cancels.count(), 0);
    }
    {
        // Repair mode: setProgressName sets the title and the label, adding a colon to the label,
        // and turns the button into Cancel.
        TAVSyncProgressDialog dialog;
        dialog.setProgressName("Repair Progress");
        QCOMPARE(dialog.windowTitle(), QString("Repair Progress"));
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString("Repair Progress:"));
        auto *button = dialog.findChild<QPushButton *>("btnCancel");
        QCOMPARE(button->text(), QString("Cancel"));
        dialog.show();
        // One result, however often the end is told.
        dialog.progressComplete();
        dialog.progressComplete();
        // Three end signals yield one box and a hidden dialog.
        dialog.progressFailed();
        QVERIFY(!dialog.isVisible());
    }
    {
        TAVSyncProgressDialog dialog;
        dialog.setProgressName("Repair Progress");
        auto *button = dialog.findChild<QPushButton *>("btnCancel");
        // Cancel in repair mode emits cancelRepair once and hides the dialog.
        QSignalSpy cancels(&dialog, &TAVSyncProgressDialog::cancelRepair);
        dialog.show();
        button->click();
        QCOMPARE(cancels.count(), 1);
        QVERIFY(!dialog.isVisible());
        // A cancelled run's late end is never told as a success.
        dialog.progressComplete();
    }
    // Only the second block's completion produced a box; the third block's late completion added
    // none.
    QCOMPARE(prompter.texts(), QStringList{"Repair completed successfully."});
}

// The badge says how many changes wait over every peer of every vault, and
// is counted again once a run has ended.
void TestSyncWindow::badgeCountsEveryPeerAndIsRecountedAfterARun()
{
    auto window = makeWindow();
    SyncFixture first;
    // Docs and its two files give three pending changes; with second's one file the badge shows 4.
    first.layVault({"Docs/", "Docs/a.txt=a", "Docs/b.txt=b"}); // three to the disk
    first.addPeer();
    SyncFixture second;
    Settle settle;
    second.layDisk({"c.txt=c"}); // one into the vault
    second.addPeer();
    QAction *synchronize = window->findChild<QAction *>("actionSynchronize");
    const QString pending = "There are %1 file(s) to be synchronized.";

    // Scans run in the background, hence the wait before the comparison.
    window->startSyncScans();
    waitUntil([&] { return synchronize->toolTip() == pending.arg(4); });
    QCOMPARE(synchronize->toolTip(), pending.arg(4));
    // While changes wait, the action shows a badged icon.
    QVERIFY(!synchronize->icon().isNull());

    ResultCatcher prompter;
    window->updateView(first.vault());
    synchronize->trigger();
    QCOMPARE(prompter.texts(), QStringList{"Synchronization completed successfully."});
    // After the run the count is taken again and only second's one change is left.
    waitUntil([&] { return synchronize->toolTip() == pending.arg(1); });
    QCOMPARE(synchronize->toolTip(), pending.arg(1));

    // Nothing left anywhere: the plain icon.
    window->updateView(second.vault());
    synchronize->trigger();
    // With nothing pending, the tooltip goes back to its plain text.
    waitUntil([&] { return synchronize->toolTip() == "Start synchronizing files now."; });
    QCOMPARE(synchronize->toolTip(), QString("Start synchronizing files now."));
}

// The badge counts every vault: with a vault without peers selected, the
// button runs the ones whose changes it counts.
void TestSyncWindow::synchronizeRunsTheVaultsThatWait()
{
    auto window = makeWindow();
    SyncFixture idle;
    // This vault gets no peer, yet it is the one shown when the action is triggered.
    idle.layVault({"nothing.txt=n"});
    SyncFixture waiting;
    Settle settle;
    waiting.layDisk({"c.txt=c"});
    waiting.addPeer();
    QAction *synchronize = window->findChild<QAction *>("actionSynchronize");
    window->startSyncScans();
    waitUntil([&] { return synchronize->toolTip() == "There are 1 file(s) to be synchronized."; });

    ResultCatcher prompter;
    window->updateView(idle.vault());
    synchronize->trigger();
    QCOMPARE(prompter.texts(), QStringList{"Synchronization completed successfully."});
    // The run must not stop at the shown vault having no peers.
    QVERIFY2(!prompter.dialogTexts.value(0).contains("No synchronization peers defined."),
             qPrintable(prompter.dialogTexts.value(0)));
    // The waiting vault's peer was run: the disk file is now in that vault.
    QCOMPARE(waiting.vaultSide(), QStringList{"c.txt=c"});
    waitUntil([&] { return synchronize->toolTip() == "Start synchronizing files now."; });
    QCOMPARE(synchronize->toolTip(), QString("Start synchronizing files now."));
}

void TestSyncWindow::synchronizeOnlyForALoadedVault_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("loaded") << true;
    QTest::newRow("not loaded") << false;
}

void TestSyncWindow::synchronizeOnlyForALoadedVault()
{
    QFETCH(bool, loaded);
    auto window = makeWindow();
    SyncFixture fixture;
    Settle settle;
    fixture.layVault({"a.txt=alpha"});
    fixture.addPeer();
    window->updateView(fixture.vault());
    if (!loaded)
        fixture.vault()->unload();
    // Recomputes the enabled state after the unload; both actions follow whether the vault is
    // loaded.
    window->updateSyncActions();
    QCOMPARE(window->findChild<QAction *>("actionSynchronize")->isEnabled(), loaded);
    QCOMPARE(window->findChild<QAction *>("actionAddSyncPeer")->isEnabled(), loaded);

    // Reached anyway, it starts nothing for a vault that is not there.
    ResultCatcher prompter;
    LogCapture log;
    // Calls the slot directly, bypassing a disabled action, to show the slot itself starts nothing
    // for an unloaded vault.
    window->on_actionSynchronize_triggered();
    // Loaded: one result box and the file copied to disk; not loaded: no box and an empty disk
    // side.
    QCOMPARE(prompter.texts().size(), loaded ? 1 : 0);
    QCOMPARE(fixture.diskSide(), loaded ? QStringList{"a.txt=alpha"} : QStringList());
}

// A lock while a run takes files into the vault: the run stops before its
// next change, the index on the disk stays as it was and no body is left.
void TestSyncWindow::lockMidRunKeepsTheIndex()
{
    auto window = makeWindow();
    SyncFixture fixture;
    QStringList files;
    // 300 files keep the run going long enough for the lock to land after its first copy.
    for (int i = 0; i < 300; ++i)
        files << QString("f%1.txt=content %1").arg(i);
    fixture.layDisk(files);
    fixture.addPeer();
    // A snapshot of the index bytes before the run, compared after the lock.
    const QByteArray index = fixture.indexBytes();
    window->updateView(fixture.vault());

    bool locked = false;
    QObject guard;
    // guard scopes the connection to this test; locked makes the lock happen only once, on the
    // first Copy line.
    connect(fixture.vault(), &TAVVault::itemSyncProgress, &guard, [&](const QString &line) {
        if (locked || !line.startsWith("Copy "))
            return;
        locked = true;
        // As the lock does it: the dialogs first, then the runs, then the vaults.
        emit window->appLocked();
        window->cancelSyncRuns();
        fixture.vault()->unload();
    });
    ResultCatcher prompter;
    window->findChild<QAction *>("actionSynchronize")->trigger();
    QVERIFY(locked);
    // The run is allowed to wind down, then it must be gone.
    waitUntil([] { return TAVSync::waitForRuns(0); });
    QVERIFY(TAVSync::waitForRuns(0));
    QCoreApplication::processEvents();

    QCOMPARE(prompter.texts(), QStringList()); // the dialog went with the lock
    // No index save, the same index bytes, and no bodies left in the vault.
    QCOMPARE(fixture.saves(), 0);
    QCOMPARE(fixture.indexBytes(), index);
    QCOMPARE(VaultFixture::bodies(fixture.vault()), QStringList());
}

// Remove Vault destroys the vault object: a run the user left going on it
// (the Add Sync Peer dialog closed mid-run) has ended before, never after.
void TestSyncWindow::removingAVaultEndsItsRunsFirst()
{
    auto window = makeWindow();
    // Held in a unique_ptr so that, after the remove destroys the vault, the fixture can be told
    // to forget it.
    auto fixture = std::make_unique<SyncFixture>();
    QStringList files;
    for (int i = 0; i < 300; ++i)
        files << QString("f%1.txt=content %1").arg(i);
    fixture->layDisk(files);
    fixture->addPeer();
    TAVVault *vault = fixture->vault();
    const QString name = vault->GetName();
    window->updateView(vault);

    bool removed = false;
    bool runsLeft = true;
    QObject guard;
    connect(vault, &TAVVault::itemSyncProgress, &guard, [&](const QString &line) {
        if (removed || !line.startsWith("Copy "))
            return;
        removed = true;
        ScriptedPrompter prompter;
        // Answers the remove confirmation with the button at index 1.
        prompter.choices = {1}; // " Yes "
        window->findChild<QAction *>("actionRemove_Vault")->trigger();
        // Recorded inside the handler, right after the remove returns: no run may still be going
        // by then.
        runsLeft = !TAVSync::waitForRuns(0);
    });
    // Started on the global thread pool directly, without the window's action.
    QtConcurrent::run(QThreadPool::globalInstance(), &TAVSync::syncFolders, vault);
    waitUntil([&] { return removed; });
    QVERIFY(removed);
    // The vault object is gone, so the fixture must not touch it when it is destroyed.
    fixture->forgetVault(); // gone with the remove
    QVERIFY(!runsLeft);
    // The file system no longer holds an item under the vault's name.
    QVERIFY(!TAVFileSystem::getInstance()->getItem(name));
}

void TestSyncWindow::skippedLinesInTheUsersLanguage()
{
    Translation translation;
    // Installs the German translation; removeCurrent after the run puts later tests back in
    // English.
    QVERIFY(translation.install(QStringLiteral(":/res/kolvane_de_DE.qm")));
    auto window = makeWindow();
    SyncFixture fixture;
    Settle settle;
    fixture.layVault({"a.txt=alpha"});
    fixture.layDisk({"a.txt=alpha"});
    // A symbolic link on the disk side pointing at a path outside; the run skips it and finishes
    // with errors.
    QVERIFY(QFile::link(fixture.path("outside"), fixture.diskFolder() + "/link"));
    fixture.addPeer();
    window->updateView(fixture.vault());

    ResultCatcher prompter;
    // With KV_SHOT_DIR set, the dialog is saved under this name when the box comes.
    prompter.shot = QStringLiteral("sync-skipped-de_DE");
    window->findChild<QAction *>("actionSynchronize")->trigger();
    translation.removeCurrent();
    QCOMPARE(prompter.dialogTexts.size(), 1);
    // Both the skipped line and the error summary must appear in German.
    QVERIFY2(prompter.dialogTexts.first().contains(QString::fromUtf8("Übersprungen: link (ein symbolischer Link)\n")),
             qPrintable(prompter.dialogTexts.first()));
    QVERIFY(prompter.dialogTexts.first().endsWith(
        QString::fromUtf8("Synchronisierung mit Fehlern beendet: siehe die Zeilen oben.\n")));
}

// QTEST_MAIN, unlike the marker test, gives a full QApplication, which the window and its dialogs
// need.
QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
