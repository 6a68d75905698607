// The local file browser of the main window, run through its slots on
// folders of a temporary folder: opening a file through the opener, the
// browse actions, which local actions a click allows, and the listing's own
// rename and delete.
#include "filedialoganswer.h"
#include "fixeddrivelocator.h"
#include "localfilesystemmodel.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "productinfo.h"
#include "recordingopener.h"
#include "scratchfiles.h"
#include "scriptedprompter.h"
#include "tavfilesystem.h"
#include "tavstickmanager.h"
#include "localdirtreeview.h"
#include "tavtreeview.h"
#include "usbstick.h"
#include "windowselection.h"

#include "screenshot.h"
#include "translation.h"

#include "languagerows.h"

#include <QtTest>
#include <QToolButton>
#include <QScopeGuard>

#include <QAction>
#include <QFileSystemModel>
#include <QInputDialog>

#include <memory>
#include <unistd.h>

namespace {

// The two messages a refused rename can show; each row of rename_data expects one of them, or
// none.
const QString canNotRename = QStringLiteral("The application can not rename a file");
const QString clash = QStringLiteral("An item with the name you specified already exists. Please try again.");

// Texts of the prompts the prompter recorded, in order; an empty list means no message box was
// shown.
QStringList promptTexts(const ScriptedPrompter &prompter)
{
    QStringList texts;
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        texts << p.text;
    return texts;
}

// Every entry of a folder, hidden ones and dangling links included.
QStringList allEntries(const QString &folder)
{
    // QDir::System is included so dangling links such as "ghost" are listed too; the names are
    // sorted so two listings compare equal whatever order the disk gives.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Makes the parent folders first, so a nested path like "Photos/one.jpg" can be written into an
// empty folder; false if either step fails.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

} // namespace

// Each test gets a new window listing a new folder made in init; slots are called directly, and
// ScriptedPrompter and ModalAnswerer answer the message boxes and dialogs those slots open.
class TestLocalBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rename_data();
    void rename();
    void renameEachSelectedItem();
    void remove_data();
    void remove();
    void openFile_data();
    void openFile();
    void doubleClickEntersAFolder();
    void browseActions();
    void browseButtonsStayReadableUnderTheMouse_data();
    void browseButtonsStayReadableUnderTheMouse();
    void clickEnablesTheLocalActions();
    void newFolderGoesIntoTheListedFolder();

private:
    // Null if the listing view holds a model of any other type.
    LocalFileSystemModel *listing() const
    {
        return qobject_cast<LocalFileSystemModel *>(window->ui->fsTreeView->model());
    }
    // Index in column 0 of the row whose file name is name; invalid when no such row is listed.
    QModelIndex rowOf(const QString &name) const;
    void focusListing();

    // Lives for the whole run and holds the fake home, temporary and drive folders made in
    // initTestCase.
    QTemporaryDir dir;
    // Handed to TAVStickManager and MainWindow as their drive locator, so it must outlive every
    // window.
    FixedDriveLocator drives;
    // Made anew in init and deleted in cleanup, so each test starts from the same four entries.
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<MainWindow> window;
    QString folder; // the folder listed
};

void TestLocalBrowser::initTestCase()
{
    QVERIFY(dir.isValid());
    // With test mode on, QStandardPaths looks under test locations rather than the user's real
    // ones.
    QStandardPaths::setTestModeEnabled(true);
    // The standard desktop and documents folders are looked up under here.
    qputenv("HOME", QFile::encodeName(dir.filePath("home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("home/.config")));
    QVERIFY(QDir().mkpath(dir.filePath("home/Desktop")));
    // TMPDIR points inside dir, so temporary files made by the code under test land in the test's
    // own folder.
    QVERIFY(QDir().mkpath(dir.filePath("tmp")));
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    // The drive path keeps a trailing slash, since the paths below are built by appending names
    // directly.
    const QString drive = dir.filePath("drive") + "/";
    QVERIFY(QDir().mkpath(drive + "KolvaneVave Settings"));
    QVERIFY(writeBytes(drive + "KolvaneVave Settings/config.dat", QByteArray()));
    // The settings folder and its empty config.dat are in place before the drive is plugged in.
    drives.plug(USBStick("SER1", drive, 0x5581, 0x781));
    TAVStickManager::setDriveLocator(&drives);
    MainWindow::setUsbDrives(&drives);
    // The program path sits on the fake drive, under the same folder as the settings folder.
    MainWindow::setProgramPath(drive + "KolvaneVave.app/kolvanevave");
}

void TestLocalBrowser::init()
{
    // The listed folder "list" holds doc.txt, taken.txt, the folder Photos with one.jpg, and the
    // dangling link ghost.
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    folder = work->filePath("list");
    QVERIFY(writeFile(folder + "/doc.txt", "the document"));
    QVERIFY(writeFile(folder + "/taken.txt", "another"));
    QVERIFY(writeFile(folder + "/Photos/one.jpg", "jpeg"));
    // ::symlink returns 0 on success; the link's target "nowhere" does not exist.
    QVERIFY(::symlink("nowhere", QFile::encodeName(folder + "/ghost").constData()) == 0);
    window = std::make_unique<MainWindow>();
    // unlocked is set before showMainPage.
    window->unlocked = true;
    window->showMainPage();
    // The listing shows the test folder instead of wherever the new window starts.
    listing()->setRootPath(folder);
}

void TestLocalBrowser::cleanup()
{
    // The window goes first, then removeAll empties the TAVFileSystem singleton, and only then is
    // the work folder deleted.
    window.reset();
    TAVFileSystem::getInstance()->removeAll();
    work.reset();
}

QModelIndex TestLocalBrowser::rowOf(const QString &name) const
{
    // A plain scan over the top-level rows, so a name missing after a rename or delete gives an
    // invalid index.
    for (int row = 0; row < listing()->rowCount(); ++row) {
        const QModelIndex index = listing()->index(row, 0);
        if (listing()->fileInfo(index).fileName() == name)
            return index;
    }
    return QModelIndex();
}

void TestLocalBrowser::focusListing()
{
    // The window is shown and made active first, because a hidden or inactive window cannot give
    // its views focus; QTRY_VERIFY waits for the focus to arrive.
    window->show();
    QApplication::setActiveWindow(window.get());
    window->ui->fsTreeView->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(window->ui->fsTreeView->hasFocus());
}

// ---- Rename -------------------------------------------------------------------

void TestLocalBrowser::rename_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("renamedTo");
    // An empty message means no prompt is expected; an empty renamedTo means the folder must be
    // left exactly as it was.
    QTest::newRow("a file") << "doc.txt" << true << "notes v2 'final'.txt" << "" << "notes v2 'final'.txt";
    QTest::newRow("a folder") << "Photos" << true << "Pictures" << "" << "Pictures";
    QTest::newRow("cancelled") << "doc.txt" << false << "other.txt" << "" << "";
    QTest::newRow("unchanged") << "doc.txt" << true << "doc.txt" << clash << "";
    // An empty name would point at the listed folder itself, so it is refused as a clash.
    QTest::newRow("empty: the folder itself") << "doc.txt" << true << "" << clash << "";
    QTest::newRow("another entry's name") << "doc.txt" << true << "taken.txt" << clash << "";
    QTest::newRow("a dangling link's name") << "doc.txt" << true << "ghost" << clash << "";
    // Names holding a path separator, the names "." and "..", and a NUL are all refused with
    // canNotRename rather than treated as paths.
    QTest::newRow("a path out of the folder") << "doc.txt" << true << "../escaped.txt" << canNotRename << "";
    QTest::newRow("a path into a sub-folder") << "doc.txt" << true << "Photos/doc.txt" << canNotRename << "";
    QTest::newRow("dot") << "Photos" << true << "." << canNotRename << "";
    QTest::newRow("dot dot") << "Photos" << true << ".." << canNotRename << "";
    QTest::newRow("a NUL") << "doc.txt" << true << QString("a") + QChar(0) + "b" << canNotRename << "";
}

void TestLocalBrowser::rename()
{
    QFETCH(QString, item);
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, renamedTo);
    // Snapshots of the listed folder and its parent; the parent one shows that "../escaped.txt"
    // created nothing next to the listed folder.
    const QStringList before = allEntries(folder);
    const QStringList parentBefore = allEntries(work->path());
    // Exactly the one item must end up selected, or the rename would act on something else.
    QCOMPARE(WindowSelection::selectLocalEntries(window.get(), {item}), QStringList{item});

    ScriptedPrompter prompter;
    ModalAnswerer answers;
    QString label;
    QString initial;
    QString title;
    // The handler records the input dialog's label, starting text and title, then cancels or types
    // the new name; widgets that are not input dialogs are ignored.
    answers.act([&](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input)
            return;
        label = input->labelText();
        initial = input->textValue();
        title = input->windowTitle();
        if (!accept) {
            input->reject();
            return;
        }
        input->setTextValue(typed);
        input->accept();
    });
    // Returns only after the dialog and any message box have been answered.
    window->on_actionLocalRenameItem_triggered();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    // The label is padded with 40 trailing spaces.
    QCOMPARE(label, QString("Please enter a new name:") + QString(40, ' '));
    QCOMPARE(initial, item);
    QCOMPARE(title, ProductInfo::title());
    // A refusal shows exactly one message, titled with the product title, with just an OK button;
    // a success or a cancel shows none.
    QCOMPARE(promptTexts(prompter), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(prompter.prompts.first().title, ProductInfo::title());
        QCOMPARE(prompter.prompts.first().buttonTexts, QStringList{"OK"});
    }

    // For "a folder", before is {Photos, doc.txt, ghost, taken.txt}; Photos is swapped for
    // Pictures and the sort gives {Pictures, doc.txt, ghost, taken.txt}, capitals sorting ahead of
    // small letters.
    QStringList expected = before;
    if (!renamedTo.isEmpty()) {
        expected.removeOne(item);
        expected << renamedTo;
        expected.sort();
    }
    QCOMPARE(allEntries(folder), expected);
    QCOMPARE(allEntries(work->path()), parentBefore);
    // After Photos becomes Pictures, Photos no longer exists and lists nothing; in every other row
    // it still holds only one.jpg, so "Photos/doc.txt" moved nothing into it.
    QCOMPARE(allEntries(folder + "/Photos"), renamedTo == "Pictures" ? QStringList() : QStringList{"one.jpg"});
    // taken.txt keeps its content, so a clash never overwrote it.
    QCOMPARE(fileBytes(folder + "/taken.txt"), QByteArray("another"));
    // The listing is read again in the same folder.
    QCOMPARE(listing()->rootPath(), folder + "/");
    // The row under the name the entry now has must be listed after the re-read.
    QCOMPARE(rowOf(renamedTo.isEmpty() ? item : renamedTo).isValid(), true);
}

void TestLocalBrowser::renameEachSelectedItem()
{
    // With two entries selected, the rename slot asks once for each of them.
    WindowSelection::selectLocalEntries(window.get(), {"doc.txt", "taken.txt"});
    ScriptedPrompter prompter;
    ModalAnswerer answers;
    QStringList offered;
    // One handler is queued for each of the two dialogs expected.
    for (int i = 0; i < 2; ++i)
        answers.act([&offered](QWidget *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            if (!input)
                return;
            offered << input->textValue();
            // The first is refused; the second still gets its dialog.
            input->setTextValue(offered.size() == 1 ? "x/y" : "renamed.txt");
            input->accept();
        });
    window->on_actionLocalRenameItem_triggered();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(offered.size(), 2);
    QCOMPARE(promptTexts(prompter), QStringList{canNotRename});
    // The entry offered first keeps its name; the one offered last no longer exists under its old
    // name.
    QVERIFY(QFileInfo::exists(folder + "/" + offered.first()));
    QVERIFY(!QFileInfo::exists(folder + "/" + offered.last()));
    // The renamed file keeps its data, so it was moved, not recreated empty.
    QCOMPARE(fileBytes(folder + "/renamed.txt").isEmpty(), false);
}

// ---- Delete -------------------------------------------------------------------

void TestLocalBrowser::remove_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("gone");
    const QString file = "Are you sure you want to permanently delete this file?";
    const QString folderQ = "Are you sure you want to permanently delete this folder?";
    // answer is the index of the button chosen: 0 for Yes, 1 for No, and -1 when the box is closed
    // without a button.
    QTest::newRow("a file") << QStringList{"doc.txt"} << "" << 0 << file << QStringList{"doc.txt"};
    QTest::newRow("a folder holding a link to another folder")
        << QStringList{"Photos"} << "link inside" << 0 << folderQ << QStringList{"Photos"};
    QTest::newRow("a link to a folder in place of the selected folder")
        << QStringList{"Photos"} << "swap for a link" << 0 << folderQ << QStringList{"Photos"};
    QTest::newRow("three items") << QStringList{"doc.txt", "Photos", "taken.txt"} << "" << 0
                                 << "Are you sure you want to permanently delete these 3 items?"
                                 << QStringList{"doc.txt", "Photos", "taken.txt"};
    QTest::newRow("No") << QStringList{"doc.txt"} << "" << 1 << file << QStringList{};
    QTest::newRow("closed by the lock") << QStringList{"Photos"} << "" << -1 << folderQ << QStringList{};
    // With nothing selected, the count form of the question is still asked, with 0.
    QTest::newRow("nothing selected") << QStringList{} << "" << 0
                                      << "Are you sure you want to permanently delete these 0 items?"
                                      << QStringList{};
}

void TestLocalBrowser::remove()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, setup);
    QFETCH(int, answer);
    QFETCH(QStringList, gone);
    // Outside the listing: must survive whatever goes.
    const QString keep = work->filePath("outside/keep");
    QVERIFY(writeFile(keep + "/keep.txt", "kept"));
    // Another name of doc.txt's data: a deleted file is unlinked, not overwritten.
    QVERIFY(::link(QFile::encodeName(folder + "/doc.txt").constData(),
                   QFile::encodeName(work->filePath("outside/doc-link.txt")).constData()) == 0);
    // A link inside Photos points at keep; deleting Photos must remove the link without touching
    // keep's content.
    if (setup == "link inside")
        QVERIFY(QFile::link(keep, folder + "/Photos/shortcut"));
    // Read again so the link just made is part of the listing.
    listing()->setRootPath(folder);
    QCOMPARE(WindowSelection::selectLocalEntries(window.get(), selection).size(), selection.size());
    // Photos is replaced by a link to keep only after the selection was made from the listing.
    if (setup == "swap for a link") {
        // Between listing and deleting the folder became a link elsewhere.
        QVERIFY(QDir(folder + "/Photos").removeRecursively());
        QVERIFY(QFile::link(keep, folder + "/Photos"));
    }
    // Taken after the setup, so in the swap row Photos is the link.
    const QStringList before = allEntries(folder);

    ScriptedPrompter prompter;
    prompter.choices = {answer};
    window->on_actionLocalDeleteItem_triggered();
    QFETCH(QString, question);
    QCOMPARE(promptTexts(prompter), QStringList{question});
    // The buttons are padded with one space on each side, and " No " is the default, so Return
    // answers No.
    QCOMPARE(prompter.prompts.first().buttonTexts, (QStringList{" Yes ", " No "}));
    // Return keeps the files.
    QCOMPARE(prompter.prompts.first().defaultText, QString(" No "));
    QCOMPARE(prompter.prompts.first().title, window->windowTitle());

    QStringList expected = before;
    // Only the names in gone may disappear; in the swap row, Photos goes as a link while keep
    // stays whole.
    for (const QString &name : gone)
        expected.removeOne(name);
    QCOMPARE(allEntries(folder), expected);
    QCOMPARE(allEntries(keep), QStringList{"keep.txt"});
    QCOMPARE(fileBytes(keep + "/keep.txt"), QByteArray("kept"));
    // The hard link still reads the old text, so deleting doc.txt removed that name only.
    QCOMPARE(fileBytes(work->filePath("outside/doc-link.txt")), QByteArray("the document"));
    QCOMPARE(listing()->rootPath(), folder + "/");
    // Every deleted name must be gone from the listing as well as from the disk.
    for (const QString &name : gone)
        QVERIFY2(!rowOf(name).isValid(), qPrintable(name));
}

// ---- Opening and browsing -------------------------------------------------------

void TestLocalBrowser::openFile_data()
{
    // opens is what the recording opener reports for its start; choose says whether the user picks
    // an application when none opens the file.
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("choose");
    QTest::newRow("opened by the desktop's opener") << true << false;
    QTest::newRow("no opener: an application chosen") << false << true;
    QTest::newRow("no opener: cancelled") << false << false;
}

void TestLocalBrowser::openFile()
{
    QFETCH(bool, opens);
    QFETCH(bool, choose);
    // Characters a shell would read: none must matter.
    const QString name = "it's a \\ file; $(touch x) & `y`.txt";
    const QString path = folder + "/" + name;
    QVERIFY(writeFile(path, "text"));
    const QString programs = work->filePath("programs");
    // The viewer is a script with owner read and execute rights, so the file dialog can offer it
    // as a program.
    QVERIFY(writeFile(programs + "/viewer", "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(programs + "/viewer", QFile::ReadOwner | QFile::ExeOwner));
    listing()->setRootPath(folder);

    // Installed as FileOpener's instance for the double click, so every start is recorded instead
    // of run.
    RecordingOpener opener;
    opener.startSucceeds = opens;
    FileOpener::setInstance(&opener);
    ScriptedPrompter prompter;
    // Choice 0 is "Choose application..." and 1 is "Cancel"; the prompt comes only when the
    // desktop's opener fails.
    prompter.choices = {choose ? 0 : 1};
    ModalAnswerer answers;
    if (choose)
        answers.act(FileDialogAnswer::select(programs, {"viewer"}));
    window->on_fsTreeView_doubleClicked(rowOf(name));
    // Cleared before any check, since a failing QCOMPARE returns at once and would leave the
    // instance pointing at a destroyed local.
    FileOpener::setInstance(nullptr);
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));

    // xdg-open is always tried first with the path alone; when an application is chosen, a second
    // call runs the viewer with the same path.
    QCOMPARE(opener.calls.size(), choose ? 2 : 1);
    QCOMPARE(opener.calls.first().program, QString("xdg-open"));
    QCOMPARE(opener.calls.first().arguments, QStringList{path});
    if (choose) {
        QCOMPARE(opener.calls.last().program, programs + "/viewer");
        QCOMPARE(opener.calls.last().arguments, QStringList{path});
    }
    if (opens) {
        QCOMPARE(promptTexts(prompter), QStringList());
    } else {
        QCOMPARE(promptTexts(prompter),
                 QStringList{"There is no default application specified to open the document [" + path + "]"});
        QCOMPARE(prompter.prompts.first().buttonTexts, (QStringList{"Choose application...", "Cancel"}));
    }
    QCOMPARE(listing()->rootPath(), folder + "/");
    // Opening a file makes the listing the active model.
    QCOMPARE(window->activeModel, static_cast<QAbstractItemModel *>(listing()));
    QVERIFY(!QFileInfo::exists(folder + "/x"));
}

void TestLocalBrowser::doubleClickEntersAFolder()
{
    RecordingOpener opener;
    FileOpener::setInstance(&opener);
    // activeModel is not the listing after init, so this check shows that a double click on no row
    // does not change it.
    window->on_fsTreeView_doubleClicked(QModelIndex()); // an empty area: nothing
    QCOMPARE(listing()->rootPath(), folder + "/");
    QVERIFY(window->activeModel != listing());
    window->on_fsTreeView_doubleClicked(rowOf("Photos"));
    FileOpener::setInstance(nullptr);
    QCOMPARE(opener.calls.size(), 0);
    // Entering a folder changes only the root path; nothing is opened.
    QCOMPARE(listing()->rootPath(), folder + "/Photos/");
    QCOMPARE(window->activeModel, static_cast<QAbstractItemModel *>(listing()));
    // The folder tree follows the listing.
    auto *tree = qobject_cast<QFileSystemModel *>(window->ui->fsDirView->model());
    // The tree's path has no trailing slash, unlike the listing's root path.
    QCOMPARE(tree->filePath(window->ui->fsDirView->currentIndex()), folder + "/Photos");
}

void TestLocalBrowser::browseActions()
{
    // The desktop folder is the one made under the fake home in initTestCase.
    window->on_actionBrowseDesktop_triggered();
    QCOMPARE(listing()->rootPath(), dir.filePath("home/Desktop") + "/");
    // No documents folder there: the listing stays.
    window->on_actionBrowseMyDocuments_triggered();
    QCOMPARE(listing()->rootPath(), dir.filePath("home/Desktop") + "/");
    window->on_actionBrowseComputer_triggered();
    // Computer lists the file system root.
    QCOMPARE(listing()->rootPath(), QString("/"));
    // A click in the folder tree lists the folder clicked.
    auto *tree = qobject_cast<QFileSystemModel *>(window->ui->fsDirView->model());
    // A click in the folder tree also makes the listing the active model.
    window->on_fsDirView_clicked(tree->index(folder));
    QCOMPARE(listing()->rootPath(), folder + "/");
    QCOMPARE(window->activeModel, static_cast<QAbstractItemModel *>(listing()));
}

// Computer, Desktop and Documents keep their black text readable when the
// mouse is over them: the hover panel is light, never as dark as the text.
void TestLocalBrowser::browseButtonsStayReadableUnderTheMouse_data()
{
    // Adds one data row for each language, filling the language column fetched below.
    LanguageRows::add();
}

void TestLocalBrowser::browseButtonsStayReadableUnderTheMouse()
{
    QFETCH(QString, language);
    Translation translation;
    translation.setLanguage(language, QString());
    // The guard removes the translation even when a check fails and returns early.
    auto restore = qScopeGuard([&] { translation.removeCurrent(); });
    // A window made in that language, as at a start (one window at a time).
    window.reset();
    window = std::make_unique<MainWindow>();
    window->unlocked = true;
    window->showMainPage();
    listing()->setRootPath(folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QToolButton *computer = nullptr;
    // The Computer button is found through its default action, since the test looks it up by
    // action, not by name.
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->defaultAction() == window->ui->actionBrowseComputer)
            computer = button;
    }
    QVERIFY(computer);
    // From elsewhere: a pointer already there from an earlier window moves nowhere.
    QTest::mouseMove(window.get(), QPoint(2, 2));
    QTest::mouseMove(computer, computer->rect().center());
    QTRY_VERIFY(computer->underMouse());
    QCoreApplication::processEvents();
    // The button is grabbed after pending events are processed, so the hover look is in the image.
    const QImage shown = computer->grab().toImage();
    ScreenShot::take("main-page-local-pane-hovered-" + language);
    // The darkest and the lightest of the text's row: the text must stand
    // out from what lies behind it.
    int dark = 0;
    int light = 0;
    // Columns left of x = 40 are not counted; a pixel under lightness 80 counts as dark, above 180
    // as light.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 40; x < shown.width(); ++x) {
            const int l = shown.pixelColor(x, y).lightness();
            dark += l < 80;
            light += l > 180;
        }
    }
    // More than 20 dark pixels show that text was drawn, and more light than dark shows a light
    // panel behind it; for example, dark 150 and light 900 passes, while a dark panel gives light
    // no greater than dark.
    QVERIFY2(dark > 20 && light > dark, qPrintable(QStringLiteral("dark %1, light %2").arg(dark).arg(light)));
}

void TestLocalBrowser::clickEnablesTheLocalActions()
{
    // The listing takes focus first, as a click from a user would give it.
    focusListing();
    Ui_MainWindowClass *ui = window->ui;
    // With two entries selected, only delete is allowed locally, and the copy and delete actions
    // without the Local prefix stay off.
    WindowSelection::selectLocalEntries(window.get(), {"doc.txt", "taken.txt"});
    window->on_fsTreeView_clicked(rowOf("doc.txt"));
    QVERIFY(ui->actionLocalDeleteItem->isEnabled());
    QVERIFY(!ui->actionLocalRenameItem->isEnabled());
    QVERIFY(!ui->actionCopyItem->isEnabled());
    QVERIFY(!ui->actionDeleteItem->isEnabled());
    // The local delete action is also added to the window's own actions.
    QVERIFY(window->actions().contains(ui->actionLocalDeleteItem));

    WindowSelection::selectLocalEntries(window.get(), {"doc.txt"});
    window->on_fsTreeView_clicked(rowOf("doc.txt"));
    QVERIFY(ui->actionLocalDeleteItem->isEnabled());
    QVERIFY(ui->actionLocalRenameItem->isEnabled());
    QVERIFY(ui->actionLocalRenameItem->isVisible());

    // Nothing selected in a folder that can be written: New Folder.
    ui->actionNew_Folder->setEnabled(false);
    WindowSelection::selectLocalEntries(window.get(), {});
    window->on_fsTreeView_clicked(rowOf("doc.txt"));
    QVERIFY(ui->actionNew_Folder->isEnabled());
    QCOMPARE(window->activeModel, static_cast<QAbstractItemModel *>(listing()));

    // A click on an empty area changes nothing, not even the active pane.
    window->activeModel = nullptr;
    window->on_fsTreeView_clicked(QModelIndex());
    QVERIFY(window->activeModel == nullptr);
}

void TestLocalBrowser::newFolderGoesIntoTheListedFolder()
{
    // The folder tree shows one folder, the listing another: Computer
    // collapses the tree without moving its current entry.
    auto *tree = qobject_cast<QFileSystemModel *>(window->ui->fsDirView->model());
    // The tree is moved to Photos while the listing is put back on its parent folder, so the two
    // disagree.
    window->on_fsDirView_clicked(tree->index(folder + "/Photos"));
    QCOMPARE(tree->filePath(window->ui->fsDirView->currentIndex()), folder + "/Photos");
    listing()->setRootPath(folder);
    // Clicking a row makes the listing the pane the new folder is made in.
    window->on_fsTreeView_clicked(rowOf("doc.txt"));
    ScriptedPrompter prompter;
    ModalAnswerer answers;
    answers.act([](QWidget *dialog) {
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue("Made here");
            input->accept();
        }
    });
    // The new folder must appear in the listed folder, not in Photos where the tree stands, with
    // no message shown.
    window->on_actionNew_Folder_triggered();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(promptTexts(prompter), QStringList());
    QVERIFY(QFileInfo(folder + "/Made here").isDir());
    QCOMPARE(allEntries(folder + "/Photos"), QStringList{"one.jpg"});
    QVERIFY(rowOf("Made here").isValid());
}

QTEST_MAIN(TestLocalBrowser)
#include "tst_localbrowser.moc"
