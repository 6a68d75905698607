// Drag and drop on the vault and local views, sent as synthetic drag-enter,
// drag-move and drop events to a real main window over real vaults.
#include "appstate.h"
#include "windowdrive.h"
#include "confirmfiledeletedialog.h"
#include "fixeddrivelocator.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "scratchfiles.h"
#include "screenshot.h"
#include "scriptedprompter.h"
#include "tavfile.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilesystemtreemodel.h"
#include "tavfolder.h"
#include "tavlistview.h"
#include "tavprogressdialog.h"
#include "tavsettings.h"
#include "tavstickmanager.h"
#include "tavtreeview.h"
#include "tavvault.h"
#include "tavview.h"
#include "usbstick.h"
#include "vaultfixture.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileSystemModel>
#include <QMimeData>
#include <QStackedWidget>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Builds deterministic, seed-dependent bytes so a test can tell which source a copy came from.
// Byte i is seed + 7·i + i/251, truncated to char; for seed 1 the first three bytes are 1, 8 and
// 15. The i/251 term adds one more every 251 bytes, so the run does not simply repeat every 256
// bytes, as 7·i alone would.
QByteArray pattern(int size, char seed)
{
    // Qt::Uninitialized skips the zero fill, since the loop below writes every byte anyway.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 + i / 251);
    return bytes;
}

// Creates every missing parent folder first. The && means the file is never written when mkpath
// fails, and the result is false either way.
bool putFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

// Every entry below a folder, hidden ones included, with sizes and dates.
QStringList snapshot(const QString &dir)
{
    // Each line holds the path, the size and the modification time in milliseconds, so a rewrite
    // with equal content still shows up as a change. Sorting makes two snapshots comparable
    // whatever order QDirIterator yields.
    QStringList lines;
    // Subdirectories makes the walk recursive; Hidden and System make files such as ".hidden"
    // count too.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        lines << info.filePath() + ' ' + QString::number(info.size()) + ' '
                + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    lines.sort();
    return lines;
}

// Every entry of a folder, hidden ones and folders included, by name.
QStringList listing(const QString &dir)
{
    // Lists one level only, names without paths, sorted by name, so it can be compared with a
    // literal QStringList.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// Collects the prompt texts in the order the prompter saw them. Tests compare the result with an
// exact list, so an extra or missing box fails the check.
QStringList texts(const ScriptedPrompter &prompter)
{
    QStringList seen;
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        seen << p.text;
    return seen;
}

// Returns a heap QMimeData that the caller owns; the tests wrap it in std::unique_ptr. The item
// payload is always set, and file URLs are added only when given, which reproduces a drag carrying
// both formats.
QMimeData *itemData(const QList<TAVItem *> &items, const QList<QUrl> &urls = {})
{
    auto *data = new QMimeData;
    TAVView::setItemPayload(data, items);
    if (!urls.isEmpty())
        data->setUrls(urls);
    return data;
}

QMimeData *urlData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Outcome of a simulated hover: whether the drag-enter was accepted, whether the following
// drag-move was accepted, and the drop action the move event proposed.
struct Over {
    bool entered = false;
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Sends a drag-enter and then a drag-move at the same point to the view's viewport, which is where
// item views take drag events. Shift adds Qt::ShiftModifier; fourCases expects MoveAction with
// Shift and CopyAction without. Both events offer copy and move, so the view picks which one to
// propose.
Over dragOver(QAbstractItemView *view, const QPoint &pos, const QMimeData *data, bool shift = false)
{
    const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QApplication::sendEvent(view->viewport(), &move);
    // The move event's dropAction is what the view would show on the cursor; it is only meaningful
    // when accepted is true.
    return {enter.isAccepted(), move.isAccepted(), move.dropAction()};
}

// The drop follows a drag-enter, as it always does: Qt hands the drop to the
// widget that took the enter. No drag-move: the drop is judged on its own.
Qt::DropAction drop(QAbstractItemView *view, const QPoint &pos, const QMimeData *data, bool shift = false)
{
    // Repeats the modifiers on the enter event, so the view's idea of copy or move at enter time
    // agrees with the drop.
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDropEvent event(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                     shift ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
    // A refused drop reports IgnoreAction whatever action the event still carries.
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

// A prompter that runs a hook when it answers the n-th box (counted from 1).
class HookedPrompter : public ScriptedPrompter
{
public:
    // One-based index of the box whose answer triggers the hook. Left at 0, the check never
    // matches once a box has been recorded.
    int at = 0;
    std::function<void()> hook;
    int choose(QMessageBox *box) override
    {
        // The base class answers first, so the prompt is already counted when the hook runs. With
        // at = 1, the hook therefore runs during the first box, before its answer returns to the
        // code that showed it.
        const int answer = ScriptedPrompter::choose(box);
        if (prompts.size() == at && hook)
            hook();
        return answer;
    }
};

// Answers the delete confirmation whenever it shows, and nothing else (the
// progress dialog may be modal above the window meanwhile).
class ConfirmAnswer : public QObject
{
public:
    // Starts polling at once, every 5 ms, for as long as the object lives. The object is meant to
    // be created just before the drop it watches.
    explicit ConfirmAnswer(const QStringList &buttons = {})
        : queue(buttons)
    {
        connect(&timer, &QTimer::timeout, this, &ConfirmAnswer::poll);
        timer.start(5);
    }
    // Button object names, consumed one per dialog shown; each later dialog gets "btnNo".
    QStringList queue; // object names; "btnNo" once it is empty
    // Runs while the dialog is still visible and before its button is clicked. Tests use it to
    // tick the check box or to inspect the disk at that moment.
    std::function<void()> before;
    // Number of confirmation dialogs answered. Tests compare it with the number of deletes that
    // should have been asked about.
    int shown = 0;
    QStringList titles;

private:
    // Scans every top-level widget and answers at most one visible ConfirmFileDeleteDialog per
    // tick, returning right after it. A hidden dialog is skipped, so one that is closing is not
    // counted twice.
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ConfirmFileDeleteDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            ++shown;
            titles << dialog->windowTitle();
            if (before)
                before();
            // clickButton is given an object name, not a label, so the lookup does not depend on
            // the button text.
            ModalAnswerer::clickButton(dialog, queue.isEmpty() ? QStringLiteral("btnNo") : queue.takeFirst());
            return;
        }
    }
    // Owned by the object, so polling stops when the ConfirmAnswer goes out of scope.
    QTimer timer;
};

// Replace question asked when a vault item meets a same-named item; replaceQuestion counts how
// often this exact text appears.
const QString kReplaceItem = QStringLiteral(
    "There is already an item with the same name in this location. Do you want to replace it?");

} // namespace

// Each test builds its own MainWindow over vaults from a VaultFixture. Questions go through the
// shared HookedPrompter, and delete confirmations through a ConfirmAnswer.
class TestDragDrop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Slots up to dragEnterFilters check payload encoding, cursors, path tests and drag-enter
    // filtering. The rest drive whole drops through the window.
    void payloadIsTheGoldenUtf16Text();
    void payloadOfAnotherProcessIsIgnored();
    void dragCursorFollowsTheUrlCount();
    void pathComponentsDecideInside_data();
    void pathComponentsDecideInside();
    void dragEnterFilters_data();
    void dragEnterFilters();

    void fourCases_data();
    void fourCases();
    void unforeseenFailureOfADropIsToldAsItself();
    void silentVaultDrops_data();
    void silentVaultDrops();
    void selfDropIsRefusedForEveryPath_data();
    void selfDropIsRefusedForEveryPath();
    void localSelfDropIsRefused_data();
    void localSelfDropIsRefused();
    void dragMoveNeverWrites();
    void replaceQuestion_data();
    void replaceQuestion();
    void mainBarRule_data();
    void mainBarRule();
    void cancelAfterKOfN();
    void moveConfirmation_data();
    void moveConfirmation();
    void moveIntoVaultRemovesOnlyStoredSources();
    void copyFailingMidwayKeepsEverySource();
    void lockClosedQuestionStopsTheCopy();
    void symlinkLoopIsSkipped();
    void movingTheShownFolderLeavesNoDanglingView();
    void movedTreeBetweenVaultsOfOtherKeys();
    void dragOutDecryptsIntoPrivateFolderWipedAtLock();
    void mouseStartsADragOnEveryView_data();
    void mouseStartsADragOnEveryView();
    void shiftDragToDiskRemovesOnlyWhatWasExtracted();
    void screenshotOfTheViews();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // The contents views show `shown`; the local views list `folder`.
    void show(MainWindow *window, TAVItemContainer *shown, const QString &folder, bool icons);
    QPoint rowOf(QAbstractItemView *view, TAVItem *item);
    QPoint emptyArea(QAbstractItemView *view);

    // Holds the plugged drive and every per-test work folder, and lives for the whole test case.
    QTemporaryDir dir;
    FixedDriveLocator drives;
    // Recreated in init, so the prompts and choices of one test never reach the next.
    std::unique_ptr<HookedPrompter> prompter;
    // Per-test scratch folder below dir; its files are removed when cleanup resets it.
    std::unique_ptr<QTemporaryDir> work;
};

// The window drive is rooted in the temporary folder. An empty drive path means plugging failed,
// and every later test would fail with it.
void TestDragDrop::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
}

// The "work-XXXXXX" template gets a unique suffix, so leftovers from an earlier run cannot
// collide. storeDoNotAsk(false) switches the delete confirmation back on, since moveConfirmation
// stores the opposite.
void TestDragDrop::init()
{
    prompter = std::make_unique<HookedPrompter>();
    work = std::make_unique<QTemporaryDir>(dir.filePath("work-XXXXXX"));
    QVERIFY(work->isValid());
    ConfirmFileDeleteDialog::storeDoNotAsk(false);
}

// The prompter goes first so no hook outlives its test. removeAll empties the file-system
// singleton, so vaults added through a fixture do not show up in the next test's views.
void TestDragDrop::cleanup()
{
    prompter.reset();
    work.reset();
    TAVFileSystem::getInstance()->removeAll();
}

// Marks the window unlocked before showing the main page. The 1200×800 size leaves free space
// below the few rows each test adds, which emptyArea relies on.
std::unique_ptr<MainWindow> TestDragDrop::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->unlocked = true;
    window->showMainPage();
    window->resize(1200, 800);
    window->show();
    return window;
}

// The details or thumbnail action picks the vault contents view. The local list shares the tree's
// LocalFileSystemModel, so both views show the same folder. processEvents lets layout finish, so
// visualRect gives real positions afterwards.
void TestDragDrop::show(MainWindow *window, TAVItemContainer *shown, const QString &folder, bool icons)
{
    window->updateView(shown);
    if (icons)
        window->on_actionThumbnail_triggered();
    else
        window->on_actionDetails_triggered();
    auto *local = qobject_cast<LocalFileSystemModel *>(window->ui->fsTreeView->model());
    QVERIFY(local);
    local->setRootPath(folder);
    // The local icon view takes the same listing.
    if (window->ui->fsListView->model() != local)
        window->ui->fsListView->setModel(local);
    window->ui->fsListView->setViewMode(QListView::IconMode);
    // The local stack shows the icon list or the detail tree to match the vault side, so one flag
    // switches both sides.
    window->ui->computerViewStackedWidget->setCurrentWidget(icons ? static_cast<QWidget *>(window->ui->fsListView)
                                                                   : window->ui->fsTreeView);
    QApplication::processEvents();
}

// Looks only at the direct children of the view's root index, and maps each index back through the
// TAVFileSystemModel singleton. It returns the centre of the row showing item, or (-1,-1) when no
// such row exists; tests reject that with at.x() >= 0.
QPoint TestDragDrop::rowOf(QAbstractItemView *view, TAVItem *item)
{
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (TAVFileSystemModel::getInstance()->itemFromIndex(index) == item)
            return view->visualRect(index).center();
    }
    return QPoint(-1, -1);
}

// Picks the bottom-right corner, 5 px inside the viewport. If an item covers that point it returns
// (-1,-1), so a drop meant for the shown container never lands on a row.
QPoint TestDragDrop::emptyArea(QAbstractItemView *view)
{
    const QPoint corner(view->viewport()->width() - 5, view->viewport()->height() - 5);
    return view->indexAt(corner).isValid() ? QPoint(-1, -1) : corner;
}

// The payload must match byte for byte, including the byte-order mark, so the encoding of the
// format is fixed by this test.
void TestDragDrop::payloadIsTheGoldenUtf16Text()
{
    VaultFixture fixture;
    TAVVault *docs = fixture.addVault("Docs");
    TAVFile *a = fixture.addFile(docs, "a.txt", "a");
    TAVFolder *b = fixture.addFolder(docs, "b");
    QMimeData data;
    TAVView::setItemPayload(&data, {a, b});
    // Byte-order mark, then "Docs/a.txt|Docs/b" in UTF-16 little-endian (x86).
    const QByteArray golden = QByteArray::fromHex("fffe"
                                                  "44006f00630073002f00610"
                                                  "02e00740078007400"
                                                  "7c00"
                                                  "44006f00630073002f006200");
    // Compares the raw format bytes, not a decoded string, so a change of encoding or separator
    // fails here.
    QCOMPARE(data.data("application/x-tavitem"), golden);
    // Decoding the same payload gives back the two vault-relative paths in drag order.
    QCOMPARE(TAVView::itemPaths(&data), QStringList({"Docs/a.txt", "Docs/b"}));
    // Nothing but the paths travels in that format.
    QVERIFY(!data.data("application/x-tavitem").contains(TAVView::processIdentity()));
}

// A payload from another process must not be read as items of this window's vaults. The drop has
// to fall back to the file URLs carried beside it.
void TestDragDrop::payloadOfAnotherProcessIsIgnored()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    fixture.addFile(vault, "a.txt", "vault a");
    TAVFolder *target = fixture.addFolder(vault, "Target");
    const QString plain = work->filePath("src/a.txt");
    QVERIFY(putFile(plain, "from the disk"));
    show(window.get(), vault, work->path(), false);

    // Another copy's item payload beside its file URLs: the URLs are used.
    QMimeData data;
    data.setData("application/x-tavitem", TAVView::encodeItemPaths({"Alpha/a.txt"}));
    // An origin that names another process makes hasOwnItems false, even though the item format is
    // present.
    data.setData(TAVView::kOriginMimeType, "1 another-process");
    data.setUrls({QUrl::fromLocalFile(plain)});
    QVERIFY(!TAVView::hasOwnItems(&data));
    TAVTreeView *view = window->ui->treeView;
    const QPoint at = rowOf(view, target);
    // Only the move is checked here; the drop is judged by its effect on Target.
    QVERIFY(dragOver(view, at, &data).accepted);
    drop(view, at, &data);
    // The new file carries the disk bytes, not "vault a", which proves the URL was used rather
    // than the item path.
    auto *added = qobject_cast<TAVFile *>(target->getItem("a.txt"));
    QVERIFY(added);
    QCOMPARE(fixture.plain(added), QByteArray("from the disk"));

    // Without URLs there is nothing to use.
    QMimeData bare;
    // Same foreign payload with no URLs: the view must refuse the enter itself.
    bare.setData("application/x-tavitem", TAVView::encodeItemPaths({"Alpha/a.txt"}));
    QVERIFY(!dragOver(view, at, &bare).entered);
}

// One QDrag per case. The hot spot is checked as width - 20 on x and 0 on y; a 24-pixel-wide
// image, for instance, gives (4, 0).
void TestDragDrop::dragCursorFollowsTheUrlCount()
{
    auto window = makeWindow(); // its resources hold the pixmaps
    for (bool many : {false, true}) {
        QDrag drag(window.get());
        TAVView::setDragAndDropCursor(&drag, many);
        const QImage expected(many ? ":/res/files_24.png" : ":/res/file_24.png");
        QVERIFY(!expected.isNull());
        // Converts to the reference image's format first, so only pixel content is compared.
        QCOMPARE(drag.pixmap().toImage().convertToFormat(expected.format()), expected);
        QCOMPARE(drag.hotSpot(), QPoint(expected.width() - 20, 0));
    }
}

// Paths are compared component by component, not by string prefix. "/a/Documents" is not inside
// "/a/Doc", while "/x" is inside "/".
void TestDragDrop::pathComponentsDecideInside_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("itself") << "/a/Doc" << "/a/Doc" << true;
    QTest::newRow("below") << "/a/Doc/x/y" << "/a/Doc" << true;
    QTest::newRow("sibling sharing a prefix") << "/a/Documents" << "/a/Doc" << false;
    QTest::newRow("parent") << "/a" << "/a/Doc" << false;
    QTest::newRow("trailing separator") << "/a/Doc/x" << "/a/Doc/" << true;
    QTest::newRow("the root holds everything") << "/x" << "/" << true;
    // The same rule holds for vault-relative paths without a leading slash.
    QTest::newRow("vault paths") << "Alpha/Docs" << "Alpha/Doc" << false;
}

void TestDragDrop::pathComponentsDecideInside()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QCOMPARE(TAVView::isSameOrInside(path, folder), inside);
}

// Expected acceptance of a lone drag-enter. The vault tree accepts a file URL even with a host,
// but refuses when an http URL comes first, unless its own items come too. The local folder tree
// refuses a file URL with a host.
void TestDragDrop::dragEnterFilters_data()
{
    QTest::addColumn<bool>("localTree");
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<bool>("ownItems");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("vault view, file url") << false << QByteArray("file:///tmp/a\r\n") << false << true;
    QTest::newRow("vault view, file url with a host") << false << QByteArray("file://host/a\r\n") << false << true;
    QTest::newRow("vault view, http first") << false << QByteArray("http://x/a\r\nfile:///b\r\n") << false << false;
    QTest::newRow("vault view, http and own items") << false << QByteArray("http://x/a\r\n") << true << true;
    QTest::newRow("local tree, file url") << true << QByteArray("file:///tmp/a\r\n") << false << true;
    QTest::newRow("local tree, file url with a host") << true << QByteArray("file://host/a\r\n") << false << false;
    QTest::newRow("local tree, own items") << true << QByteArray() << true << true;
}

// Sends only a drag-enter at (5,5) with CopyAction, so the verdict comes from the mime data alone,
// not from what lies under the cursor.
void TestDragDrop::dragEnterFilters()
{
    QFETCH(bool, localTree);
    QFETCH(QByteArray, uriList);
    QFETCH(bool, ownItems);
    QFETCH(bool, accepted);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *file = fixture.addFile(vault, "a.txt", "a");
    QMimeData data;
    if (!uriList.isEmpty())
        data.setData("text/uri-list", uriList);
    if (ownItems)
        TAVView::setItemPayload(&data, {file});
    QAbstractItemView *view = localTree ? static_cast<QAbstractItemView *>(window->ui->fsDirView)
                                        : window->ui->treeView;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
}

// Eight drop rows for each view style: cases 1 and 2 drop on the vault view, 3 and 4 on the local
// view. Odd cases drag vault items, even cases a disk file. Each row runs once as a copy and once
// as a move.
void TestDragDrop::fourCases_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addColumn<int>("dropCase");
    QTest::addColumn<bool>("move");
    for (bool icons : {false, true})
        for (int dropCase = 1; dropCase <= 4; ++dropCase)
            for (bool move : {false, true})
                QTest::addRow("%s, case %d, %s", icons ? "list view" : "tree view", dropCase,
                              move ? "move" : "copy")
                    << icons << dropCase << move;
}

void TestDragDrop::fourCases()
{
    QFETCH(bool, icons);
    QFETCH(int, dropCase);
    QFETCH(bool, move);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    // Different sizes and seeds, so a copy taken from the wrong source cannot pass. The vault file
    // is the larger one.
    const QByteArray vaultBytes = pattern(70000, 1), diskBytes = pattern(5000, 2);
    TAVFile *file = fixture.addFile(vault, "a.txt", vaultBytes);
    TAVFolder *target = fixture.addFolder(vault, "Target");
    const QString source = work->filePath("src/local.txt");
    const QString dst = work->filePath("dst");
    QVERIFY(putFile(source, diskBytes));
    QVERIFY(QDir().mkpath(dst));
    show(window.get(), vault, dst, icons);

    const bool vaultSide = dropCase <= 2;
    // Vault cases aim at the Target row; disk cases aim at the local view's empty area, meaning
    // the shown dst folder.
    QAbstractItemView *view = vaultSide
        ? (icons ? static_cast<QAbstractItemView *>(window->ui->listView) : window->ui->treeView)
        : (icons ? static_cast<QAbstractItemView *>(window->ui->fsListView) : window->ui->fsTreeView);
    const QPoint at = vaultSide ? rowOf(view, target) : emptyArea(view);
    QVERIFY(at.x() >= 0);
    // Case 1 drags a vault item, case 2 a disk URL, case 3 a vault item and case 4 a disk URL.
    std::unique_ptr<QMimeData> data(dropCase % 2 == 1 ? itemData({file}) : urlData({source}));

    // Hovering must already offer Move with Shift and Copy without, before anything is dropped.
    const Over over = dragOver(view, at, data.get(), move);
    QVERIFY(over.entered);
    QVERIFY(over.accepted);
    QCOMPARE(over.action, move ? Qt::MoveAction : Qt::CopyAction);

    // Allows the originals to be removed the first time removal is confirmed.
    ConfirmAnswer confirm({"btnYes"}); // the originals may go
    drop(view, at, data.get(), move);
    // A move asks once before removing its originals, except case 1: a move inside the vault
    // removes its source without the confirmation. A copy never asks.
    QCOMPARE(confirm.shown, move && dropCase != 1 ? 1 : 0);
    // busy must be false again, so a drop that left the window stuck in its job state fails.
    QVERIFY(!window->busy);
    // No prompter box may appear in any of the sixteen rows.
    QCOMPARE(texts(*prompter), QStringList());

    switch (dropCase) {
    case 1: {
        auto *copy = qobject_cast<TAVFile *>(target->getItem("a.txt"));
        QVERIFY(copy);
        QCOMPARE(fixture.plain(copy), vaultBytes);
        // A moved vault file leaves the vault root; a copied one stays.
        QCOMPARE(vault->getItem("a.txt") != nullptr, !move);
        break;
    }
    case 2: {
        auto *added = qobject_cast<TAVFile *>(target->getItem("local.txt"));
        QVERIFY(added);
        QCOMPARE(fixture.plain(added), diskBytes);
        // The disk source exists after a copy and is gone after a move.
        QCOMPARE(QFileInfo::exists(source), !move);
        break;
    }
    case 3:
        QCOMPARE(fileBytes(dst + "/a.txt"), vaultBytes);
        QCOMPARE(vault->getItem("a.txt") != nullptr, !move);
        break;
    case 4:
        QCOMPARE(fileBytes(dst + "/local.txt"), diskBytes);
        QCOMPARE(QFileInfo::exists(source), !move);
        break;
    }
}

// A failure no step of the add foresaw is told as itself, with the file it
// stopped at, never as a full disk.
void TestDragDrop::unforeseenFailureOfADropIsToldAsItself()
{
    // The free-space query is replaced by one that throws, an error no step of the add expects.
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    show(window.get(), vault, work->path(), false);
    const QString source = work->filePath("letter.txt");
    QVERIFY(putFile(source, "dear reader"));
    // The lambda has the call signature the window stores, and throws instead of returning a size.
    window->freeDiskSpace = [](const QString &) -> quint64 { throw std::runtime_error("the disk went away"); };
    std::unique_ptr<QMimeData> data(urlData({source}));
    drop(window->ui->treeView, emptyArea(window->ui->treeView), data.get(), false);
    // Cleared before the checks, so no later step of this test reaches the throwing function.
    window->freeDiskSpace = nullptr;
    // The message names the native form of the source path and the exception text, with nothing
    // about disk space.
    QCOMPARE(texts(*prompter),
             QStringList{QString("%1 could not be added: the disk went away").arg(QDir::toNativeSeparators(source))});
    // The failed add leaves the vault empty.
    QCOMPARE(vault->getItemCount(), 0);
}

// Four drops onto the place the items already are. Each must change nothing and ask nothing.
void TestDragDrop::silentVaultDrops_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the shown container's empty area") << "empty";
    QTest::newRow("a file row means the shown container") << "file";
    QTest::newRow("the folder the item is in") << "own folder";
    QTest::newRow("the dragged folder itself") << "itself";
}

// A drop on a file row means the shown container. Dropping inner.txt there, or on its own folder,
// or dropping Docs on itself, is therefore a drop onto where the item already lives.
void TestDragDrop::silentVaultDrops()
{
    QFETCH(QString, where);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *other = fixture.addFile(vault, "other.txt", "o");
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    TAVFile *inner = fixture.addFile(docs, "inner.txt", "i");
    show(window.get(), vault, work->path(), false);
    TAVTreeView *view = window->ui->treeView;
    // Textual tree of the vault, used to prove the drops below leave it unchanged.
    const QStringList before = VaultFixture::describe(vault);

    QPoint at;
    std::unique_ptr<QMimeData> data;
    if (where == "empty") {
        at = emptyArea(view);
        data.reset(itemData({inner}));
    } else if (where == "file") {
        at = rowOf(view, other);
        data.reset(itemData({inner}));
    } else if (where == "own folder") {
        at = rowOf(view, docs);
        data.reset(itemData({inner}));
    } else {
        at = rowOf(view, docs);
        data.reset(itemData({docs}));
    }
    QVERIFY(at.x() >= 0);
    // Tried as a copy and as a move; the same rule must hold for both.
    for (bool shift : {false, true}) {
        // The cursor tells the truth: what the drop would skip is refused.
        QVERIFY(!dragOver(view, at, data.get(), shift).accepted);
        drop(view, at, data.get(), shift);
        QCOMPARE(VaultFixture::describe(vault), before);
        QCOMPARE(texts(*prompter), QStringList());
    }
}

void TestDragDrop::selfDropIsRefusedForEveryPath_data()
{
    QTest::addColumn<bool>("icons");
    QTest::newRow("tree view") << false;
    QTest::newRow("list view") << true;
}

// The view shows Documents, so Sub is a row and Doc is dragged in from outside the shown
// container.
void TestDragDrop::selfDropIsRefusedForEveryPath()
{
    QFETCH(bool, icons);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *doc = fixture.addFolder(vault, "Doc");
    TAVFolder *documents = fixture.addFolder(vault, "Documents");
    TAVFolder *loose = fixture.addFolder(vault, "Loose");
    fixture.addFile(doc, "d.txt", "d");
    TAVFolder *sub = fixture.addFolder(documents, "Sub");
    show(window.get(), documents, work->path(), icons);
    QAbstractItemView *view = icons ? static_cast<QAbstractItemView *>(window->ui->listView)
                                    : window->ui->treeView;

    // Doc dropped onto Sub below its sibling Documents: only a shared prefix.
    {
        // Doc onto Sub succeeds because Sub is below Documents, which only shares the prefix
        // "Doc".
        std::unique_ptr<QMimeData> data(itemData({doc}));
        const QPoint at = rowOf(view, sub);
        QVERIFY(dragOver(view, at, data.get()).accepted);
        drop(view, at, data.get());
        QVERIFY(sub->getItem("Doc"));
        QCOMPARE(texts(*prompter), QStringList());
    }
    // Loose and Documents dropped onto Sub, which lies inside the second
    // dragged path: refused while dragging, and the drop copies nothing.
    const QStringList before = VaultFixture::describe(vault);
    // Only the second dragged path contains the target, yet the whole drop is refused and Loose is
    // not copied either.
    std::unique_ptr<QMimeData> data(itemData({loose, documents}));
    const QPoint at = rowOf(view, sub);
    for (bool shift : {false, true})
        QVERIFY(!dragOver(view, at, data.get(), shift).accepted);
    // Dropped as a move; the refusal names the offending path and the target in one box.
    drop(view, at, data.get(), true);
    QCOMPARE(VaultFixture::describe(vault), before);
    QCOMPARE(texts(*prompter), QStringList({"Can not move 'Alpha/Documents' to 'Alpha/Documents/Sub'!"}));
}

// Each of the three local views gets four targets, twelve rows in all. An empty target means the
// work folder itself, which already holds x.txt. Only the sibling "Documents" is acceptable.
void TestDragDrop::localSelfDropIsRefused_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("target"); // relative to the work folder
    QTest::addColumn<bool>("accepted");
    for (const char *view : {"fsTreeView", "fsListView", "fsDirView"}) {
        QTest::addRow("%s: into the second dragged folder", view) << view << "D" << false;
        QTest::addRow("%s: below the second dragged folder", view) << view << "D/sub" << false;
        QTest::addRow("%s: the folder the file is in", view) << view << "" << false;
        QTest::addRow("%s: a sibling sharing the prefix", view) << view << "Documents" << true;
    }
}

// Drags x.txt and the folder D from the work folder, always as a move (Shift).
void TestDragDrop::localSelfDropIsRefused()
{
    QFETCH(QString, view);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    auto window = makeWindow();
    const QString base = work->path();
    QVERIFY(putFile(base + "/x.txt", "x"));
    QVERIFY(putFile(base + "/D/sub/s.txt", "s"));
    QVERIFY(QDir().mkpath(base + "/Documents"));
    std::unique_ptr<QMimeData> data(urlData({base + "/x.txt", base + "/D"}));
    // The folder the drop aims at: the work folder when target is empty, else a subfolder of it.
    const QString folder = target.isEmpty() ? base : base + "/" + target;

    QAbstractItemView *v = nullptr;
    QPoint at;
    // The folder tree is aimed at the target folder's own row, since it has no empty area that
    // means "this folder".
    if (view == "fsDirView") {
        auto *tree = window->ui->fsDirView;
        auto *files = qobject_cast<QFileSystemModel *>(tree->model());
        QVERIFY(files);
        const QModelIndex index = files->index(folder);
        QVERIFY(index.isValid());
        tree->scrollTo(index);
        tree->setCurrentIndex(index);
        // The file-system model fills in the background.
        QTRY_VERIFY(tree->visualRect(index).isValid() && tree->indexAt(tree->visualRect(index).center()) == index);
        v = tree;
        at = tree->visualRect(index).center();
    } else {
        // List and detail views instead show the target folder and aim at its empty area.
        show(window.get(), TAVFileSystem::getInstance(), folder, view == "fsListView");
        v = view == "fsListView" ? static_cast<QAbstractItemView *>(window->ui->fsListView) : window->ui->fsTreeView;
        at = emptyArea(v);
    }
    QVERIFY(at.x() >= 0);
    const QStringList before = snapshot(base);
    QCOMPARE(dragOver(v, at, data.get(), true).accepted, accepted);
    // An accepted hover ends the row here; the copy itself is covered by the four cases.
    if (accepted)
        return; // the copy itself is the four cases' business
    // An empty queue would answer "btnNo", but shown must stay 0: a refused drop never reaches the
    // delete question.
    ConfirmAnswer confirm;
    drop(v, at, data.get(), true);
    QCOMPARE(confirm.shown, 0);
    QCOMPARE(snapshot(base), before);
}

// Hovering vault items and disk URLs over both local views must not create, change or touch any
// file. The snapshot includes sizes and times.
void TestDragDrop::dragMoveNeverWrites()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *file = fixture.addFile(vault, "a.txt", "a");
    const QString base = work->path();
    QVERIFY(putFile(base + "/src/x.txt", "x"));
    QVERIFY(QDir().mkpath(base + "/dst"));
    show(window.get(), vault, base + "/dst", false);
    const QStringList before = snapshot(base);
    std::unique_ptr<QMimeData> items(itemData({file}));
    std::unique_ptr<QMimeData> urls(urlData({base + "/src/x.txt"}));
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(window->ui->fsTreeView),
                                    static_cast<QAbstractItemView *>(window->ui->fsListView)})
        for (const QMimeData *data : {items.get(), urls.get()})
            QVERIFY(dragOver(view, emptyArea(view), data).accepted);
    QCOMPARE(snapshot(base), before);
}

// Two clashes are dropped, a.txt and B.TXT. The row names pair answer 0 with Yes, 1 with Yes to
// All, 2 with No and -1 with a box closed by the lock. questions is how many replace boxes appear,
// and replaced names the items whose new content wins.
void TestDragDrop::replaceQuestion_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("replaced"); // of "a.txt", "b.txt"
    QTest::newRow("Yes, Yes") << QList<int>{0, 0} << 2 << QStringList{"a.txt", "b.txt"};
    QTest::newRow("Yes to All silences it") << QList<int>{1} << 1 << QStringList{"a.txt", "b.txt"};
    QTest::newRow("No keeps the old item and goes on") << QList<int>{2, 0} << 2 << QStringList{"b.txt"};
    QTest::newRow("closed by the lock keeps it and stops") << QList<int>{-1} << 1 << QStringList{};
}

void TestDragDrop::replaceQuestion()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, replaced);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *from = fixture.addFolder(vault, "From");
    TAVFolder *to = fixture.addFolder(vault, "To");
    TAVFile *a = fixture.addFile(from, "a.txt", "new a");
    TAVFile *b = fixture.addFile(from, "b.txt", "new b");
    fixture.addFile(to, "a.txt", "old a");
    // Differs from b.txt only in case; rows that expect two questions show that the clash is found
    // regardless of case.
    fixture.addFile(to, "B.TXT", "old b");
    show(window.get(), vault, work->path(), false);
    prompter->choices = answers;
    std::unique_ptr<QMimeData> data(itemData({a, b}));
    const QPoint at = rowOf(window->ui->treeView, to);
    QVERIFY(dragOver(window->ui->treeView, at, data.get()).accepted);
    drop(window->ui->treeView, at, data.get());
    QStringList expectedTexts;
    for (int i = 0; i < questions; ++i)
        expectedTexts << kReplaceItem;
    QCOMPARE(texts(*prompter), expectedTexts);
    for (const char *name : {"a.txt", "b.txt"}) {
        auto *now = qobject_cast<TAVFile *>(to->getItem(name));
        QVERIFY(now);
        // Replaced items read "new " plus their first letter, kept ones "old "; "a.txt" replaced
        // gives "new a".
        const QByteArray expected = (replaced.contains(name) ? "new " : "old ") + QByteArray(name).left(1);
        QCOMPARE(fixture.plain(now), expected);
    }
}

// For each of cases 2, 3 and 4, nine rows in all: one file keeps the main progress bar hidden,
// while a folder or two files show it.
void TestDragDrop::mainBarRule_data()
{
    QTest::addColumn<int>("dropCase");
    QTest::addColumn<QStringList>("dragged"); // "f" a file, "d" a folder
    QTest::addColumn<bool>("visible");
    for (int dropCase : {2, 3, 4}) {
        QTest::addRow("case %d, one file", dropCase) << dropCase << QStringList{"f"} << false;
        QTest::addRow("case %d, one folder", dropCase) << dropCase << QStringList{"d"} << true;
        QTest::addRow("case %d, two files", dropCase) << dropCase << QStringList{"f", "g"} << true;
    }
}

// Builds the same named items both in the vault and under src, so any case can drag either kind
// with the same names.
void TestDragDrop::mainBarRule()
{
    QFETCH(int, dropCase);
    QFETCH(QStringList, dragged);
    QFETCH(bool, visible);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *target = fixture.addFolder(vault, "Target");
    const QString base = work->path();
    QVERIFY(QDir().mkpath(base + "/dst"));
    QList<TAVItem *> items;
    QStringList paths;
    for (const QString &kind : dragged) {
        if (kind == "d") {
            TAVFolder *folder = fixture.addFolder(vault, "d");
            fixture.addFile(folder, "in.txt", "in");
            items << folder;
            QVERIFY(putFile(base + "/src/d/in.txt", "in"));
        } else {
            items << fixture.addFile(vault, kind + ".txt", kind.toLatin1());
            QVERIFY(putFile(base + "/src/" + kind + ".txt", kind.toLatin1()));
        }
        // URL paths name "src/d" for the folder, or the file name; case 2 and case 4 drop these.
        paths << base + "/src/" + (kind == "d" ? QString("d") : kind + ".txt");
    }
    show(window.get(), vault, base + "/dst", false);
    // The rule is read while the job runs: at the first question of a
    // replace, which an existing entry brings up.
    bool seen = false;
    bool wasVisible = false;
    // The hook runs at the first question. The clash set up below guarantees that question appears
    // while the job is still running.
    prompter->at = 1;
    prompter->choices = {0};
    prompter->hook = [&] {
        seen = true;
        wasVisible = window->progressDialog->isMainProgressVisible();
    };
    // Case 3 drags vault items to the disk; cases 2 and 4 drag the disk paths.
    std::unique_ptr<QMimeData> data(dropCase == 3 ? itemData(items) : urlData(paths));
    // The clash goes where the drop lands: inside Target for case 2, inside dst for cases 3 and 4.
    if (dropCase == 2) {
        if (dragged.first() == "d")
            fixture.addFile(fixture.addFolder(target, "d"), "in.txt", "old");
        else
            fixture.addFile(target, dragged.first() + ".txt", "old");
        drop(window->ui->treeView, rowOf(window->ui->treeView, target), data.get());
    } else {
        QVERIFY(putFile(base + "/dst/" + (dragged.first() == "d" ? QString("d/in.txt") : dragged.first() + ".txt"), "old"));
        drop(window->ui->fsTreeView, emptyArea(window->ui->fsTreeView), data.get());
    }
    // Without the question the visibility was never sampled, so a row that did not ask fails here.
    QVERIFY(seen);
    QCOMPARE(wasVisible, visible);
}

// Moves four files to dst, where f2 already exists, so the replace question comes up while f2 is
// handled.
void TestDragDrop::cancelAfterKOfN()
{
    // Four files copied onto the disk; the user cancels while the second is
    // handled (at its replace question): it completes, the rest are not copied.
    auto window = makeWindow();
    const QString base = work->path();
    QStringList paths;
    for (int i = 1; i <= 4; ++i) {
        paths << base + QString("/src/f%1.txt").arg(i);
        QVERIFY(putFile(paths.last(), QByteArray::number(i)));
    }
    // The only clash; it puts the question, and so the cancel, at the second file.
    QVERIFY(putFile(base + "/dst/f2.txt", "old"));
    show(window.get(), TAVFileSystem::getInstance(), base + "/dst", false);
    prompter->choices = {0};
    prompter->at = 1;
    // Cancelling inside the hook happens while the first box is still answering, before the job
    // reaches f3.
    prompter->hook = [&] { window->progressDialog->cancel(); };
    std::unique_ptr<QMimeData> data(urlData(paths));
    ConfirmAnswer confirm({"btnYes"});
    drop(window->ui->fsTreeView, emptyArea(window->ui->fsTreeView), data.get(), true);
    // One confirmation, for removing the single file moved before the cancel.
    QCOMPARE(confirm.shown, 1);
    QCOMPARE(listing(base + "/dst"), QStringList({"f1.txt", "f2.txt"}));
    // f2 holds the new content, so the file that was being handled when the cancel came was
    // completed.
    QCOMPARE(fileBytes(base + "/dst/f2.txt"), QByteArray("2"));
    // The first was moved; the cancelled one and those never reached stay.
    QCOMPARE(listing(base + "/src"), QStringList({"f2.txt", "f3.txt", "f4.txt"}));
    QVERIFY(!window->busy);
}

// Cases 2, 3 and 4 each get the four answers, twelve rows. removed says whether the source is gone
// after the move.
void TestDragDrop::moveConfirmation_data()
{
    QTest::addColumn<int>("dropCase");
    QTest::addColumn<QString>("answer"); // "yes", "yes, ticked", "no", "never ask" (stored before)
    QTest::addColumn<bool>("removed");
    for (int dropCase : {2, 3, 4}) {
        QTest::addRow("case %d, Yes", dropCase) << dropCase << "yes" << true;
        QTest::addRow("case %d, Yes with the box ticked", dropCase) << dropCase << "yes, ticked" << true;
        QTest::addRow("case %d, No", dropCase) << dropCase << "no" << false;
        QTest::addRow("case %d, told never to ask", dropCase) << dropCase << "never ask" << true;
    }
}

void TestDragDrop::moveConfirmation()
{
    QFETCH(int, dropCase);
    QFETCH(QString, answer);
    QFETCH(bool, removed);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *target = fixture.addFolder(vault, "Target");
    TAVFile *file = fixture.addFile(vault, "a.txt", "vault");
    const QString base = work->path();
    QVERIFY(putFile(base + "/src/a.txt", "disk"));
    QVERIFY(QDir().mkpath(base + "/dst"));
    show(window.get(), vault, base + "/dst", false);
    // Stores "never ask" up front; the call must return 0 for the row to be meaningful.
    if (answer == "never ask")
        QCOMPARE(ConfirmFileDeleteDialog::storeDoNotAsk(true), 0);
    // Both yes variants press Yes, the rest press No. The never-ask row expects no dialog at all.
    ConfirmAnswer confirm({answer.startsWith("yes") ? "btnYes" : "btnNo"});
    // Sets the "don't ask again" box before the button is clicked. It is ticked only for "yes,
    // ticked", so the other rows prove that an unticked Yes does not switch the question off.
    confirm.before = [answer] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<ConfirmFileDeleteDialog *>(widget))
                dialog->findChild<QCheckBox *>("chkDoNotAsk")->setChecked(answer == "yes, ticked");
    };
    std::unique_ptr<QMimeData> data(dropCase == 3 ? itemData({file}) : urlData({base + "/src/a.txt"}));
    if (dropCase == 2)
        drop(window->ui->treeView, rowOf(window->ui->treeView, target), data.get(), true);
    else
        drop(window->ui->fsTreeView, emptyArea(window->ui->fsTreeView), data.get(), true);
    // With the question switched off in advance, nothing is shown and the move goes ahead.
    QCOMPARE(confirm.shown, answer == "never ask" ? 0 : 1);
    if (answer != "never ask")
        QCOMPARE(confirm.titles.value(0), QString::fromUtf8("Kolvane\u2122 vave - Confirm file delete"));
    // Only a ticked box (or the earlier choice) stops the question for good.
    QCOMPARE(ConfirmFileDeleteDialog::isSwitchedOff(), answer == "yes, ticked" || answer == "never ask");
    // Case 3 writes the vault file to dst whatever the answer; only its removal from the vault
    // depends on it.
    if (dropCase == 3) {
        QCOMPARE(fileBytes(base + "/dst/a.txt"), QByteArray("vault"));
        QCOMPARE(vault->getItem("a.txt") == nullptr, removed);
    } else {
        // The copy exists in every row: in Target for case 2, in dst for case 4.
        QVERIFY(dropCase == 2 ? target->getItem("a.txt") != nullptr : QFileInfo::exists(base + "/dst/a.txt"));
        QCOMPARE(QFileInfo::exists(base + "/src/a.txt"), !removed);
    }
}

// Drops a.txt, b.txt and a folder onto Target, which already holds a.txt, as a move. Refusing the
// replace keeps a.txt on disk, and the folder's hidden file, which is not stored, keeps it on disk
// too.
void TestDragDrop::moveIntoVaultRemovesOnlyStoredSources()
{
    // Three files moved into a vault folder: the first is refused (" No " to
    // its replace question), the others are stored. Only those go, and only
    // once the index on the disk lists them.
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *target = fixture.addFolder(vault, "Target");
    fixture.addFile(target, "a.txt", "old a");
    // Saved first, so the index on the disk exists before the drop adds to it.
    QVERIFY(vault->save() == 0);
    const QString base = work->path();
    QStringList paths;
    for (const char *name : {"a.txt", "b.txt"})
        paths << base + "/src/" + name;
    paths << base + "/src/folder";
    QVERIFY(putFile(paths.at(0), "new a"));
    QVERIFY(putFile(paths.at(1), "new b"));
    QVERIFY(putFile(base + "/src/folder/c.txt", "c"));
    // The dot-file is not stored in the vault, so the folder cannot be removed as a whole.
    QVERIFY(putFile(base + "/src/folder/.hidden", "not stored"));
    show(window.get(), vault, base, false);
    // Answer 2 refuses the first replace question, the one for a.txt.
    prompter->choices = {2}; // " No " to replacing a.txt
    bool listedBeforeAsking = false;
    ConfirmAnswer confirm({"btnYes"});
    // Reloads the vault from disk into a second TAVVault while the delete confirmation is open.
    // This proves the new entries are already saved before any source is offered for deletion.
    confirm.before = [&] {
        // Asked after the save: the index on the disk already lists them.
        TAVVault check(nullptr, "Alpha", vault->getFullPhysicalVaultPath(), vault->getCipher(), vault->getKey());
        QCOMPARE(check.load(), 0);
        auto *listed = qobject_cast<TAVItemContainer *>(check.getItem("Target"));
        const bool listsThem = listed && listed->getItem("b.txt") && listed->getItem("folder");
        // Frees the check vault's items before leaving the lambda, since the check object only
        // lives inside it.
        check.removeAll();
        QVERIFY(listsThem);
        listedBeforeAsking = listsThem;
    };
    std::unique_ptr<QMimeData> data(urlData(paths));
    drop(window->ui->treeView, rowOf(window->ui->treeView, target), data.get(), true);
    QCOMPARE(confirm.shown, 1);
    QVERIFY(listedBeforeAsking);
    // a.txt stays because its replace was refused; folder stays because it still holds .hidden.
    QCOMPARE(listing(base + "/src"), QStringList({"a.txt", "folder"}));
    QCOMPARE(listing(base + "/src/folder"), QStringList({".hidden"}));
    // Target's a.txt keeps its old content after the refused replace.
    QCOMPARE(fixture.plain(qobject_cast<TAVFile *>(target->getItem("a.txt"))), QByteArray("old a"));
}

void TestDragDrop::copyFailingMidwayKeepsEverySource()
{
    // In move mode, a folder one of whose files can't be copied (a folder of
    // its name is in the way) keeps every source, and so does a later file
    // that the failure did not reach.
    auto window = makeWindow();
    const QString base = work->path();
    QVERIFY(putFile(base + "/src/S/a.txt", "a"));
    QVERIFY(putFile(base + "/src/S/b.txt", "b"));
    QVERIFY(putFile(base + "/src/S/c.txt", "c"));
    // A folder named b.txt inside dst/S blocks the copy of that file.
    QVERIFY(QDir().mkpath(base + "/dst/S/b.txt"));
    show(window.get(), TAVFileSystem::getInstance(), base + "/dst", false);
    // Answer 1 accepts merging into the existing dst/S for every later clash as well.
    prompter->choices = {1}; // "Yes to All" to merging into the folder
    const QStringList before = snapshot(base + "/src");
    std::unique_ptr<QMimeData> data(urlData({base + "/src/S"}));
    // No confirmation may appear, since a failed copy deletes no source.
    ConfirmAnswer confirm; // none may be asked: nothing is deleted
    drop(window->ui->fsTreeView, emptyArea(window->ui->fsTreeView), data.get(), true);
    QCOMPARE(confirm.shown, 0);
    QCOMPARE(snapshot(base + "/src"), before);
    // The failure of b.txt does not stop c.txt from being copied.
    QCOMPARE(fileBytes(base + "/dst/S/c.txt"), QByteArray("c"));

    // The same copy alone, without questions: its result says it failed.
    bool ask = false;
    // Resets the progress dialog used by the drop above before copyDir is called directly.
    window->progressDialog->reset();
    // With ask false no question is put, and the folder copy must report failure because b.txt
    // still cannot be written.
    QVERIFY(!window->copyDir(base + "/src/S", base + "/dst", ask, "S"));
}

// Answer -1 stands for the replace box closed by the lock. The whole drop stops: a.txt keeps its
// old content, b.txt is never copied, and both sources stay because nothing is confirmed for
// deletion.
void TestDragDrop::lockClosedQuestionStopsTheCopy()
{
    auto window = makeWindow();
    const QString base = work->path();
    QVERIFY(putFile(base + "/src/a.txt", "new a"));
    QVERIFY(putFile(base + "/src/b.txt", "new b"));
    QVERIFY(putFile(base + "/dst/a.txt", "old a"));
    show(window.get(), TAVFileSystem::getInstance(), base + "/dst", false);
    prompter->choices = {-1};
    std::unique_ptr<QMimeData> data(urlData({base + "/src/a.txt", base + "/src/b.txt"}));
    ConfirmAnswer confirm;
    drop(window->ui->fsTreeView, emptyArea(window->ui->fsTreeView), data.get(), true);
    QCOMPARE(confirm.shown, 0);
    // The disk-side question quotes the destination path as built from base, with forward slashes.
    QCOMPARE(texts(*prompter), QStringList({"The file '" + base
                                            + "/dst/a.txt' already exist. Would you like to replace the "
                                              "existing file?"}));
    QCOMPARE(fileBytes(base + "/dst/a.txt"), QByteArray("old a"));
    QVERIFY(!QFileInfo::exists(base + "/dst/b.txt"));
    QCOMPARE(listing(base + "/src"), QStringList({"a.txt", "b.txt"}));
}

// src/T contains a link back to itself and a link to another folder. copyDir must finish, leave
// out the loop, and copy the other folder in full.
void TestDragDrop::symlinkLoopIsSkipped()
{
    auto window = makeWindow();
    const QString base = work->path();
    QVERIFY(putFile(base + "/src/T/a.txt", "a"));
    QVERIFY(QFile::link(base + "/src/T", base + "/src/T/loop"));
    QVERIFY(putFile(base + "/other/o.txt", "o"));
    QVERIFY(QFile::link(base + "/other", base + "/src/T/elsewhere"));
    QVERIFY(QDir().mkpath(base + "/dst"));
    bool ask = true;
    window->progressDialog->reset();
    // Called directly with an empty dst, so no clash and no question comes up, and the result must
    // be true.
    QVERIFY(window->copyDir(base + "/src/T", base + "/dst", ask, "T"));
    QCOMPARE(listing(base + "/dst/T"), QStringList({"a.txt", "elsewhere"}));
    // A link to a folder elsewhere is copied as that folder.
    QCOMPARE(fileBytes(base + "/dst/T/elsewhere/o.txt"), QByteArray("o"));
}

// The contents views show Docs while Docs is moved into Beta through the folder tree. The repaint
// timer keeps painting all three views whenever the event loop runs during the drop.
void TestDragDrop::movingTheShownFolderLeavesNoDanglingView()
{
    // The folder shown in the contents views is moved by a drop on the
    // folder tree; repaints while the drop runs and after it find only live items.
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *alpha = fixture.addVault("Alpha");
    // The second vault uses AES-128, so the move crosses vaults.
    TAVVault *beta = fixture.addVault("Beta", TAV_AES128);
    TAVFolder *docs = fixture.addFolder(alpha, "Docs");
    fixture.addFile(docs, "a.txt", pattern(3000, 5));
    show(window.get(), docs, work->path(), false);
    window->resetDirView();
    TAVTreeView *tree = window->ui->dirView;
    TAVFileSystemTreeModel *model = TAVFileSystemTreeModel::getInstance();
    QModelIndex betaIndex;
    // Finds Beta among the folder tree's top-level rows.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->itemFromIndex(model->index(row, 0)) == beta)
            betaIndex = model->index(row, 0);
    QVERIFY(betaIndex.isValid());
    const QPoint at = tree->visualRect(betaIndex).center();
    std::unique_ptr<QMimeData> data(itemData({docs}));
    // Shift asks for a move into Beta.
    QVERIFY(dragOver(tree, at, data.get(), true).accepted);
    // Becomes null if the Docs object is deleted by the move, so the check below accepts either
    // outcome.
    QPointer<TAVFolder> watched = docs;
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, [&] {
        window->ui->treeView->repaint();
        window->ui->listView->repaint();
        tree->repaint();
    });
    // A 0 ms interval fires on every event-loop turn, so a dangling item pointer in any view would
    // be painted during the drop.
    repaint.start(0);
    drop(tree, at, data.get(), true);
    repaint.stop();
    auto *moved = qobject_cast<TAVFolder *>(beta->getItem("Docs"));
    QVERIFY(moved);
    QVERIFY(!alpha->getItem("Docs"));
    // Either the old object is gone or it is the one now inside Beta.
    QVERIFY(!watched || watched == moved);
    QCOMPARE(fixture.plain(qobject_cast<TAVFile *>(moved->getItem("a.txt"))), pattern(3000, 5));
    TAVItemContainer *shown = TAVFileSystemModel::getInstance()->rootItem();
    // Whatever container the contents views show afterwards must be one still alive.
    QVERIFY(shown == alpha || shown == beta || shown == moved);
    window->ui->treeView->repaint();
    tree->repaint();
}

// Moves a nested tree from an AES-256 vault into an AES-128 vault, each with its own TAVKey. It
// then reads both indexes back from disk and decrypts every body with the target vault's own
// cipher and key.
void TestDragDrop::movedTreeBetweenVaultsOfOtherKeys()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *alpha = fixture.addVault("Alpha", TAV_AES256, TAVKey());
    TAVVault *beta = fixture.addVault("Beta", TAV_AES128, TAVKey());
    TAVFolder *tree = fixture.addFolder(alpha, "Tree");
    // Different sizes and seeds, so each body is checked against its own expected bytes.
    const QByteArray one = pattern(150000, 7), two = pattern(17, 8), three = pattern(65536, 9);
    fixture.addFile(tree, "one.bin", one);
    TAVFolder *sub = fixture.addFolder(tree, "sub");
    fixture.addFile(sub, "two.txt", two);
    fixture.addFile(fixture.addFolder(sub, "deeper"), "three.dat", three);
    fixture.addFolder(tree, "empty");
    TAVFolder *into = fixture.addFolder(beta, "Into");
    // Both vaults are saved before the move, so what the disk shows afterwards comes from the move
    // itself.
    QCOMPARE(alpha->save(), 0);
    QCOMPARE(beta->save(), 0);
    show(window.get(), alpha, work->path(), false);

    // Dragged from Alpha's contents onto Beta's folder in the folder tree.
    window->resetDirView();
    TAVTreeView *dirView = window->ui->dirView;
    TAVFileSystemTreeModel *model = TAVFileSystemTreeModel::getInstance();
    QModelIndex betaIndex;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->itemFromIndex(model->index(row, 0)) == beta)
            betaIndex = model->index(row, 0);
    // Expanding Beta creates its child rows; Into is its first and only child.
    dirView->expand(betaIndex);
    const QModelIndex intoIndex = model->index(0, 0, betaIndex);
    QCOMPARE(model->itemFromIndex(intoIndex), static_cast<TAVItem *>(into));
    const QPoint at = dirView->visualRect(intoIndex).center();
    std::unique_ptr<QMimeData> data(itemData({tree}));
    QVERIFY(dragOver(dirView, at, data.get(), true).accepted);
    drop(dirView, at, data.get(), true);
    QCOMPARE(texts(*prompter), QStringList());
    QVERIFY(!alpha->getItem("Tree"));

    // Both indexes as the disk has them: every file listed has its body,
    // and Beta's decrypt to the original bytes under Beta's key and cipher.
    QThreadPool::globalInstance()->waitForDone();
    const QHash<QString, QByteArray> expected{{"Into/Tree/one.bin", one},
                                              {"Into/Tree/sub/two.txt", two},
                                              {"Into/Tree/sub/deeper/three.dat", three}};
    for (TAVVault *vault : {alpha, beta}) {
        // A fresh vault object loaded from the same path, cipher and key, so the checks see only
        // what was written to disk.
        TAVVault check(nullptr, vault->GetName(), vault->getFullPhysicalVaultPath(), vault->getCipher(),
                       vault->getKey());
        QCOMPARE(check.load(), 0);
        int files = 0;
        // Walks folders recursively, building vault-relative paths such as
        // "Into/Tree/sub/two.txt". Every file found must have its body on disk and decrypt to the
        // expected bytes.
        std::function<void(TAVItemContainer *, const QString &)> walk = [&](TAVItemContainer *c,
                                                                            const QString &path) {
            for (int i = 0; i < c->getItemCount(); ++i) {
                TAVItem *item = c->getItemAt(i);
                const QString p = path.isEmpty() ? item->GetName() : path + "/" + item->GetName();
                if (auto *file = qobject_cast<TAVFile *>(item)) {
                    ++files;
                    QVERIFY2(QFileInfo::exists(file->getFullPhysicalFileName()), qPrintable(p));
                    QCOMPARE(fixture.decryptBody(file->getFullPhysicalFileName(), vault->getCipher(),
                                                 vault->getKey()),
                             expected.value(p));
                } else {
                    walk(static_cast<TAVItemContainer *>(item), p);
                }
            }
        };
        walk(&check, QString());
        // Alpha must list no files after the move, and Beta exactly the three.
        QCOMPARE(files, vault == beta ? 3 : 0);
        const bool movedInto = check.getItem("Into")
            && static_cast<TAVItemContainer *>(check.getItem("Into"))->getItem("Tree");
        check.removeAll();
        QCOMPARE(movedInto, vault == beta);
    }
    // No body files may remain under Alpha.
    QCOMPARE(VaultFixture::bodies(alpha), QStringList());
}

// Dragging vault items out writes decrypted copies into a private folder under AppState::tempPath.
// The copies keep the file's modification date, and the folder lasts until the lock.
void TestDragDrop::dragOutDecryptsIntoPrivateFolderWipedAtLock()
{
    auto window = makeWindow();
    QVERIFY(!AppState::tempPath.isEmpty());
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    const QByteArray a = pattern(90000, 3), b = pattern(12, 4);
    TAVFile *file = fixture.addFile(vault, "a.txt", a);
    file->SetModifiedDate(QDateTime(QDate(2019, 3, 14), QTime(15, 9, 26)));
    TAVFolder *folder = fixture.addFolder(vault, "Docs");
    fixture.addFile(folder, "b.bin", b);
    show(window.get(), vault, work->path(), false);

    // Builds the same mime data a real drag from the detail view carries: item paths plus URLs of
    // the plain copies.
    std::unique_ptr<QMimeData> data(TAVView::makeVaultDragData(window->ui->treeView, {file, folder}));
    QVERIFY(data);
    QCOMPARE(TAVView::itemPaths(data.get()), QStringList({"Alpha/a.txt", "Alpha/Docs"}));
    const QList<QUrl> urls = data->urls();
    QCOMPARE(urls.size(), 2);
    // The drag folder is the parent of the first copy; the folder item's copy sits beside it.
    const QString dragFolder = QFileInfo(urls.first().toLocalFile()).absolutePath();
    QVERIFY2(dragFolder.startsWith(AppState::tempPath + "/"), qPrintable(dragFolder));
    // Neither group nor others may read the folder holding the plain copies.
    QCOMPARE(QFileInfo(dragFolder).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
    QCOMPARE(fileBytes(urls.at(0).toLocalFile()), a);
    // The copy's modification time is set from the vault item, not left at the moment of writing.
    QCOMPARE(QFileInfo(urls.at(0).toLocalFile()).lastModified(), file->GetModifiedDate());
    // The folder item is written as a real folder holding its files.
    QCOMPARE(fileBytes(urls.at(1).toLocalFile() + "/b.bin"), b);
    // Vaults are never dragged.
    QVERIFY(!TAVView::makeVaultDragData(window->ui->treeView, {file, vault}));

    // Kept after the drag (a file manager may still be copying), gone at the lock.
    QVERIFY(QFileInfo(dragFolder).isDir());
    // Locking removes the drag folder and clears the list of open drag folders.
    window->on_actionLock_triggered();
    QVERIFY(!QFileInfo::exists(dragFolder));
    QVERIFY(TAVView::dragFolders().isEmpty());
}

// Vault views write one plain copy for the dragged file; local views drag the original paths, so
// none is written.
void TestDragDrop::mouseStartsADragOnEveryView_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("copies"); // plain copies are made for the drag
    QTest::newRow("details") << "treeView" << true;
    QTest::newRow("icons") << "listView" << true;
    QTest::newRow("local folder tree") << "fsDirView" << false;
    QTest::newRow("local list") << "fsTreeView" << false;
}

// Pressed on an item and moved past the drag distance, as a person drags: the
// drag begins. Refused, it leaves no plain copy behind; taken by another
// application, its copies wait for the lock.
void TestDragDrop::mouseStartsADragOnEveryView()
{
    // Each row runs a real mouse press, move and release on one view. setDragRunner stands in for
    // the drag loop and returns a chosen answer.
    QFETCH(QString, view);
    QFETCH(bool, copies);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    fixture.addFile(docs, "inner.txt", "inner");
    TAVFile *file = fixture.addFile(vault, "a.txt", "plain a");
    QVERIFY(putFile(work->path() + "/local.txt", "local"));
    const bool icons = view == "listView";
    show(window.get(), vault, work->path(), icons);
    // The thumbnail action alone may leave another page of the stack showing; this makes the list
    // view the visible one.
    if (icons)
        window->ui->tavViewStackedWidget->setCurrentWidget(window->ui->listView);

    auto *target = window->findChild<QAbstractItemView *>(view);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    QPoint at;
    // The local list has no TAVItem, so its row is found by file name.
    if (view == "fsTreeView") {
        auto *local = qobject_cast<LocalFileSystemModel *>(target->model());
        QModelIndex row;
        for (int i = 0; i < local->rowCount(); ++i)
            if (local->fileInfo(local->index(i, 0)).fileName() == "local.txt")
                row = local->index(i, 0);
        QVERIFY(row.isValid());
        at = target->visualRect(row).center();
    } else if (view == "fsDirView") {
        auto *tree = qobject_cast<QTreeView *>(target);
        auto *folders = qobject_cast<QFileSystemModel *>(tree->model());
        QVERIFY(folders);
        const QModelIndex index = folders->index(work->path());
        QVERIFY(index.isValid());
        // Expands every ancestor so the work folder's row can exist in the folder tree.
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            tree->expand(up);
        // The comma expression scrolls again on every retry while the model is still filling rows
        // in the background.
        QTRY_VERIFY((tree->scrollTo(index), tree->viewport()->rect().contains(tree->visualRect(index).center())));
        at = tree->visualRect(index).center();
    } else {
        at = rowOf(target, file);
    }
    // A press outside the viewport would start no drag.
    QVERIFY(target->viewport()->rect().contains(at));

    // The drag loop answered as a refusal, then as a drop onto another
    // application.
    for (const Qt::DropAction answer : {Qt::IgnoreAction, Qt::CopyAction}) {
        int began = 0;
        QStringList copiesSeen;
        // Counts drag starts and records the URLs that are real files outside the work folder,
        // meaning copies written for the drag.
        TAVView::setDragRunner([&](QDrag *drag) {
            ++began;
            for (const QUrl &url : drag->mimeData()->urls())
                if (QFileInfo::exists(url.toLocalFile()) && !url.toLocalFile().startsWith(work->path()))
                    copiesSeen << url.toLocalFile();
            return answer;
        });
        QTest::mousePress(target->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Moves 4 px beyond the start-drag distance, so the view takes it as a drag rather than a
        // click.
        const QPoint past = at + QPoint(QApplication::startDragDistance() + 4, 0);
        // The left button is in the held-buttons argument while the event's own button is
        // NoButton, as a real move with the button down is delivered.
        QMouseEvent move(QEvent::MouseMove, past, target->viewport()->mapToGlobal(past), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &move);
        QTest::mouseRelease(target->viewport(), Qt::LeftButton, Qt::NoModifier, past);
        // Resets the runner, so later tests get real drags again.
        TAVView::setDragRunner(nullptr);
        // One drag per press-move-release, never a repeated start.
        QCOMPARE(began, 1);
        QCOMPARE(copiesSeen.size(), copies ? 1 : 0);
        if (answer == Qt::IgnoreAction) {
            // Refused: its copies are gone at once, not at the lock.
            QVERIFY(TAVView::dragFolders().isEmpty());
            for (const QString &copy : copiesSeen)
                QVERIFY2(!QFileInfo::exists(copy), qPrintable(copy));
        } else {
            // Another application may still be reading them: kept until the lock.
            QCOMPARE(TAVView::dragFolders().size(), copies ? 1 : 0);
            for (const QString &copy : copiesSeen)
                QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
            // The lock removes the copies that another application could have been reading.
            window->on_actionLock_triggered();
            for (const QString &copy : copiesSeen)
                QVERIFY2(!QFileInfo::exists(copy), qPrintable(copy));
        }
    }
}

// A Shift-drag onto the disk moves: only the items written whole leave the
// vault; one whose replacing the user refused stays.
void TestDragDrop::shiftDragToDiskRemovesOnlyWhatWasExtracted()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *a = fixture.addFile(vault, "a.txt", "vault a");
    TAVFile *b = fixture.addFile(vault, "b.txt", "vault b");
    const QString base = work->path();
    QVERIFY(putFile(base + "/dst/b.txt", "disk b"));
    show(window.get(), vault, base + "/dst", false);
    // Answer 2 refuses replacing b.txt, so only a.txt is written whole.
    prompter->choices = {2}; // " No " to replacing b.txt
    ConfirmAnswer confirm({"btnYes"});
    std::unique_ptr<QMimeData> data(itemData({a, b}));
    drop(window->ui->fsTreeView, emptyArea(window->ui->fsTreeView), data.get(), true);
    // One confirmation, for removing a.txt from the vault.
    QCOMPARE(confirm.shown, 1);
    QCOMPARE(fileBytes(base + "/dst/a.txt"), QByteArray("vault a"));
    // The refused file keeps its disk content.
    QCOMPARE(fileBytes(base + "/dst/b.txt"), QByteArray("disk b"));
    QVERIFY(!vault->getItem("a.txt"));
    // The refused item stays in the vault with its own content.
    auto *kept = qobject_cast<TAVFile *>(vault->getItem("b.txt"));
    QVERIFY(kept);
    QCOMPARE(fixture.plain(kept), QByteArray("vault b"));
}

// Takes pictures of the detail, list and icon views, and of an empty folder's hint, when
// ScreenShot is enabled; otherwise the test is skipped.
void TestDragDrop::screenshotOfTheViews()
{
    if (!ScreenShot::enabled())
        QSKIP("screenshots only under a real X server with KV_SHOT_DIR");
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    fixture.addVault("Beta", TAV_AES128);
    TAVFolder *letters = fixture.addFolder(vault, "Letters");
    fixture.addFolder(letters, "2019");
    fixture.addFolder(vault, "Photos");
    fixture.addFile(vault, "notes.txt", pattern(1200, 1));
    fixture.addFile(vault, "budget.xlsx", pattern(48000, 2));
    fixture.addFile(vault, "a rather long file name for wrapping.pdf", pattern(250000, 3));
    QVERIFY(putFile(work->filePath("local/report.doc"), "r"));
    QVERIFY(QDir().mkpath(work->filePath("local/Pictures")));
    window->resetDirView();
    // Expands the folder tree fully so the pictures show nested folders.
    window->ui->dirView->expandAll();
    show(window.get(), vault, work->filePath("local"), false);
    QVERIFY(ScreenShot::take("dnd-details"));
    window->on_actionList_triggered();
    QVERIFY(ScreenShot::take("dnd-list"));
    window->on_actionThumbnail_triggered();
    QVERIFY(ScreenShot::take("dnd-icons"));
    // An empty folder shows its hint.
    window->updateView(fixture.addFolder(vault, "Empty"));
    window->on_actionDetails_triggered();
    QVERIFY(ScreenShot::take("dnd-empty-hint"));
}

// QTEST_MAIN runs with a QApplication, which the widget tests need.
QTEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
