/*
 * Checks how the main window opens vault files and handles double-clicks, without a real desktop.
 * init installs a RecordingOpener as the FileOpener instance, so program starts are recorded
 * rather than run, and a fresh ScriptedPrompter whose choices answer prompts and whose prompts
 * list records them. Each test builds its own window with makeWindow and its own vaults through
 * VaultFixture. It then inspects the opener's calls, the private copy under AppState::tempPath,
 * the window's file watcher and the vault after reload. cleanup takes out the opener, the prompter
 * and every item.
 */
#include "appstate.h"
#include "windowdrive.h"
#include "fixeddrivelocator.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "recordingopener.h"
#include "scratchfiles.h"
#include "scriptedprompter.h"
#include "tavfile.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilewatcher.h"
#include "tavfolder.h"
#include "tavstickmanager.h"
#include "tavvault.h"
#include "usbstick.h"
#include "vaultfixture.h"

#include <QtTest>

#include <QFileDialog>
#include <QLineEdit>

#include <memory>

#include <signal.h>

namespace {

// Prompt texts in the order they were recorded, so a whole exchange can be compared at once.
QStringList texts(const ScriptedPrompter &prompter)
{
    QStringList seen;
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        seen << p.text;
    return seen;
}

// Scans only the model's top-level rows and returns an invalid index when the item isn't among
// them.
QModelIndex indexOf(TAVItem *item)
{
    TAVFileSystemModel *model = TAVFileSystemModel::getInstance();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->itemFromIndex(model->index(row, 0)) == item)
            return model->index(row, 0);
    return {};
}

} // namespace

class TestOpenItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileOpensAsOneArgumentWithoutAShell();
    void sameNamedItemsGetCopiesOfTheirOwn();
    void editOfTheCopyReachesTheVault();
    void lockWipesTheCopy();
    void noApplication_data();
    void noApplication();
    void damagedBodyOnOpen_data();
    void damagedBodyOnOpen();
    void unsafeNameIsNotOpened();
    void doubleClickEntersFoldersAndVaults();
    void realOpenerOnADesktop();

private:
    std::unique_ptr<MainWindow> makeWindow();

    QTemporaryDir dir;
    FixedDriveLocator drives;
    RecordingOpener opener;
    std::unique_ptr<ScriptedPrompter> prompter;
};

void TestOpenItems::initTestCase()
{
    QVERIFY(dir.isValid());
    // An empty path means the drive couldn't be plugged.
    const QString drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
    // Anything a shell would run lands in the folder we look at.
    QVERIFY(QDir::setCurrent(dir.path()));
}

void TestOpenItems::init()
{
    // The recorder starts each test empty, with both kinds of start succeeding. openerPresent
    // isn't reset here, so noApplication puts it back to true itself.
    opener.calls.clear();
    opener.startSucceeds = true;
    opener.otherStartSucceeds = true;
    // From here on the window's starts go to the recorder; cleanup passes null to take it out.
    FileOpener::setInstance(&opener);
    prompter = std::make_unique<ScriptedPrompter>();
}

void TestOpenItems::cleanup()
{
    FileOpener::setInstance(nullptr);
    prompter.reset();
    TAVFileSystem::getInstance()->removeAll();
}

std::unique_ptr<MainWindow> TestOpenItems::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    // Setting unlocked and showing the main page directly skips the password step.
    window->unlocked = true;
    window->showMainPage();
    return window;
}

void TestOpenItems::fileOpensAsOneArgumentWithoutAShell()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    // Both the name and the content hold shell syntax; if either reached a shell, files named x or
    // y would appear in the current folder set in initTestCase.
    TAVFile *file = fixture.addFile(vault, "a;touch x", "content; $(touch y)");
    window->updateView(vault);

    // Opened by double-click through the tree view's handler, using the file's row in the shown
    // Alpha.
    window->on_treeView_doubleClicked(indexOf(file));

    QCOMPARE(opener.calls.size(), 1);
    QCOMPARE(opener.calls.first().program, QStringLiteral("xdg-open"));
    const QStringList args = opener.calls.first().arguments;
    // The copy's path is the only argument, whatever characters the name holds.
    QCOMPARE(args.size(), 1);
    const QString copy = args.first();
    // <private temporary folder>/<32 hex digits>/<the item's name>
    const QRegularExpression shape("^" + QRegularExpression::escape(AppState::tempPath)
                                   + "/[0-9a-f]{32}/a;touch x$");
    QVERIFY2(shape.match(copy).hasMatch(), qPrintable(copy));
    // The content is copied byte for byte, and the copy is watched so that edits can be carried
    // back.
    QCOMPARE(fileBytes(copy), QByteArray("content; $(touch y)"));
    QVERIFY(window->fileWatcher->isBeingWatched(copy));
    // The copy's modification time is the item's with milliseconds dropped: an item modified at
    // 10:15:30.734 gives a copy time of 10:15:30.000.
    QCOMPARE(QFileInfo(copy).lastModified(), file->GetModifiedDate().addMSecs(
                                                 -file->GetModifiedDate().time().msec()));
    // Neither marker file exists, so nothing in the name or the content was run.
    QVERIFY(!QFileInfo::exists(dir.filePath("x")));
    QVERIFY(!QFileInfo::exists(dir.filePath("y")));
    QCOMPARE(texts(*prompter), QStringList());
}

void TestOpenItems::sameNamedItemsGetCopiesOfTheirOwn()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *alpha = fixture.addVault("Alpha");
    TAVVault *beta = fixture.addVault("Beta");
    TAVFile *first = fixture.addFile(alpha, "notes.txt", "alpha notes");
    TAVFolder *inner = fixture.addFolder(alpha, "Inner");
    TAVFile *second = fixture.addFile(inner, "notes.txt", "inner notes");
    TAVFile *third = fixture.addFile(beta, "notes.txt", "beta notes");

    // Three items share the name notes.txt in Alpha, Alpha/Inner and Beta; the opener's calls
    // follow the order of this loop.
    for (TAVFile *file : {first, second, third})
        window->openFileInEditor(file);

    QCOMPARE(opener.calls.size(), 3);
    QStringList copies;
    for (const RecordingOpener::Call &call : opener.calls)
        copies << call.arguments.first();
    // Three distinct copy paths, each holding its own item's content, so no copy overwrote
    // another.
    QCOMPARE(QSet<QString>(copies.begin(), copies.end()).size(), 3);
    QCOMPARE(fileBytes(copies.at(0)), QByteArray("alpha notes"));
    QCOMPARE(fileBytes(copies.at(1)), QByteArray("inner notes"));
    QCOMPARE(fileBytes(copies.at(2)), QByteArray("beta notes"));
    for (const QString &copy : copies)
        QVERIFY(window->fileWatcher->isBeingWatched(copy));
}

void TestOpenItems::editOfTheCopyReachesTheVault()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    TAVFile *file = fixture.addFile(docs, "letter.txt", "first draft");
    // Saving first puts the vault on disk, so the reload below reads what the edit wrote.
    QCOMPARE(vault->save(), 0);

    window->openFileInEditor(file);
    QCOMPARE(opener.calls.size(), 1);
    const QString copy = opener.calls.first().arguments.first();
    // An editor saves the copy.
    QVERIFY(writeBytes(copy, "second draft, longer"));
    // QTRY_COMPARE keeps the event loop running until the watcher has carried the write into the
    // vault, or until the timeout.
    QTRY_COMPARE(fixture.plain(file), QByteArray("second draft, longer"));

    // The vault read back from its folder holds the edit.
    vault->unload();
    QCOMPARE(vault->load(), 0);
    // Unloading drops the items; Docs and letter.txt are found again by name in the loaded vault.
    auto *reloaded = qobject_cast<TAVFile *>(
        qobject_cast<TAVItemContainer *>(vault->getItem("Docs"))->getItem("letter.txt"));
    QVERIFY(reloaded);
    QCOMPARE(fixture.plain(reloaded), QByteArray("second draft, longer"));
    // The stored size follows the edit: second draft, longer is 20 bytes.
    QCOMPARE(reloaded->GetOriginalSize(), quint64(20));
}

void TestOpenItems::lockWipesTheCopy()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *file = fixture.addFile(vault, "secret.txt", "plain secret");
    QCOMPARE(vault->save(), 0);
    window->openFileInEditor(file);
    const QString copy = opener.calls.first().arguments.first();
    QVERIFY(QFileInfo::exists(copy));

    // Lock removes the copy, its own folder under the private folder, and the watch on it.
    window->on_actionLock_triggered();

    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(QFileInfo(copy).absolutePath()));
    QVERIFY(!window->fileWatcher->isBeingWatched(copy));
}

void TestOpenItems::noApplication_data()
{
    QTest::addColumn<int>("answer");        // to the offer: 0 choose, 1 Cancel, -1 closed
    QTest::addColumn<bool>("programStarts");
    QTest::addColumn<bool>("kept");          // the copy stays, watched
    QTest::addColumn<bool>("openerMissing"); // no "xdg-open" at all

    // A chosen program that starts keeps the copy; one that fails to start, a Cancel, or a dialog
    // closed by the lock each remove it. The last row has no xdg-open at all, which changes the
    // first prompt's text and leaves no xdg-open call.
    QTest::newRow("chosen program") << 0 << true << true << false;
    QTest::newRow("chosen program does not start") << 0 << false << false << false;
    QTest::newRow("Cancel") << 1 << true << false << false;
    QTest::newRow("closed by the lock") << -1 << true << false << false;
    QTest::newRow("no opener installed, chosen program") << 0 << true << true << true;
}

void TestOpenItems::noApplication()
{
    QFETCH(int, answer);
    QFETCH(bool, programStarts);
    QFETCH(bool, kept);
    QFETCH(bool, openerMissing);

    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *file = fixture.addFile(vault, "report.odt", "report");
    // The default start fails, so the offer to choose appears; otherStartSucceeds decides whether
    // the chosen program starts.
    opener.startSucceeds = false;
    opener.openerPresent = !openerMissing;
    opener.otherStartSucceeds = programStarts;
    // A program whose file name holds a space, made executable for its owner only, must still
    // reach the opener as one path.
    const QString program = fixture.path("bin/my editor");
    QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
    QVERIFY(writeBytes(program, "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    // The first choice answers the offer; the second 0 answers any prompt that follows.
    prompter->choices = {answer, 0};
    ModalAnswerer answers;
    // Only choosing opens the file dialog. The callback expects it to start in /usr/bin, moves it
    // to the program's folder, types the file name and accepts.
    if (answer == 0)
        answers.act([program](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            QCOMPARE(files->directory().absolutePath(), QStringLiteral("/usr/bin"));
            files->setDirectory(QFileInfo(program).absolutePath());
            auto *name = files->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(name);
            name->setText(QFileInfo(program).fileName());
            QMetaObject::invokeMethod(files, "accept");
        });
    window->openFileInEditor(file);
    // A failed check inside the callback returns only from the callback, so the answerer's own
    // result is checked here.
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));

    // Restored at once, since init doesn't reset it.
    opener.openerPresent = true;
    QVERIFY(!texts(*prompter).isEmpty());
    QCOMPARE(texts(*prompter).first(),
             openerMissing ? QStringLiteral("The program that opens documents in their applications (xdg-open) is not "
                                            "installed. Install the package \"xdg-utils\", or choose an application "
                                            "for the document [report.odt].")
                           : QStringLiteral("There is no default application specified to open the document [report.odt]"));
    // Only the first prompt's text and buttons are fixed; later prompts are not checked.
    QCOMPARE(prompter->prompts.first().buttonTexts, QStringList({"Choose application...", "Cancel"}));
    // The chosen program's call, and xdg-open's unless it is missing.
    const int xdg = openerMissing ? 0 : 1;
    // For the Cancel row xdg is 1, so the only call is the failed xdg-open one. With openerMissing
    // and a chosen program xdg is 0, and the chosen program's call is the first.
    if (answer == 0) {
        QCOMPARE(opener.calls.size(), xdg + 1);
        QCOMPARE(opener.calls.at(xdg).program, program);
    } else {
        QCOMPARE(opener.calls.size(), xdg);
    }
    // The copy's path comes from the first call, whichever program it went to; the chosen program
    // gets exactly that path as its one argument.
    const QString copy = opener.calls.isEmpty() ? QString() : opener.calls.first().arguments.first();
    if (answer == 0)
        QCOMPARE(opener.calls.at(xdg).arguments, QStringList({copy}));
    // The copy, its folder and its watch all survive only when kept is true.
    QCOMPARE(QFileInfo::exists(copy), kept);
    QCOMPARE(QFileInfo::exists(QFileInfo(copy).absolutePath()), kept);
    QCOMPARE(window->fileWatcher->isBeingWatched(copy), kept);
}

void TestOpenItems::damagedBodyOnOpen_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");

    // A header overwritten with zeros and a deleted body file both lead to the same question. Yes
    // deletes the item, while No or a dialog closed without an answer leaves it.
    QTest::newRow("header refused, Yes") << "header" << 0 << true;
    QTest::newRow("header refused, closed") << "header" << -1 << false;
    QTest::newRow("body missing, Yes") << "missing" << 0 << true;
    QTest::newRow("body missing, No") << "missing" << 1 << false;
}

void TestOpenItems::damagedBodyOnOpen()
{
    QFETCH(QString, damage);
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *file = fixture.addFile(vault, "bad.txt", "bad");
    QCOMPARE(vault->save(), 0);
    // The body is the item's own file on disk, which exists only after the save above.
    const QString body = file->getFullPhysicalFileName();
    if (damage == "header") {
        QFile f(body);
        // Opened read-write without truncation, so the first 512 bytes become zeros.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(QByteArray(512, '\0')), qint64(512));
    } else {
        QVERIFY(QFile::remove(body));
    }

    // A single choice: 0 is Yes, 1 is No, -1 is closed.
    prompter->choices = {answer};
    window->openFileInEditor(file);

    // No program starts, and only the one question is asked.
    QCOMPARE(opener.calls.size(), 0);
    QCOMPARE(texts(*prompter),
             QStringList({"The file [bad.txt] is invalid and cannot be opened or decrypted. It is "
                          "either corrupt, been tampered with or belongs to another license.\nDo you "
                          "want to delete it from your vault?"}));
    QCOMPARE(vault->getItem("bad.txt") == nullptr, deleted);
    // No copy was left in the private folder.
    QCOMPARE(QDir(AppState::tempPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    // Reloading from disk shows whether the deletion, or its absence, was saved.
    vault->unload();
    QCOMPARE(vault->load(), 0);
    QCOMPARE(vault->getItem("bad.txt") == nullptr, deleted);
}

void TestOpenItems::unsafeNameIsNotOpened()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *file = fixture.addFile(vault, "fine.txt", "x");
    file->SetName("../../escaped"); // as an index read from the disk could hold it
    // A name with parent steps is refused: no start, one prompt, nothing written above the private
    // folder and no per-open folder left.
    window->openFileInEditor(file);
    QCOMPARE(opener.calls.size(), 0);
    QCOMPARE(prompter->prompts.size(), 1);
    QVERIFY(!QFileInfo::exists(QFileInfo(AppState::tempPath + "/../../escaped").absoluteFilePath()));
    QCOMPARE(QDir(AppState::tempPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

void TestOpenItems::doubleClickEntersFoldersAndVaults()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    fixture.addFile(docs, "in.txt", "in");
    QCOMPARE(vault->save(), 0);
    // Alpha is saved and then unloaded, so the double-click must load it from disk.
    vault->unload();
    TAVVault *gone = fixture.addVault("Gone");
    // Gone keeps its entry but loses its folder on disk.
    QVERIFY(QDir(gone->getFullPhysicalVaultPath()).removeRecursively());
    TAVFileSystemModel *model = TAVFileSystemModel::getInstance();
    window->updateView(TAVFileSystem::getInstance());

    // A vault not in memory is loaded and shown; a folder is entered.
    window->on_treeView_doubleClicked(indexOf(vault));
    QVERIFY(vault->isLoaded());
    QCOMPARE(model->rootItem(), vault);
    // Docs is fetched by name from the vault the double-click loaded.
    auto *loadedDocs = qobject_cast<TAVItemContainer *>(vault->getItem("Docs"));
    QVERIFY(loadedDocs);
    window->on_treeView_doubleClicked(indexOf(loadedDocs));
    QCOMPARE(model->rootItem(), loadedDocs);
    // Entering pushes both containers onto the history, and the file system model stays the active
    // one.
    QCOMPARE(window->history, QStringList({"Alpha", "Alpha/Docs"}));
    QCOMPARE(window->activeModel, model);

    // A vault whose folder is gone says so and changes nothing.
    window->updateView(TAVFileSystem::getInstance());
    window->on_treeView_doubleClicked(indexOf(gone));
    QCOMPARE(texts(*prompter),
             QStringList({"This vault could not be loaded, it may be located on another computer or "
                          "the original vault file has been manually removed."}));
    // The root stays shown, the history keeps its two entries, and nothing is opened.
    QCOMPARE(model->rootItem(), TAVFileSystem::getInstance());
    QCOMPARE(window->history.size(), 2);
    QCOMPARE(opener.calls.size(), 0);
}

// Only with KV_REAL_OPENER=1 on a desktop (a display and a text editor set
// for text/plain): the copy goes through the real xdg-open; the editor gets
// it, types a line and saves through xdotool, the save reaches the vault, and
// the lock wipes the copy.
void TestOpenItems::realOpenerOnADesktop()
{
    if (qgetenv("KV_REAL_OPENER") != "1")
        QSKIP("set KV_REAL_OPENER=1 on a desktop to run");
    // Null takes out the recorder, so the window uses the real opener.
    FileOpener::setInstance(nullptr);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *file = fixture.addFile(vault, "note (1).txt", "first line\n");
    QCOMPARE(vault->save(), 0);

    QVERIFY(!window->fileWatcher->isBeingWatched(QString()));
    window->openFileInEditor(file);
    QCOMPARE(prompter->prompts.size(), 0);
    // The private folder holds a single per-open folder, and the copy's path is built from it with
    // the item's name.
    const QStringList inTemp = QDir(AppState::tempPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(inTemp.size(), 1);
    const QString copy = AppState::tempPath + "/" + inTemp.first() + "/note (1).txt";
    QVERIFY(window->fileWatcher->isBeingWatched(copy));
    qInfo() << "copy:" << copy;

    // The process that got the copy's path as an argument.
    qint64 editor = 0;
    QElapsedTimer waited;
    waited.start();
    // Polls every 200 ms for up to 15 seconds through /proc, whose cmdline files hold the
    // arguments separated by NUL bytes, for a process given the copy's exact path as one argument.
    // Non-numeric entries such as self give 0 and are skipped.
    while (!editor && waited.elapsed() < 15000) {
        QTest::qWait(200);
        for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile cmdline("/proc/" + pid + "/cmdline");
            if (pid.toLongLong() > 0 && cmdline.open(QIODevice::ReadOnly)
                && cmdline.readAll().split('\0').contains(copy.toUtf8()))
                editor = pid.toLongLong();
        }
    }
    QVERIFY2(editor, "no process took the copy");
    QFile cmdline(QString("/proc/%1/cmdline").arg(editor));
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    qInfo() << "opened by pid" << editor << cmdline.readAll().replace('\0', ' ');

    // Without xdotool the typing and saving are skipped, and only opening and wiping are checked.
    if (!QStandardPaths::findExecutable("xdotool").isEmpty()) {
        QTest::qWait(1500); // the editor's window comes up
        // The editor's window is found by its process and raised. ctrl+End moves to the end, a
        // line is typed and ctrl+s saves, and the watcher must carry that into the vault within 10
        // seconds.
        QProcess::execute("xdotool", {"search", "--sync", "--pid", QString::number(editor),
                                      "windowactivate", "--sync"});
        QProcess::execute("xdotool", {"key", "ctrl+End"});
        QProcess::execute("xdotool", {"type", "--delay", "20", "typed on the desktop"});
        QProcess::execute("xdotool", {"key", "ctrl+s"});
        QTRY_VERIFY_WITH_TIMEOUT(fixture.plain(file).contains("typed on the desktop"), 10000);
        qInfo() << "vault now holds:" << fixture.plain(file);
    }

    // Lock wipes the copy and its folder while the editor still runs; the editor is sent SIGTERM
    // afterwards.
    window->on_actionLock_triggered();
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(QFileInfo(copy).absolutePath()));
    ::kill(pid_t(editor), SIGTERM);
}

QTEST_MAIN(TestOpenItems)
#include "tst_openitems.moc"
