// The restore wizard: its pages and routes, and restores that succeed, fail
// and are put back, with the vault object kept and nothing else touched.
#include "backup.h"
#include "fakeclock.h"
#include "windowdrive.h"
#include "filefixture.h"
#include "filesizelimit.h"
#include "fixeddrivelocator.h"
#include "labelfit.h"
#include "locknotifier.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "masterkey.h"
#include "modalanswerer.h"
#include "restorewizard.h"
#include "scratchfiles.h"
#include "screenshot.h"
#include "scriptedprompter.h"
#include "tavfile.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfolder.h"
#include "tavkeychain.h"
#include "tavstickmanager.h"
#include "tavsync.h"
#include "tavvault.h"
#include "treesnapshot.h"
#include "usbstick.h"
#include "vaultbackup.h"
#include "vaultfixture.h"
#include "vaultrestore.h"

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <memory>

namespace {

// The name of a file written into a vault folder with sample bytes: a successful restore must
// remove it (restoreThroughTheWindow), and a failed one must leave it with its bytes
// (failuresLeaveTheVaultAsItWas).
const QString kState = "0123456789abcdef0123456789abcdef.sync";

// A restore whose Nth move fails: the files moved before it must go back.
class FailingMoves : public VaultRestore
{
public:
    // The move number, counted from 1, that returns false. The default of -1 never matches,
    // because moves starts at 0 and only grows, so every move reaches the base class.
    int failAt = -1;
    // Counts every call to moveFile, the failing one included. Each test run uses a fresh object,
    // so the count restarts at 0.
    int moves = 0;

protected:
    // The count is increased before the compare. With failAt 3, calls 1 and 2 go on to
    // VaultRestore::moveFile and call 3 returns false without moving anything.
    bool moveFile(const QString &from, const QString &to) override
    {
        if (++moves == failAt)
            return false;
        return VaultRestore::moveFile(from, to);
    }
};

} // namespace

// Qt Test calls init before each slot and cleanup after it, so every test starts with a new clock,
// window, fixture and the Photos and Empty vaults. A slot ending in _data feeds its rows to the
// slot of the same name without the suffix.
class TestRestoreWizard : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. The temporary folder must exist and plugWindowDrive must return
    // a drive for it through drives; an empty result fails the run.
    void initTestCase();
    void init();
    void cleanup();

    void pageTransitions_data();
    void pageTransitions();
    void restoreThroughTheWindow();
    void failuresLeaveTheVaultAsItWas_data();
    void failuresLeaveTheVaultAsItWas();
    void failedMovePutsEveryFileBack();
    void directCopyOnAFullDiskKeepsTheOldIndex();
    void restoreAfterAPasswordChangeKeepsTheKeyFileCurrent();
    void unlistedBackupBecomesANewVault();
    void unlistedTargetMustBeNewAndEmpty_data();
    void unlistedTargetMustBeNewAndEmpty();
    void vaultsDifferingInCaseOnly();
    void keyboardAloneChoosesABackup();
    void unfinishedBackupIsNotListed();
    void damagedHeaderIsListedAsDamaged();
    void backupCutShortByRetentionIsNotListed();
    void lockWhileIdleClosesTheWizard();
    void lockDuringTheCopyWaitsForItsEnd();
    void refusedWhileASynchronisationRuns();
    void labelsFitTheirText_data();
    void labelsFitTheirText();
    void screenshots();

private:
    // Backs the vault up to MainWindow::backupPath and returns the new backup folder, or an empty
    // string when the engine ends with anything but Done.
    QString backUp(TAVVault *vault);
    // Heap-allocated and without a parent. Each test either deletes it or holds it in a QPointer
    // and waits for it to delete itself.
    RestoreWizard *makeWizard();
    // Drives the wizard through steps: "combo:<text>", "row:<n>", "type:<text>",
    // "target:<path>", "disabled:<button>", or a button's object name.
    void run(RestoreWizard *wizard, const QStringList &steps);
    // One string to compare before and after: any change to the vault object, its item tree or the
    // files in its folder makes two calls differ.
    QString vaultState(TAVVault *vault) const;

    QTemporaryDir dir;
    // Passed to plugWindowDrive in initTestCase.
    FixedDriveLocator drives;
    // Made first in init because backUp advances it after every backup.
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<VaultFixture> fixture;
    // Made in init by the fixture and added to the root list, so the wizard's combo offers it.
    TAVVault *photos = nullptr;
    // A vault with no backup. Its index also serves as an index made with another key when a test
    // swaps it into the Photos backup.
    TAVVault *empty = nullptr;
    // The folder of the one backup of Photos made in init.
    QString photosBackup;
    // The backup of a vault made under the master key "old master" and then dropped from the
    // fixture. Only "Other unlisted vault" reaches it, and it asks for that password.
    QString strangerBackup;
    QStringList photosBefore; // the vault as its backup holds it
};

void TestRestoreWizard::initTestCase()
{
    QVERIFY(dir.isValid());
    // An empty drive string means the drive was not set up, and every later test would depend on
    // it.
    const QString drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
}

QString TestRestoreWizard::backUp(TAVVault *vault)
{
    // A fresh engine for each call, pointed at the same static backup path the wizard reads.
    VaultBackup engine;
    engine.setBackupPath(MainWindow::backupPath);
    if (engine.run(VaultBackup::sourceOf(vault)) != VaultBackup::Done)
        return QString();
    // One minute on the fake clock after each backup, so two backups made in a row get different
    // times; screenshots relies on the clock to make one backup the newest.
    clock->advance(60 * 1000);
    return engine.backupFolder();
}

// The order matters. Stranger is made and backed up under "old master" before the key changes to
// "master password" for Photos and Empty, which is what sends its backup to the password page.
void TestRestoreWizard::init()
{
    clock = std::make_unique<FakeClock>(QDateTime::currentDateTime());
    // The window empties the vault tree as it starts: the vaults come after it.
    window = std::make_unique<MainWindow>();
    fixture = std::make_unique<VaultFixture>();
    // A static member: backUp, makeWizard and the retention test all read the backup location from
    // here.
    MainWindow::backupPath = fixture->path("backups");
    TAVFileSystem *root = TAVFileSystem::getInstance();

    // A vault of another master password, known to no list: an unlisted backup.
    MasterKey::key = TAVKey(QStringLiteral("old master"));
    TAVVault *stranger = fixture->addVault("Stranger");
    fixture->addFile(stranger, "s.txt", "from elsewhere");
    // The version file is written before the backup so the backup holds one; the "version" fault
    // later cuts that copy.
    QCOMPARE(stranger->saveVaultVersion(), 0);
    QCOMPARE(stranger->save(), 0);
    strangerBackup = backUp(stranger);
    QVERIFY(!strangerBackup.isEmpty());
    // Dropped from the fixture but never added to the root list. Its folder stays under vaults, as
    // the folder listings in later checks expect.
    fixture->removeVault(stranger);

    MasterKey::key = TAVKey(QStringLiteral("master password"));
    photos = fixture->addVault("Photos");
    TAVFolder *trips = fixture->addFolder(photos, "Trips");
    // a.txt is 300000 bytes, more than the 100000-byte file size limit the "copy" fault sets, so
    // copying its body fails.
    fixture->addFile(photos, "a.txt", QByteArray(300000, 'a'));
    fixture->addFile(trips, "b.txt", "b");
    QCOMPARE(photos->saveVaultVersion(), 0);
    QCOMPARE(photos->save(), 0);
    // Taken before the backup, so it is the tree that any restore of photosBackup must bring back.
    photosBefore = VaultFixture::describe(photos);
    photosBackup = backUp(photos);
    QVERIFY(!photosBackup.isEmpty());
    // Added to the root list only after its backup exists, as the combo lists what is in the root
    // list.
    root->addVaultItem(photos);

    empty = fixture->addVault("Empty");
    QCOMPARE(empty->save(), 0);
    root->addVaultItem(empty);
}

void TestRestoreWizard::cleanup()
{
    // The window goes first, then the fixture, then the root list is emptied of its items and its
    // vault entries one by one, by name.
    window.reset();
    fixture.reset();
    TAVFileSystem *root = TAVFileSystem::getInstance();
    root->removeAll();
    while (!root->getVaultList().isEmpty())
        root->removeVaultItem(root->getVaultList().first().name);
    clock.reset();
    // Waits for background work started by a test to end before the next init builds new vaults.
    QThreadPool::globalInstance()->waitForDone();
}

RestoreWizard *TestRestoreWizard::makeWizard()
{
    auto *wizard = new RestoreWizard;
    wizard->setBackupPath(MainWindow::backupPath);
    // sync_running is the mutex the wizard checks before it restores;
    // refusedWhileASynchronisationRuns holds it to make the wizard refuse.
    wizard->setSyncLock(&sync_running);
    // Fills the vault combo from the root list, so vaults must be added to root before this call
    // to be offered.
    wizard->addVaultToCombo();
    // Shown because run only clicks buttons that are visible.
    wizard->show();
    return wizard;
}

void TestRestoreWizard::run(RestoreWizard *wizard, const QStringList &steps)
{
    for (const QString &step : steps) {
        // section with only a start index keeps everything after the first colon, so "type:old
        // master" gives "old master" and a path that holds colons stays whole. For a bare button
        // name the result is empty and unused.
        const QString arg = step.section(':', 1);
        if (step.startsWith("combo:")) {
            auto *combo = wizard->findChild<QComboBox *>("cboListVault");
            // Exact and case sensitive, so "combo:work" never picks "Work".
            int index = combo->findText(arg, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index < 0) // the wizard's own item, in the language in force
                index = combo->findText(RestoreWizard::tr(qPrintable(arg)), Qt::MatchExactly | Qt::MatchCaseSensitive);
            QVERIFY2(index >= 0, qPrintable(step));
            combo->setCurrentIndex(index);
        } else if (step.startsWith("row:")) {
            auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
            QTreeWidgetItem *row = tree->topLevelItem(arg.toInt());
            QVERIFY2(row, qPrintable(step));
            tree->setCurrentItem(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
        } else if (step.startsWith("type:")) {
            wizard->findChild<QLineEdit *>("ledPassword")->setText(arg);
        } else if (step.startsWith("target:")) {
            wizard->findChild<QLineEdit *>("ledTargetFolder")->setText(arg);
        } else if (step.startsWith("disabled:")) {
            QVERIFY2(!wizard->findChild<QPushButton *>(arg)->isEnabled(), qPrintable(step));
        } else {
            auto *button = wizard->findChild<QPushButton *>(step);
            QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(step));
            // click() emits clicked at once, so the page has changed before the next step runs.
            button->click();
        }
    }
}

// The vault's tree and the bytes of its folder.
QString TestRestoreWizard::vaultState(TAVVault *vault) const
{
    // Shows whether the vault is loaded, its name and id, then the fixture's description of its
    // tree, then a snapshot of its physical folder, joined by newlines.
    return (QStringList{vault->isLoaded() ? "loaded" : "unloaded", vault->GetName(), vault->GetId().toString()}
            + VaultFixture::describe(vault) + treeSnapshot(vault->getFullPhysicalVaultPath()))
        .join('\n');
}

// Each row lists the steps to follow and the stack page expected afterwards. Page 0 is the vault
// choice, 1 the backup list, 2 the password, 3 the wrong password, 4 the confirmation, and 6 the
// notice that the vault has no backups.
void TestRestoreWizard::pageTransitions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("page"); // -1: the wizard closed
    const QStringList photo = {"combo:Photos", "btnIntroNext"};
    const QStringList confirm = photo + QStringList{"row:0", "btnRestoreSelectedItem"};
    // Stranger's backup, reached only through the wizard's own combo item, which run finds by
    // translating the text if needed.
    const QStringList other = {"combo:Other unlisted vault", "btnIntroNext"};
    const QStringList password = other + QStringList{"row:0", "btnRestoreSelectedItem"};
    const QStringList wrong = password + QStringList{"type:nope", "btnPasswordNext"};
    const QStringList none = {"combo:Empty", "btnIntroNext"};

    // With no vault chosen yet, Next on the first page stays disabled.
    QTest::newRow("prompt entry: Next disabled") << QStringList{"disabled:btnIntroNext"} << 0;
    // Until a row is picked, the backup list's Next stays disabled.
    QTest::newRow("vault with backups") << photo + QStringList{"disabled:btnRestoreSelectedItem"} << 1;
    QTest::newRow("backups: Back") << photo + QStringList{"btnSelectVaultBack"} << 0;
    QTest::newRow("vault without backups") << none << 6;
    QTest::newRow("no backups: Back") << none + QStringList{"btnRestoreErrorBack"} << 0;
    // The Photos backup was made with the current master key, so the wizard skips the password
    // pages and goes straight to the confirmation.
    QTest::newRow("the vault's own key") << confirm << 4;
    QTest::newRow("confirm: Back") << confirm + QStringList{"btnRestoreBack", "disabled:btnRestoreSelectedItem"} << 1;
    // Stranger's backup was made under another master password, so it stops on the password page.
    QTest::newRow("unlisted, other master password") << password << 2;
    QTest::newRow("password: Back") << password + QStringList{"btnPasswordBack", "disabled:btnRestoreSelectedItem"} << 1;
    QTest::newRow("wrong password") << wrong << 3;
    // Going back from the wrong-password page keeps the typed text; the check on ledPassword below
    // tests this row alone.
    QTest::newRow("wrong password: Back keeps the text") << wrong + QStringList{"btnIncorrectPassword"} << 2;
    // "old master" is the master key Stranger was made under.
    QTest::newRow("right password") << wrong + QStringList{"btnIncorrectPassword", "type:old master", "btnPasswordNext"} << 4;
    QTest::newRow("Cancel on page 0") << QStringList{"btnIntroCancel"} << -1;
    QTest::newRow("Cancel on page 1") << photo + QStringList{"btnSelectVaultCancel"} << -1;
    QTest::newRow("Cancel on page 2") << password + QStringList{"btnPasswordCancel"} << -1;
    // The wrong-password page's cancel button has the object name cancel_4.
    QTest::newRow("Cancel on page 3") << wrong + QStringList{"cancel_4"} << -1;
    QTest::newRow("Cancel on page 4") << confirm + QStringList{"btnRestoreCancel"} << -1;
    QTest::newRow("Cancel on page 6") << none + QStringList{"btnRestoreErrorCancel"} << -1;
}

void TestRestoreWizard::pageTransitions()
{
    QFETCH(QStringList, steps);
    QFETCH(int, page);
    // A QPointer, so that a wizard that deletes itself after Cancel reads as null rather than
    // dangling.
    QPointer<RestoreWizard> wizard = makeWizard();
    QSignalSpy update(wizard.data(), &RestoreWizard::updateRestore);
    run(wizard, steps);
    if (page < 0) {
        // Waits in a loop because the wizard is removed by a deferred delete, not at once.
        QTRY_VERIFY(!wizard);
    } else {
        QVERIFY(wizard && wizard->isVisible());
        QCOMPARE(wizard->currentPage(), page);
        if (steps.contains("btnIncorrectPassword") && page == 2 && !steps.contains("type:old master"))
            QCOMPARE(wizard->findChild<QLineEdit *>("ledPassword")->text(), QString("nope"));
        delete wizard;
    }
    // No row restores anything, so updateRestore must never fire.
    QCOMPARE(update.count(), 0);
}

// The whole road from the window: the same vault object back at the state of
// its backup, its bodies whole, the list written on Close, the sync state
// gone, the user's own file and a later body left where they were.
void TestRestoreWizard::restoreThroughTheWindow()
{
    // The window is marked unlocked and shows its main page before the action runs.
    window->unlocked = true;
    window->showMainPage();

    // Made after the backup. Its body path is kept, as the restore must leave that file on disk.
    TAVFile *late = fixture->addFile(photos, "late.txt", "added after the backup");
    const QString lateBody = late->getFullPhysicalFileName();
    // Deleted after the backup, so the restore must bring a.txt back with all its 300000 bytes.
    photos->deleteItem("a.txt");
    QCOMPARE(photos->save(), 0);
    // A file of the user's that is not part of the vault; it must survive the restore byte for
    // byte.
    QVERIFY(writeBytes(photos->getFullPhysicalVaultPath() + "/notes.txt", "the user's own"));
    QVERIFY(writeBytes(photos->getFullPhysicalVaultPath() + "/" + kState, "stale"));
    // The window shows the Trips folder, an item that the restore replaces under its view.
    window->updateView(static_cast<TAVItemContainer *>(photos->getItem("Trips")));
    QLabel *status = window->ui->lblStatusText;
    const QString statusBefore = status->text();
    const QString listFile = window->settingsFolder() + "/filesystem.dat";
    // The list file is removed so that its existence afterwards proves it was written. The
    // callback checks it is still absent before Close is clicked.
    QFile::remove(listFile);
    // The pointer is kept to prove that the root list still holds this same object afterwards.
    TAVVault *const same = photos;

    ModalAnswerer answers(20000);
    int donePage = -1;
    // Runs on the modal dialog the action opens: it drives the wizard to the end, records the
    // page, then closes it.
    answers.act([&](QWidget *dialog) {
        auto *wizard = qobject_cast<RestoreWizard *>(dialog);
        QVERIFY(wizard);
        run(wizard, {"combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem", "btnRestore"});
        donePage = wizard->currentPage();
        QVERIFY(!QFile::exists(listFile));
        run(wizard, {"btnClose"});
    });
    // Opens the wizard from the window's own action and returns once the dialog has closed.
    window->on_actionRestore_Vault_triggered();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(donePage, int(RestoreWizard::Done));

    TAVFileSystem *root = TAVFileSystem::getInstance();
    // The restore fills the existing vault object; it does not swap in a new one.
    QCOMPARE(root->getItem("Photos"), static_cast<TAVItem *>(same));
    QVERIFY(same->isLoaded());
    QCOMPARE(VaultFixture::describe(same), photosBefore);
    auto *a = qobject_cast<TAVFile *>(same->getItem("a.txt"));
    QVERIFY(a);
    QCOMPARE(fixture->plain(a), QByteArray(300000, 'a'));
    auto *b = qobject_cast<TAVFile *>(static_cast<TAVItemContainer *>(same->getItem("Trips"))->getItem("b.txt"));
    QCOMPARE(fixture->plain(b), QByteArray("b"));
    // The vault's index is byte for byte the index stored in the backup.
    QCOMPARE(fileBytes(same->getVaultIdxFileName()), fileBytes(photosBackup + "/index.dat"));
    QVERIFY(QFile::exists(listFile));
    QVERIFY(!QFile::exists(same->getFullPhysicalVaultPath() + "/" + kState));
    QCOMPARE(fileBytes(same->getFullPhysicalVaultPath() + "/notes.txt"), QByteArray("the user's own"));
    QVERIFY(QFile::exists(lateBody));
    // Nothing left beside the vault, and the views show no detached item.
    QThreadPool::globalInstance()->waitForDone();
    // Only the three vault folders remain, so no working folder was left next to the vault.
    QCOMPARE(QDir(fixture->path("vaults")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Empty", "Photos", "Stranger"}));
    QCOMPARE(TAVFileSystemModel::getInstance()->rootItem(), static_cast<TAVItemContainer *>(root));
    QVERIFY(!window->restoreWizard);
    // The status bar counts what the vault now holds, not what it held.
    QVERIFY2(status->text() != statusBefore, qPrintable(statusBefore));
    // The item count shown must be the vault's count after the restore.
    QVERIFY2(status->text().endsWith(QString(" (%1 items)").arg(same->getVaultItemCount())), qPrintable(status->text()));
}

void TestRestoreWizard::failuresLeaveTheVaultAsItWas_data()
{
    // Each row names one way to damage the backup, or the copy, and a piece of the message the
    // failed page must show.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("copy fails midway") << "copy" << "could not be copied";
    QTest::newRow("index of another key") << "key" << "can't be opened with the key";
    QTest::newRow("index cut short") << "short" << "index";
    QTest::newRow("body missing") << "body" << "lacks the encrypted file of Photos/a.txt";
    QTest::newRow("body cut short") << "cut" << "The encrypted file of Photos/a.txt in the backup is not whole";
    QTest::newRow("version damaged") << "version" << "The backup's version file ";
}

// Each row damages the backup or the copy, runs the restore from the confirmation page, and
// expects the Failed page, one restoreFinished signal and the vault left exactly as it was.
void TestRestoreWizard::failuresLeaveTheVaultAsItWas()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    fixture->addFile(photos, "late.txt", "added after the backup");
    QCOMPARE(photos->save(), 0);
    // The file is given bytes, so a failed restore must keep both the file and its content.
    QVERIFY(writeBytes(photos->getFullPhysicalVaultPath() + "/" + kState, "kept"));
    const QString before = vaultState(photos);
    auto *a = qobject_cast<TAVFile *>(photos->getItem("a.txt"));
    // The path of a.txt's body in the backup, built from its path relative to the vault folder, as
    // the backup keeps the vault folder's layout.
    const QString aBody = photosBackup + "/" + QDir(photos->getFullPhysicalVaultPath()).relativeFilePath(a->getFullPhysicalFileName());
    if (fault == "key")
        QVERIFY(QFile::remove(photosBackup + "/index.dat") && QFile::copy(empty->getVaultIdxFileName(), photosBackup + "/index.dat"));
    else if (fault == "short")
        QVERIFY(writeBytes(photosBackup + "/index.dat", fileBytes(photosBackup + "/index.dat").left(60)));
    else if (fault == "body")
        QVERIFY(QFile::remove(aBody));
    else if (fault == "cut")
        QVERIFY(writeBytes(aBody, fileBytes(aBody).left(600)));
    else if (fault == "version")
        QVERIFY(writeBytes(photosBackup + "/version.dat", fileBytes(photosBackup + "/version.dat").left(10)));

    QPointer<RestoreWizard> wizard = makeWizard();
    QSignalSpy finished(wizard.data(), &RestoreWizard::restoreFinished);
    run(wizard, {"combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem"});
    {
        // Held in a block so the file size limit ends as soon as the restore returns. The test is
        // skipped where the limit can't be set.
        std::unique_ptr<FileSizeLimit> limit;
        if (fault == "copy") {
            limit = std::make_unique<FileSizeLimit>(100000);
            if (!limit->isActive())
                QSKIP("no file size limit");
        }
        run(wizard, {"btnRestore"});
    }
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Failed));
    auto *label = wizard->findChild<QLabel *>("lblRestoreError");
    const QString shown = label->text();
    QVERIFY2(shown.contains(message), qPrintable(shown));
    QVERIFY2(shown.contains("The vault was not changed."), qPrintable(shown));
    // For a cut body, the label names the file by its path inside the backup and must show the
    // whole text.
    if (fault == "cut") {
        // Named in the backup, where the user can find it, and shown whole.
        QVERIFY2(shown.contains("(" + aBody + ")"), qPrintable(shown));
        // Lets the label lay out before its shown text is measured.
        QCoreApplication::processEvents();
        QCOMPARE(clippedLabelText(label), QString());
    }
    QCOMPARE(vaultState(photos), before);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(QDir(fixture->path("vaults")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Empty", "Photos", "Stranger"}));
    run(wizard, {"btnFailedClose"});
    QTRY_VERIFY(!wizard);
}

// No room to stage, "Restore anyway", and a disk that takes the bodies but
// not the index: the vault's own index stays whole, so the vault still loads
// as it was before the restore.
void TestRestoreWizard::directCopyOnAFullDiskKeepsTheOldIndex()
{
    // Many small files: each body fits under the limit, the index does not.
    TAVVault *many = fixture->addVault("Many");
    // Three hundred files of one byte each: every body stays under the 16 KiB limit, while the
    // index of 300 entries grows past it, as the check below confirms.
    for (int i = 0; i < 300; ++i)
        fixture->addFile(many, QString("note %1.txt").arg(i), "n");
    QCOMPARE(many->saveVaultVersion(), 0);
    QCOMPARE(many->save(), 0);
    const QString backup = backUp(many);
    QVERIFY(!backup.isEmpty());
    const qint64 limitBytes = 16 * 1024;
    QVERIFY(QFileInfo(backup + "/index.dat").size() > limitBytes);
    // Added after the backup, so the vault's index before the restore differs from the backup's.
    fixture->addFile(many, "late.txt", "added after the backup");
    QCOMPARE(many->save(), 0);
    TAVFileSystem::getInstance()->addVaultItem(many);
    const QByteArray indexBefore = fileBytes(many->getVaultIdxFileName());
    const QStringList treeBefore = VaultFixture::describe(many);

    QPointer<RestoreWizard> wizard = makeWizard();
    // Reports 1 free byte for any path, so the staged copy can't fit and the wizard asks whether
    // to restore anyway.
    wizard->findChild<VaultRestore *>()->setFreeSpaceProbe([](const QString &) { return quint64(1); });
    run(wizard, {"combo:Many", "btnIntroNext", "row:0", "btnRestoreSelectedItem"});
    ScriptedPrompter prompter;
    prompter.choices = {0}; // " Yes ", restore anyway
    {
        // The limit holds only while the restore runs and lifts when the block ends.
        FileSizeLimit limit(limitBytes);
        if (!limit.isActive())
            QSKIP("no file size limit");
        run(wizard, {"btnRestore"});
    }
    // Exactly one question is asked, and it ends with "Restore anyway?".
    QCOMPARE(prompter.prompts.size(), 1);
    QVERIFY(prompter.prompts.first().text.endsWith("Restore anyway?"));
    // Return answers the question that overwrites the vault with " No ".
    QCOMPARE(prompter.prompts.first().defaultText, QString(" No "));
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Failed));
    const QString shown = wizard->findChild<QLabel *>("lblRestoreError")->text();
    QVERIFY2(shown.startsWith("The backup could not be copied: "), qPrintable(shown));
    // The index the vault had before is untouched, and unloading and loading the vault gives back
    // the tree it had before the restore.
    QCOMPARE(fileBytes(many->getVaultIdxFileName()), indexBefore);
    many->unload();
    QCOMPARE(many->load(), 0);
    QCOMPARE(VaultFixture::describe(many), treeBefore);
    run(wizard, {"btnFailedClose"});
    QTRY_VERIFY(!wizard);
}

// A backup made before a password change holds the key file wrapped under
// the old password. After the restore the folder's key file opens with the
// current one, as Add Existing Vault reads it, and opens the index.
void TestRestoreWizard::restoreAfterAPasswordChangeKeepsTheKeyFileCurrent()
{
    const TAVKey vaultKey = photos->getKey();
    // True only if the key file reads, the vault key in it decrypts with master, equals the
    // vault's own key and opens the vault's index.
    const auto keyFileOpensWith = [&](const TAVKey &master) {
        TAVKeyChain chain(photos->getKeyFileName());
        TAVKey key;
        return chain.read() == 0 && chain.getKey(QString(), &key) == 0 && key.decrypt(master) == 0
            && key == vaultKey && TAVVault::keyOpensIndex(photos->getFullPhysicalVaultPath(), key);
    };
    // The master key is global; the old one is kept and set back at the end of the test.
    const TAVKey oldMaster = MasterKey::key;
    TAVKey wrapped = vaultKey;
    QCOMPARE(wrapped.encrypt(oldMaster), 0);
    // The vault key is wrapped under the old master and written into the vault's key file, and
    // that file is copied into the backup as keychain.dat.
    QCOMPARE(TAVKeyChain(photos->getKeyFileName()).setKey(QString(), wrapped), 0);
    QVERIFY(writeBytes(photosBackup + "/keychain.dat", fileBytes(photos->getKeyFileName())));

    // The password changes: the vault's key file follows, the backup's does not.
    MasterKey::key = TAVKey(QStringLiteral("new master"));
    wrapped = vaultKey;
    QCOMPARE(wrapped.encrypt(MasterKey::key), 0);
    QCOMPARE(TAVKeyChain(photos->getKeyFileName()).setKey(QString(), wrapped), 0);
    // Checks the starting point: before the restore, the key file opens with the new master.
    QVERIFY(keyFileOpensWith(MasterKey::key));

    QPointer<RestoreWizard> wizard = makeWizard();
    run(wizard, {"combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem", "btnRestore"});
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Done));
    QVERIFY(keyFileOpensWith(MasterKey::key));
    // After the restore, the backup's old-master key file must not have replaced the current one.
    QVERIFY(!keyFileOpensWith(oldMaster));
    delete wizard;
    MasterKey::key = oldMaster;
}

// Files already moved when a later move fails all go back, and the vault
// loads as it was.
void TestRestoreWizard::failedMovePutsEveryFileBack()
{
    // The vault now differs from its backup, with one file added and one deleted, so the restore
    // has files to move.
    fixture->addFile(photos, "late.txt", "added after the backup");
    photos->deleteItem("a.txt");
    QCOMPARE(photos->save(), 0);
    // Lets background work end before the snapshot, so later differences come from the restore
    // alone.
    QThreadPool::globalInstance()->waitForDone();
    const QString before = vaultState(photos);
    // Fails the first, second, third and fifth move in turn; a new FailingMoves for each value
    // starts its count at 0.
    for (int failAt : {1, 2, 3, 5}) {
        FailingMoves restore;
        restore.failAt = failAt;
        // Runs the restore engine directly, without the wizard, with Photos' own key.
        QCOMPARE(int(restore.run(photos, photosBackup, photos->getKey())), int(VaultRestore::Failed));
        QVERIFY2(restore.message().contains("The vault is as it was before."), qPrintable(restore.message()));
        QCOMPARE(vaultState(photos), before);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(QDir(fixture->path("vaults")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Empty", "Photos", "Stranger"}));
    }
}

void TestRestoreWizard::unlistedBackupBecomesANewVault()
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    // A vault already named "stranger", the backup header's name in lower case. It is in the
    // fixture but not in the root list.
    TAVVault *other = fixture->addVault("stranger"); // the header's name, in another case
    const QString photosState = vaultState(photos);
    const int listed = root->getVaultList().size();
    // A folder that does not exist yet, as the unlisted restore requires.
    const QString target = fixture->path("new/place");

    QPointer<RestoreWizard> wizard = makeWizard();
    QSignalSpy update(wizard.data(), &RestoreWizard::updateRestore);
    // Picks Stranger's backup, opens it with "old master", gives the new folder and restores.
    run(wizard, {"combo:Other unlisted vault", "btnIntroNext", "row:0", "btnRestoreSelectedItem",
                 "type:old master", "btnPasswordNext", "target:" + target, "btnRestore"});
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Done));
    TAVVault *made = wizard->restoredVault();
    QVERIFY(made && made != photos && made != other);
    // The name gets the suffix "_1" because "stranger" already exists with another case.
    QCOMPARE(made->GetName(), QString("Stranger_1"));
    QCOMPARE(made->getFullPhysicalVaultPath(), target);
    QVERIFY(made->isLoaded());
    QCOMPARE(fixture->plain(qobject_cast<TAVFile *>(made->getItem("s.txt"))), QByteArray("from elsewhere"));
    // The new vault is the last item in the root and the last entry in the vault list, with its
    // id, one more than before.
    QCOMPARE(root->getItemAt(root->getItemCount() - 1), static_cast<TAVItem *>(made));
    QCOMPARE(root->getVaultList().size(), listed + 1);
    QCOMPARE(root->getVaultList().last().id, made->GetId());
    QCOMPARE(vaultState(photos), photosState);
    run(wizard, {"btnClose"});
    QTRY_VERIFY(!wizard);
    // One restore, so updateRestore fired exactly once.
    QCOMPARE(update.count(), 1);
    fixture->removeVault(made); // the fixture destroys it with the others
}

void TestRestoreWizard::unlistedTargetMustBeNewAndEmpty_data()
{
    // Each row gives a target folder, relative to the fixture, and a piece of the question the
    // wizard must show when refusing it.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::newRow("not empty") << "busy" << "is not empty";
    QTest::newRow("a vault's folder") << "vaults/Photos" << "is not empty";
    QTest::newRow("inside a vault") << "vaults/Empty/inner" << "belongs to the vault Empty";
    QTest::newRow("relative") << "relative" << "Please choose a new, empty folder";
    // The same places reached through a link.
    QTest::newRow("inside a vault, through a link") << "toEmpty/inner" << "belongs to the vault Empty";
    QTest::newRow("inside the backups, through a link") << "toBackups/new" << "lies in the backup location";
}

void TestRestoreWizard::unlistedTargetMustBeNewAndEmpty()
{
    QFETCH(QString, target);
    QFETCH(QString, text);
    // A folder that already holds a file, used by the "not empty" row.
    QVERIFY(FileFixture::write(fixture->path("busy/file"), "x"));
    // Links to Empty's folder and to the backup location, so the last two rows reach those places
    // by another path.
    QVERIFY(QFile::link(empty->getFullPhysicalVaultPath(), fixture->path("toEmpty")));
    QVERIFY(QFile::link(MainWindow::backupPath, fixture->path("toBackups")));
    // The "relative" row is passed as typed; the others become absolute paths inside the fixture.
    const QString path = target == "relative" ? target : fixture->path(target);
    // A snapshot of the whole fixture tree, to prove the refusal wrote nothing anywhere.
    const QString before = treeSnapshot(fixture->path("")).join('\n');
    const int vaults = TAVFileSystem::getInstance()->getItemCount();

    QPointer<RestoreWizard> wizard = makeWizard();
    run(wizard, {"combo:Other unlisted vault", "btnIntroNext", "row:0", "btnRestoreSelectedItem",
                 "type:old master", "btnPasswordNext", "target:" + path});
    ScriptedPrompter prompter;
    // Answers the one question with its first choice.
    prompter.choices = {0};
    run(wizard, {"btnRestore"});
    QCOMPARE(prompter.prompts.size(), 1);
    QVERIFY2(prompter.prompts.first().text.contains(text), qPrintable(prompter.prompts.first().text));
    // The wizard stays on the confirmation page, and neither the disk nor the root item count
    // changed.
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Confirm));
    QCOMPARE(treeSnapshot(fixture->path("")).join('\n'), before);
    QCOMPARE(TAVFileSystem::getInstance()->getItemCount(), vaults);
    delete wizard;
}

// "Work" and "work": the one picked is the one restored, by its identifier.
void TestRestoreWizard::vaultsDifferingInCaseOnly()
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    TAVVault *upper = fixture->addVault("Work");
    fixture->addFile(upper, "u.txt", "upper");
    QCOMPARE(upper->save(), 0);
    // Both vaults are backed up before their later files, so a backup holds u.txt or l.txt but not
    // u2.txt or l2.txt.
    QVERIFY(!backUp(upper).isEmpty());
    root->addVaultItem(upper);
    TAVVault *lower = fixture->addVault("work");
    fixture->addFile(lower, "l.txt", "lower");
    QCOMPARE(lower->save(), 0);
    QVERIFY(!backUp(lower).isEmpty());
    root->addVaultItem(lower);
    fixture->addFile(upper, "u2.txt", "upper later");
    QCOMPARE(upper->save(), 0);
    fixture->addFile(lower, "l2.txt", "lower later");
    QCOMPARE(lower->save(), 0);
    const QString upperState = vaultState(upper);

    QPointer<RestoreWizard> wizard = makeWizard();
    run(wizard, {"combo:work", "btnIntroNext"});
    auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
    // Only the lower-case vault's one backup is listed, under its own name.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("work"));
    run(wizard, {"row:0", "btnRestoreSelectedItem", "btnRestore"});
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Done));
    QCOMPARE(wizard->restoredVault(), lower);
    // The backup's l.txt is back and l2.txt, added later, is gone, while Work is untouched.
    QVERIFY(lower->getItem("l.txt") && !lower->getItem("l2.txt"));
    QCOMPARE(vaultState(upper), upperState);
    delete wizard;
}

// Without a mouse: the arrow keys choose the backup and Space on Next goes on.
void TestRestoreWizard::keyboardAloneChoosesABackup()
{
    QPointer<RestoreWizard> wizard = makeWizard();
    run(wizard, {"combo:Photos", "btnIntroNext"});
    auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
    auto *next = wizard->findChild<QPushButton *>("btnRestoreSelectedItem");
    QVERIFY(!next->isEnabled());
    // The first Down key makes a row current, and that alone enables Next.
    QTest::keyClick(tree, Qt::Key_Down);
    QVERIFY(tree->currentItem());
    QVERIFY(next->isEnabled());
    // Space on a focused push button clicks it.
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Confirm));
    delete wizard;
}

// A backup killed before its header was written is never offered (it used
// to come first, without a name, and every password was "incorrect").
void TestRestoreWizard::unfinishedBackupIsNotListed()
{
    // A folder beside the real backup, named with a far later time. It holds an index and a
    // subfolder, but no header.
    const QString unfinished = QFileInfo(photosBackup).absolutePath() + "/2099-01-01_00-00-00";
    QVERIFY(QDir().mkpath(unfinished + "/00"));
    QVERIFY(QFile::copy(photosBackup + "/index.dat", unfinished + "/index.dat"));
    QPointer<RestoreWizard> wizard = makeWizard();
    run(wizard, {"combo:Photos", "btnIntroNext"});
    auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
    QCOMPARE(tree->topLevelItemCount(), 1);
    // A row's UserRole data is its backup folder, so the one row listed is the real backup.
    QCOMPARE(tree->topLevelItem(0)->data(0, Qt::UserRole).toString(), photosBackup);
    delete wizard;
    // The extra folder is removed by hand when the test ends.
    QVERIFY(QDir(unfinished).removeRecursively());
}

// A backup whose header is cut: listed as damaged, and choosing it says so
// instead of asking a password that could never open it.
void TestRestoreWizard::damagedHeaderIsListedAsDamaged()
{
    const QString header = photosBackup + "/vaultinfo.dat";
    // The header is cut to its first 20 bytes.
    QVERIFY(writeBytes(header, fileBytes(header).left(20)));
    QPointer<RestoreWizard> wizard = makeWizard();
    run(wizard, {"combo:Photos", "btnIntroNext"});
    auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Damaged backup"));
    // Made before the click, so it records the message the wizard shows.
    ScriptedPrompter prompter;
    run(wizard, {"row:0", "btnRestoreSelectedItem"});
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().text,
             QString("The backup %1 is damaged: its file %2 can't be read, so it can't be restored. Choose another "
                     "backup.").arg(photosBackup, header));
    // After the message the wizard stays on the backup list.
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::ChooseBackup));
    delete wizard;
}

// Retention keeping one backup retires the older one: the header goes first,
// so what a kill leaves before the rest is gone is no longer listed.
void TestRestoreWizard::backupCutShortByRetentionIsNotListed()
{
    QStringList listed;
    bool restLeft = false;
    // Called with a folder as retention removes it. The hook records whether that folder's index
    // is still there, then opens a wizard and collects the backup folders it lists at that moment.
    Backup::setRemovalHook([&](const QString &folder) {
        restLeft = QFileInfo(folder + "/index.dat").isFile();
        QPointer<RestoreWizard> wizard = makeWizard();
        run(wizard, {"combo:Photos", "btnIntroNext"});
        auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            listed << tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
        delete wizard;
    });
    VaultBackup engine;
    engine.setBackupPath(MainWindow::backupPath);
    // Retention keeping one backup makes this run retire the older photosBackup.
    engine.setRetention(true, 1);
    QCOMPARE(engine.run(VaultBackup::sourceOf(photos)), VaultBackup::Done);
    Backup::setRemovalHook(nullptr);
    QThreadPool::globalInstance()->waitForDone();
    // The index was still present when the hook ran, yet the wizard listed only the new backup.
    QVERIFY(restLeft);
    QCOMPARE(listed, QStringList{engine.backupFolder()});
    // Once the run is over, the old backup folder is gone.
    QVERIFY(!QFileInfo::exists(photosBackup));
}

void TestRestoreWizard::lockWhileIdleClosesTheWizard()
{
    QPointer<RestoreWizard> wizard = makeWizard();
    // userAction tells the owner of the wizard that the user is active; a key press in the list
    // must emit it.
    QSignalSpy activity(wizard.data(), &RestoreWizard::userAction);
    run(wizard, {"combo:Photos", "btnIntroNext"});
    QTest::keyClick(wizard->findChild<QTreeWidget *>("restoreTreeWidget"), Qt::Key_Down);
    QVERIFY(activity.count() > 0);
    // A lock while no copy runs closes the wizard, which then deletes itself.
    LockNotifier::getInstance()->notifyLocked();
    QTRY_VERIFY(!wizard);
}

// A lock, the close button and Escape during the copy change nothing; the
// wizard closes once the copy is done, and the restore counts.
void TestRestoreWizard::lockDuringTheCopyWaitsForItsEnd()
{
    // Added after the backup, so the restore has work to do and the progress bar moves.
    fixture->addFile(photos, "late.txt", "added after the backup");
    QCOMPARE(photos->save(), 0);
    QPointer<RestoreWizard> wizard = makeWizard();
    QSignalSpy update(wizard.data(), &RestoreWizard::updateRestore);
    run(wizard, {"combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem"});
    bool stillOpen = false;
    int tries = 0;
    // On the first progress change only: a lock, a close request and Escape. tries keeps the later
    // changes from repeating them.
    connect(wizard->findChild<QProgressBar *>("progressBar"), &QProgressBar::valueChanged, this, [&](int) {
        if (tries++ > 0)
            return;
        LockNotifier::getInstance()->notifyLocked();
        wizard->close();
        QTest::keyClick(wizard.data(), Qt::Key_Escape);
        // All three must leave the wizard open, shown and copying.
        stillOpen = wizard && wizard->isVisible() && wizard->isCopying();
    });
    run(wizard, {"btnRestore"});
    QVERIFY(tries > 0);
    QVERIFY(stillOpen);
    QTRY_VERIFY(!wizard);
    // The copy still finished and counted: one update, and Photos loaded with the tree of its
    // backup.
    QCOMPARE(update.count(), 1);
    QVERIFY(photos->isLoaded());
    QCOMPARE(VaultFixture::describe(photos), photosBefore);
}

void TestRestoreWizard::refusedWhileASynchronisationRuns()
{
    const QString before = vaultState(photos);
    QPointer<RestoreWizard> wizard = makeWizard();
    run(wizard, {"combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem"});
    ScriptedPrompter prompter;
    prompter.choices = {0};
    {
        // Holds the same mutex given to the wizard through setSyncLock; it is released when the
        // block ends.
        QMutexLocker syncRuns(&sync_running);
        run(wizard, {"btnRestore"});
    }
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().text,
             QString("A synchronisation is running; please try again when it has finished."));
    // The wizard refuses with one message, stays on the confirmation page and leaves the vault as
    // it was.
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::Confirm));
    QCOMPARE(vaultState(photos), before);
    delete wizard;
}

// Every page of the wizard, under Xvfb.
// Labels of the current page whose text would be cut: by their own rect,
// by the page's, or by another widget lying over them.
static QStringList clippedLabels(QWidget *page)
{
    // Each entry describes one problem; an empty list means the page passes.
    QStringList out;
    // Only the page's direct children are tested for overlap.
    const QList<QWidget *> siblings = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel *label : page->findChildren<QLabel *>()) {
        // Hidden labels and labels without text are skipped.
        if (!label->isVisibleTo(page) || label->text().isEmpty())
            continue;
        const QString cut = clippedLabelText(label);
        if (!cut.isEmpty())
            out << cut;
        if (!page->rect().contains(label->geometry()))
            out << QString("%1: outside the page").arg(label->objectName());
        for (QWidget *other : siblings) {
            if (other != label && other->isVisibleTo(page) && other->geometry().intersects(label->geometry()))
                out << QString("%1: under %2").arg(label->objectName(), other->objectName());
        }
    }
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(page))
            continue;
        // A button fails if it is less than 8 pixels wider than its text.
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()) + 8)
            out << QString("%1: \"%2\" cut").arg(button->objectName(), button->text());
        if (!page->rect().contains(button->geometry()))
            out << QString("%1: outside the page").arg(button->objectName());
        for (QWidget *other : siblings) {
            if (other != button && other->isVisibleTo(page) && other->geometry().intersects(button->geometry()))
                out << QString("%1: under %2").arg(button->objectName(), other->objectName());
        }
    }
    return out;
}

void TestRestoreWizard::labelsFitTheirText_data()
{
    // An empty language means no translator, the English text.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

void TestRestoreWizard::labelsFitTheirText()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        // The translation is loaded from the program's resources.
        QVERIFY(translator.load(":/res/kolvane_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);
    }
    // Removes the translator when the test returns, whether it passes or fails.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    QPointer<RestoreWizard> wizard = makeWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.data()));
    auto *pages = wizard->findChild<QStackedWidget *>("stackedWidget");
    // English keeps the form's size; a longer language may only grow it.
    if (language.isEmpty())
        QCOMPARE(wizard->size(), QSize(500, 300));
    QVERIFY(wizard->width() >= 500 && wizard->height() >= 300);
    const QStringList photo = {"combo:Photos", "btnIntroNext", "row:0"};
    const QStringList password = {"combo:Other unlisted vault", "btnIntroNext", "row:0", "btnRestoreSelectedItem"};
    // Stops with no steps set the stack page directly, for pages 0, 5 and 7; the others go back to
    // page 0 and walk there through the wizard.
    const struct { QStringList steps; int page; } stops[] = {
        {{}, 0},
        {photo, 1},
        {photo + QStringList{"btnRestoreSelectedItem"}, 4},
        {password + QStringList{"type:nope"}, 2},
        {password + QStringList{"type:nope", "btnPasswordNext"}, 3},
        {password + QStringList{"type:old master", "btnPasswordNext"}, 4}, // the unlisted form
        {{"combo:Empty", "btnIntroNext"}, 6},
        {{}, 5},
        {{}, 7},
    };
    QSet<int> seen;
    for (const auto &stop : stops) {
        if (stop.steps.isEmpty()) {
            pages->setCurrentIndex(stop.page);
        } else {
            pages->setCurrentIndex(0);
            run(wizard, stop.steps);
        }
        QCOMPARE(pages->currentIndex(), stop.page);
        QCoreApplication::processEvents();
        const QStringList clipped = clippedLabels(pages->currentWidget());
        QVERIFY2(clipped.isEmpty(), qPrintable(QString("page %1: %2").arg(stop.page).arg(clipped.join("; "))));
        seen.insert(stop.page);
    }
    delete wizard;

    // The failed page with its reason: a backup whose index another key made.
    QVERIFY(QFile::remove(photosBackup + "/index.dat") && QFile::copy(empty->getVaultIdxFileName(), photosBackup + "/index.dat"));
    wizard = makeWizard();
    run(wizard, {"combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem", "btnRestore"});
    QCOMPARE(wizard->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 8);
    QVERIFY(!wizard->findChild<QLabel *>("lblRestoreError")->text().isEmpty());
    QCoreApplication::processEvents();
    const QStringList clipped = clippedLabels(wizard->findChild<QStackedWidget *>("stackedWidget")->currentWidget());
    QVERIFY2(clipped.isEmpty(), qPrintable("page 8: " + clipped.join("; ")));
    seen.insert(8);
    // Pages 0 to 8, nine in all, were each checked once.
    QCOMPARE(seen.size(), 9);
    delete wizard;
}

void TestRestoreWizard::screenshots()
{
    // Runs only when screenshots are turned on; otherwise the test is skipped.
    if (!ScreenShot::enabled())
        QSKIP("KV_SHOT_DIR is not set");
    // KV_SHOT_LANG (de_DE, fr_FR...) shows the pages in that language.
    QTranslator translator;
    const QString language = qEnvironmentVariable("KV_SHOT_LANG");
    if (!language.isEmpty()) {
        QVERIFY(translator.load(":/res/kolvane_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);
    }
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // Thirty files of 4 << 20 bytes each, so the restore copies enough for the progress hook below
    // to fire during the copy.
    for (int i = 0; i < 30; ++i)
        fixture->addFile(photos, QString("big%1.bin").arg(i), QByteArray(4 << 20, char(i)));
    QCOMPARE(photos->save(), 0);
    QVERIFY(!backUp(photos).isEmpty());
    QPointer<RestoreWizard> wizard = makeWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.data()));
    // Each shot's steps go on from where the last shot left the wizard.
    const struct { QStringList steps; const char *name; } shots[] = {
        {{"combo:Photos"}, "restore-0-vault"},
        {{"btnIntroNext", "row:0"}, "restore-1-backups"},
        {{"btnSelectVaultBack", "combo:Other unlisted vault", "btnIntroNext", "row:0", "btnRestoreSelectedItem",
          "type:secret"}, "restore-2-password"},
        {{"btnPasswordNext"}, "restore-3-wrong-password"},
        {{"btnIncorrectPassword", "type:old master", "btnPasswordNext"}, "restore-4b-confirm-unlisted"},
        {{"btnRestoreBack", "btnSelectVaultBack", "combo:Empty", "btnIntroNext"}, "restore-6-no-backups"},
        {{"btnRestoreErrorBack", "combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem"}, "restore-4-confirm"},
    };
    for (const auto &shot : shots) {
        run(wizard, shot.steps);
        QVERIFY(ScreenShot::take(shot.name));
    }
    bool took = false;
    // One shot, taken the first time the progress value reaches 40.
    connect(wizard->findChild<QProgressBar *>("progressBar"), &QProgressBar::valueChanged, this, [&](int value) {
        if (!took && value >= 40) {
            took = true;
            ScreenShot::take("restore-5-restoring");
        }
    });
    run(wizard, {"btnRestore"});
    QVERIFY(took);
    QVERIFY(ScreenShot::take("restore-7-done"));
    run(wizard, {"btnClose"});

    // The failed page: a backup whose index another key made.
    QVERIFY(QFile::remove(photosBackup + "/index.dat") && QFile::copy(empty->getVaultIdxFileName(), photosBackup + "/index.dat"));
    clock->advance(86400 * 1000); // the damaged backup is now the newest
    // The new backup then loses its index, so restoring it lands on the failed page for the last
    // shot.
    QVERIFY(QFile::remove(backUp(photos) + "/index.dat"));
    wizard = makeWizard();
    run(wizard, {"combo:Photos", "btnIntroNext", "row:0", "btnRestoreSelectedItem", "btnRestore"});
    QVERIFY(ScreenShot::take("restore-8-failed"));
    delete wizard;
}

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(TestRestoreWizard)
#include "tst_restorewizard.moc"
