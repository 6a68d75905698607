/*
 * Drives a MainWindow through navigation end to end. initTestCase lays out one plugged drive
 * holding the vaults Alpha and Bravo, and init unlocks a fresh window with the shared password.
 * Each test then moves through search, view modes, history, keyboard keys or the folder tree. The
 * file system, its model, the tree model and the search index are singletons that outlive each
 * window, so cleanup destroys the window and then empties the index and the file system.
 * Assertions read the views' models and the window's history members directly.
 */
#include "fixeddrivelocator.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "scriptedprompter.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilesystemtreemodel.h"
#include "tavlistview.h"
#include "tavsearchindex.h"
#include "tavstickmanager.h"
#include "tavtreeview.h"
#include "tavvault.h"
#include "useddrive.h"
#include "usbstick.h"

#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

namespace {

// Used both to lay out the drive's vaults and to unlock each test's window, so the two always
// agree.
const QString kPassword = QStringLiteral("Correct horse 7");

// Collects the display text of the model's top-level rows, with line breaks removed, and sorts it
// ignoring case, so expected lists can be written in any order that sorts the same way. It reads
// rows under the invalid index, not under the view's rootIndex.
QStringList shownNames(QAbstractItemView *view)
{
    QStringList names;
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(Qt::DisplayRole).toString().remove(QLatin1Char('\n'));
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Yields null when the path names nothing, or names an item that isn't a container, such as a
// file. The viewModes rows pass an empty path for their root cases.
TAVItemContainer *containerAt(const QString &path)
{
    return qobject_cast<TAVItemContainer *>(TAVFileSystem::getInstance()->findItemByPath(path));
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchListsMatchesAndGivesTheVaultsBack_data();
    void searchListsMatchesAndGivesTheVaultsBack();
    void viewModes_data();
    void viewModes();
    void backAndForwardBringTheChosenModeBack();
    void keyboardAloneGoesBackForwardAndHome();
    void folderTreeFindsPathsExactly_data();
    void folderTreeFindsPathsExactly();
    void folderTreeClickLoadsAnUnloadedVault();
    void screenshots();

private:
    QTemporaryDir dir;
    FixedDriveLocator drives;
    QString drive;
    std::unique_ptr<MainWindow> window;
};

void TestNavigation::initTestCase()
{
    QVERIFY(dir.isValid());
    // Test mode makes QStandardPaths use separate test locations, so the run doesn't read or write
    // the user's real settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(dir.filePath("tmp")));
    // Temporary files the program makes land inside the test's own folder and go away with it.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    // The trailing slash lets vault paths and the program path be built by plain concatenation
    // below.
    drive = dir.filePath("drive") + "/";
    QVERIFY(QDir().mkpath(drive));
    drives.plug(USBStick("SER1", drive, 0x5581, 0x781));
    // The stick manager and the window get the same fixed locator, and update() runs after that,
    // so the plugged stick is known before any window exists.
    TAVStickManager::setDriveLocator(&drives);
    MainWindow::setUsbDrives(&drives);
    TAVStickManager::update();
    MainWindow::setProgramPath(drive + "KolvaneVave.app/kolvanevave");
    // Entries ending in a slash are the folders the tests later reach as containers, such as
    // Alpha/Letters and Alpha/Letters/Old; the others are files.
    QVERIFY(layOutUsedDrive(drive, kPassword,
                            {{"Alpha", drive + "Alpha",
                              {"Letters/", "Letters/Invoice march.txt", "Letters/invitation.txt",
                               "Letters/Old/", "Letters/Old/inventory.csv", "Photo.jpg"}},
                             {"Bravo", drive + "Bravo", {"Inbox/", "Inbox/notes.txt"}}}));
}

// An unlocked window showing the root.
void TestNavigation::init()
{
    // A new window per test, so view mode, history and search text start empty.
    window = std::make_unique<MainWindow>();
    window->ui->ledPassword->setText(kPassword);
    // Return in the password field unlocks; the check below stops the test early if the password
    // was refused.
    QTest::keyClick(window->ui->ledPassword, Qt::Key_Return);
    QVERIFY(!window->isScreenLocked());
}

void TestNavigation::cleanup()
{
    // The window goes first. The search index and the file system are singletons that outlive it,
    // so they are emptied here, while the vaults on the drive stay for the next test's unlock.
    window.reset();
    TAVSearchIndex::getInstance()->clear();
    TAVFileSystem::getInstance()->removeAll();
}

void TestNavigation::searchListsMatchesAndGivesTheVaultsBack_data()
{
    // Every expected name begins with the typed text, ignoring case; text found only inside a
    // name, as voice in Invoice, finds nothing. The search spans both vaults even though Alpha is
    // shown: in finds Bravo's Inbox, and br finds the vault Bravo itself.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("two letters") << "in" << QStringList({"Inbox", "inventory.csv", "invitation.txt", "Invoice march.txt"});
    QTest::newRow("other case") << "INVO" << QStringList({"Invoice march.txt"});
    QTest::newRow("a vault") << "br" << QStringList({"Bravo"});
    QTest::newRow("inside a name") << "voice" << QStringList();
}

void TestNavigation::searchListsMatchesAndGivesTheVaultsBack()
{
    QFETCH(QString, text);
    Ui_MainWindowClass *ui = window->ui;
    // Alpha is shown first, so the check after clearing can tell that the shown container comes
    // back.
    window->updateView(containerAt("Alpha"));
    QTest::keyClicks(ui->qSearchLed, text);
    // Both views must switch to the same result list.
    QTEST(shownNames(ui->treeView), "found");
    QTEST(shownNames(ui->listView), "found");
    QCOMPARE(ui->treeView->model()->objectName(), QString("TAVSearchModel"));
    // While results are shown, drag, drop and the three adding actions are off, and the first
    // column is 250 pixels wide.
    QVERIFY(!ui->treeView->dragEnabled() && !ui->listView->acceptDrops());
    QVERIFY(!ui->actionAdd_Files->isEnabled());
    QVERIFY(!ui->actionNew_Folder->isEnabled());
    QVERIFY(!ui->actionAdd_Existing_Vault->isEnabled());
    QCOMPARE(ui->treeView->columnWidth(0), 250);

    // Clearing the field ends the search. Both views return to the file system model, drag and
    // drop come back, and Alpha's Letters and Photo.jpg are listed again.
    ui->qSearchLed->clear();
    QCOMPARE(ui->treeView->model(), static_cast<QAbstractItemModel *>(TAVFileSystemModel::getInstance()));
    QCOMPARE(ui->listView->model(), static_cast<QAbstractItemModel *>(TAVFileSystemModel::getInstance()));
    QVERIFY(ui->treeView->dragEnabled() && ui->listView->acceptDrops());
    QCOMPARE(shownNames(ui->treeView), QStringList({"Letters", "Photo.jpg"}));
    // Focus stays in the search field or is nowhere; a view holding focus fails this check.
    QCOMPARE(QApplication::focusWidget() == ui->qSearchLed || !QApplication::focusWidget(), true);
}

void TestNavigation::viewModes_data()
{
    QTest::addColumn<QString>("shown");  // path of the container shown
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("viewMode");   // QListView::ViewMode, on page 1
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("checked");
    // At the root every choice shows page 1 in icon mode at 48 pixels with spacing 10, yet the
    // chosen action is still the checked one. In a vault Details shows page 0, so its viewMode of
    // -1 and zero sizes are never read; List gives list mode at 16 pixels with no spacing.
    QTest::newRow("root, Details") << "" << "actionDetails" << 1 << int(QListView::IconMode) << 48 << 10 << "actionDetails";
    QTest::newRow("root, List") << "" << "actionList" << 1 << int(QListView::IconMode) << 48 << 10 << "actionList";
    QTest::newRow("root, Icons") << "" << "actionThumbnail" << 1 << int(QListView::IconMode) << 48 << 10 << "actionThumbnail";
    QTest::newRow("vault, Details") << "Alpha" << "actionDetails" << 0 << -1 << 0 << 0 << "actionDetails";
    QTest::newRow("vault, List") << "Alpha" << "actionList" << 1 << int(QListView::ListMode) << 16 << 0 << "actionList";
    QTest::newRow("folder, Icons") << "Alpha/Letters" << "actionThumbnail" << 1 << int(QListView::IconMode) << 48 << 10 << "actionThumbnail";
}

void TestNavigation::viewModes()
{
    QFETCH(QString, shown);
    QFETCH(QString, action);
    QFETCH(int, page);
    Ui_MainWindowClass *ui = window->ui;
    window->updateView(containerAt(shown));
    // Actions are looked up by object name, the same names the checked column is compared against.
    window->findChild<QAction *>(action)->trigger();
    QCOMPARE(ui->tavViewStackedWidget->currentIndex(), page);
    // Only page 1 shows the list view, so its mode and sizes are checked only there.
    if (page == 1) {
        QTEST(int(ui->listView->viewMode()), "viewMode");
        QTEST(ui->listView->iconSize().width(), "iconSize");
        QTEST(ui->listView->spacing(), "spacing");
        // Files and folders are drawn at the view's icon size: a folder as large as a file.
        const QSize size = ui->listView->iconSize();
        QAbstractItemModel *model = ui->listView->model();
        // Rows are read under the list view's rootIndex, the container it shows.
        for (int row = 0; row < model->rowCount(ui->listView->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, ui->listView->rootIndex());
            const TAVItem *item = TAVFileSystemModel::getInstance()->itemFromIndex(index);
            // Rows that are neither files nor folders, such as vaults at the root, are not held to
            // the icon size.
            if (item->GetClassID() != TAV_CLASS_FILE && item->GetClassID() != TAV_CLASS_FOLDER)
                continue;
            // actualSize returns at most the requested size, so an icon drawn smaller shows up as
            // a smaller width in the failure message.
            const QSize drawn = index.data(Qt::DecorationRole).value<QIcon>().actualSize(size);
            QVERIFY2(drawn == size, qPrintable(QString("%1 drawn at %2 px").arg(item->GetName()).arg(drawn.width())));
        }
    }
    QFETCH(QString, checked);
    // Exactly one mode is checked: the one named by the row.
    for (QAction *mode : {ui->actionDetails, ui->actionList, ui->actionThumbnail})
        QCOMPARE(mode->isChecked(), mode->objectName() == checked);
}

// List chosen at the root shows icons there; entering a folder through the
// history brings the list back.
void TestNavigation::backAndForwardBringTheChosenModeBack()
{
    Ui_MainWindowClass *ui = window->ui;
    TAVItemContainer *alpha = containerAt("Alpha");
    TAVItemContainer *letters = containerAt("Alpha/Letters");
    // Two entries are pushed and Letters is shown, so the history holds Alpha, then Alpha/Letters,
    // before the Home move.
    window->enterHistory(alpha);
    window->enterHistory(letters);
    window->updateView(letters);
    ui->actionMoveHome->trigger();
    ui->actionList->trigger();
    // At the root List is checked but icons are shown, as the root rows of viewModes also expect.
    QCOMPARE(ui->listView->viewMode(), QListView::IconMode);
    QVERIFY(ui->actionList->isChecked());

    ui->actionMoveBack->trigger(); // the parent of Letters
    QCOMPARE(TAVFileSystemModel::getInstance()->rootItem(), alpha);
    QCOMPARE(ui->tavViewStackedWidget->currentIndex(), 1);
    QCOMPARE(ui->listView->viewMode(), QListView::ListMode);
    QVERIFY(ui->actionList->isChecked());
    ui->actionMoveForward->trigger();
    QCOMPARE(TAVFileSystemModel::getInstance()->rootItem(), letters);
    QCOMPARE(ui->listView->viewMode(), QListView::ListMode);

    // Details is chosen while Letters is shown, and the two Back steps below then reach the root.
    ui->actionDetails->trigger();
    ui->actionMoveBack->trigger();
    ui->actionMoveBack->trigger(); // the root: icons, Details still chosen
    QCOMPARE(TAVFileSystemModel::getInstance()->rootItem(), TAVFileSystem::getInstance());
    QCOMPARE(ui->tavViewStackedWidget->currentIndex(), 1);
    QVERIFY(ui->actionDetails->isChecked());
    QVERIFY(ui->lblStatusText->text().isEmpty());
    // Entering A, going back and entering C keeps A.
    window->enterHistory(containerAt("Bravo"));
    // Alpha and Alpha/Letters stay ahead of the new entry instead of being cut off, and
    // historyIndex is 3, the list's length after the append.
    QCOMPARE(window->history, QStringList({"Alpha", "Alpha/Letters", "Bravo"}));
    QCOMPARE(window->historyIndex, 3);
}

// The history is reached without the mouse: the platform's Back and Forward
// keys, Alt+Home, Backspace in the vault's view, and the buttons by Tab.
void TestNavigation::keyboardAloneGoesBackForwardAndHome()
{
    Ui_MainWindowClass *ui = window->ui;
    // Key clicks and the focus chain need a shown, active window.
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TAVItemContainer *alpha = containerAt("Alpha");
    TAVItemContainer *letters = containerAt("Alpha/Letters");
    window->enterHistory(alpha);
    window->enterHistory(letters);
    window->updateView(letters);
    ui->actionDetails->trigger();
    ui->treeView->setFocus();
    // The model's rootItem is the container currently shown, read after each key.
    const auto shown = [] { return TAVFileSystemModel::getInstance()->rootItem(); };

    QTest::keyClick(ui->treeView, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(shown(), alpha);
    QTest::keyClick(ui->treeView, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(shown(), letters);
    // Backspace while the tree has focus goes from Letters to Alpha.
    QTest::keyClick(ui->treeView, Qt::Key_Backspace);
    QCOMPARE(shown(), alpha);
    QTest::keyClick(ui->treeView, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(shown(), TAVFileSystem::getInstance());

    // Backspace in the search field edits the text, nothing else.
    window->updateView(letters);
    ui->qSearchLed->setFocus();
    // Typing ab and then Backspace leaves a, so the field keeps the key.
    QTest::keyClicks(ui->qSearchLed, "ab");
    QTest::keyClick(ui->qSearchLed, Qt::Key_Backspace);
    QCOMPARE(ui->qSearchLed->text(), QString("a"));
    ui->qSearchLed->clear();

    // Every pane button is in the focus chain.
    QSet<QAction *> reached;
    QWidget *start = ui->qSearchLed;
    QWidget *at = start;
    // nextInFocusChain wraps around, so the walk ends once it is back at the search field, having
    // seen each widget in the chain. Only tool buttons that accept Tab focus count, recorded by
    // their default action.
    do {
        at = at->nextInFocusChain();
        if (auto *button = qobject_cast<QToolButton *>(at); button && (button->focusPolicy() & Qt::TabFocus))
            reached.insert(button->defaultAction());
    } while (at != start);
    // Each of the eight pane actions must have such a button; the failure message names the one
    // missing.
    for (QAction *action : {ui->actionMoveBack, ui->actionMoveForward, ui->actionMoveHome, ui->actionAdd_Files,
                            ui->actionNew_Folder, ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem})
        QVERIFY2(reached.contains(action), qPrintable(action->objectName()));
}

void TestNavigation::folderTreeFindsPathsExactly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    // Matching is exact. A different letter case fails, a file's path fails, and a name that
    // doesn't exist fails.
    QTest::newRow("a vault") << "Bravo" << true;
    QTest::newRow("a deep folder") << "Alpha/Letters/Old" << true;
    QTest::newRow("other letter case") << "Alpha/letters" << false;
    QTest::newRow("a file") << "Alpha/Photo.jpg" << false;
    QTest::newRow("nowhere") << "Alpha/None" << false;
}

void TestNavigation::folderTreeFindsPathsExactly()
{
    QFETCH(QString, path);
    QAbstractItemModel *tree = window->ui->dirView->model();
    QModelIndex found;
    // Each top-level row is searched in turn, stopping at the first valid result.
    for (int row = 0; row < tree->rowCount() && !found.isValid(); ++row)
        found = window->findDirViewItem(tree->index(row, 0), path);
    QTEST(found.isValid(), "found");
    // A hit must be the item with exactly the asked path, not a near match.
    if (found.isValid())
        QCOMPARE(TAVFileSystemTreeModel::getInstance()->itemFromIndex(found)->GetFullPath(), path);
}

void TestNavigation::folderTreeClickLoadsAnUnloadedVault()
{
    auto *bravo = qobject_cast<TAVVault *>(containerAt("Bravo"));
    // The index is cleared and the tree rebuilt before unloading, so any later search hit must
    // come from the load the click makes.
    TAVSearchIndex::getInstance()->clear();
    window->resetDirView();
    bravo->unload();
    QVERIFY(!bravo->isLoaded());
    QAbstractItemModel *tree = window->ui->dirView->model();
    QModelIndex at;
    for (int row = 0; row < tree->rowCount(); ++row)
        if (TAVFileSystemTreeModel::getInstance()->itemFromIndex(tree->index(row, 0)) == bravo)
            at = tree->index(row, 0);
    QVERIFY(at.isValid());
    // The click handler is called directly with Bravo's top-level index.
    window->on_dirView_clicked(at);
    QVERIFY(bravo->isLoaded());
    QCOMPARE(TAVFileSystemModel::getInstance()->rootItem(), static_cast<TAVItemContainer *>(bravo));
    // The index was built again over what the load made.
    QCOMPARE(TAVSearchIndex::getInstance()->searchItems("notes").size(), 1);
}

// With KV_SHOT_DIR set: the login page and the main page in each view mode.
void TestNavigation::screenshots()
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KV_SHOT_DIR"));
    // Without the variable the test skips, so normal runs write no files.
    if (shots.isEmpty())
        QSKIP("KV_SHOT_DIR not set");
    // A fixed size keeps the images alike between runs.
    window->resize(1024, 580);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Ui_MainWindowClass *ui = window->ui;
    window->updateView(containerAt("Alpha/Letters"));
    const struct { QAction *action; const char *name; } modes[] = {
        {ui->actionDetails, "details"}, {ui->actionList, "list"}, {ui->actionThumbnail, "icons"}};
    for (const auto &mode : modes) {
        mode.action->trigger();
        // The 200 ms waits let the event loop repaint before grab() copies the window.
        QTest::qWait(200);
        QVERIFY(window->grab().save(shots + "/shot-main-" + mode.name + ".png"));
    }
    // Home and then Lock give the root image and the login image.
    window->on_actionMoveHome_triggered();
    QTest::qWait(200);
    QVERIFY(window->grab().save(shots + "/shot-main-root.png"));
    window->on_actionLock_triggered();
    QTest::qWait(200);
    QVERIFY(window->grab().save(shots + "/shot-login.png"));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
