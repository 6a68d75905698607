// Copy, cut and paste of vault items and Move Item, run through the main
// window's slots on loaded vaults with real bodies: what lands where, what
// the bodies decrypt to, what the indexes on the disk list afterwards, and
// every question asked on the way.
#include "fixeddrivelocator.h"
#include "windowdrive.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "scratchfiles.h"
#include "screenshot.h"
#include "localfilesystemmodel.h"
#include "scriptedprompter.h"
#include "tavfile.h"
#include "tavfilesystem.h"
#include "tavfilesystemtreemodel.h"
#include "tavfolder.h"
#include "tavstickmanager.h"
#include "tavtreeview.h"
#include "tavlistview.h"
#include "tavvault.h"
#include "usbstick.h"
#include "vaultfixture.h"
#include "windowselection.h"

#include <QtTest>
#include <QStackedWidget>

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QProgressDialog>
#include <QTextCodec>

#include <functional>
#include <memory>

namespace {

// The two MIME types that Copy and Cut put their payload under; each check expects exactly one of
// them on the clipboard, chosen by the action that ran.
const QString copyFormat = QStringLiteral("application/x-qt-windows-mime;value='Copy'");
const QString cutFormat = QStringLiteral("application/x-qt-windows-mime;value='Cut'");
// Compared word for word with every clash question the prompter records, whether it comes from
// paste or from Move Item.
const QString replaceText = QStringLiteral(
    "There is already a file with the same name in this location. Do you want to replace it?");

// A fixed key per seed: 128 bytes, each seed + 7*i wrapped into a char, handed to TAVKey as hex.
// Different seeds give the vaults A, B and C keys that differ from one another.
TAVKey keyOf(char seed)
{
    QByteArray bytes(128, '\0');
    for (int i = 0; i < 128; ++i)
        bytes[i] = char(seed + 7 * i);
    return TAVKey::fromHex(QString::fromLatin1(bytes.toHex()));
}

TAVFileSystem *root()
{
    return TAVFileSystem::getInstance();
}

// Finds an item by its full display path from the root and casts it. The result is null both when
// nothing is at the path and when the item is not a T, and the checks that a cut or moved source
// is gone rely on that null.
template <typename T = TAVItem>
T *at(const QString &path)
{
    return qobject_cast<T *>(root()->findItemByPath(path));
}

// Every item below a container by its path inside it: "Docs/a.txt".
QStringList paths(const TAVItemContainer *container)
{
    // Skips the container's own path and the slash after it: for "A/Docs" the prefix is 7, so the
    // line for "A/Docs/a.txt" yields "a.txt". Only the text before the first space of each
    // described line is kept.
    const int prefix = container->GetFullDisplayPath().size() + 1;
    QStringList names;
    for (const QString &line : VaultFixture::describe(container))
        names << line.section(QLatin1Char(' '), 0, 0).mid(prefix);
    // Sorted so that comparisons do not depend on the order in which describe lists the items.
    names.sort();
    return names;
}

// Only the direct children, sorted, whereas paths() lists the whole subtree below the container.
QStringList childNames(const TAVItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->getItemCount(); ++i)
        names << container->getItemAt(i)->GetName();
    names.sort();
    return names;
}

// What the vault's index on the disk lists, read by a vault of its own.
QStringList indexed(const TAVVault *vault)
{
    // A second vault over the same folder, cipher and key, so load() reads the index as saved on
    // the disk and not the tree held in memory. If the load fails, the single "<not loaded>" entry
    // makes any comparison fail and shows why.
    auto *reader = new TAVVault(root(), QStringLiteral("reader"), vault->getFullPhysicalVaultPath(),
                                vault->getCipher(), vault->getKey());
    QStringList names = reader->load() == 0 ? paths(reader) : QStringList{QStringLiteral("<not loaded>")};
    // Its items are removed before the reader is deleted, so nothing it loaded outlives it.
    reader->removeAll();
    delete reader;
    return names;
}

// The questions asked, in the order they were asked; an empty list means the window asked nothing.
QStringList promptTexts(const ScriptedPrompter &prompter)
{
    QStringList texts;
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        texts << p.text;
    return texts;
}

QStringList clipboardFormats()
{
    // With no MIME data this gives an empty list, which the checks read as an emptied clipboard.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data ? data->formats() : QStringList();
}

// A prompter that does something to the window (press Cancel, lock) while
// the question is up, then answers from its script.
class ActingPrompter : public ScriptedPrompter
{
public:
    // Runs while the box is modal, before the scripted answer is taken; if it is left empty, the
    // prompter behaves as a plain ScriptedPrompter.
    std::function<void()> during;
    // Calls during() first so that a cancel or a lock happens with the question still up, then
    // answers as the script says.
    int choose(QMessageBox *box) override
    {
        if (during)
            during();
        return ScriptedPrompter::choose(box);
    }
};

} // namespace

// Each test slot starts from what init() builds: a window on its main page and two saved vaults, A
// and B. cleanup() tears all of it down again.
class TestClipboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyAndCutPaste_data();
    void copyAndCutPaste();
    void lockClearsTheProgramsClipboard();
    void replaceQuestion_data();
    void replaceQuestion();
    void refusedPasteIsReported_data();
    void refusedPasteIsReported();
    void cancelledPasteKeepsWhatWasDone();
    void lockDuringPasteStopsAndSaves();
    void moveItemToChosenFolder_data();
    void moveItemToChosenFolder();
    void selectAllInTheVaultPane();
    void disabledOpenInFileManagerDoesNothing();
    void localBrowserBesideAVault();

private:
    TAVVault *addVault(const QString &name, TAVCipher cipher, const TAVKey &key, bool loaded = true);
    TAVFile *addFile(TAVItemContainer *parent, const QString &name, const QByteArray &bytes);
    // Every file below the container decrypts to the bytes it was made from.
    void verifyBodies(const TAVItemContainer *container);
    void paste(TAVItemContainer *target);
    void refreshFolderTree() { TAVFileSystemTreeModel::getInstance()->setRootItem(root()); }

    // The temporary folder that initTestCase plugs in as a drive; it lasts for the whole run.
    QTemporaryDir dir;
    FixedDriveLocator drives;
    std::unique_ptr<VaultFixture> files;
    std::unique_ptr<MainWindow> window;
    // Keyed by bare name, so verifyBodies can check only files whose names were made once, each
    // with a single content.
    QHash<QString, QByteArray> made; // plain bytes by item name
    // Pointers to items in the root's tree; they are valid until cleanup() calls removeAll.
    TAVVault *a = nullptr;
    TAVVault *b = nullptr;
};

void TestClipboard::initTestCase()
{
    QVERIFY(dir.isValid());
    // An empty result means the folder could not be plugged in as a drive, and every test would
    // lack it, so the run stops here.
    const QString drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
}

void TestClipboard::init()
{
    files = std::make_unique<VaultFixture>();
    made.clear();
    // The static key is set before the window is built, and cleanup() resets it. The window is
    // then marked unlocked and shown on its main page.
    MainWindow::key = TAVKey(QStringLiteral("pw"));
    window = std::make_unique<MainWindow>();
    window->unlocked = true;
    window->showMainPage();
    // Two vaults of different keys and ciphers: bodies re-encrypted between them.
    a = addVault("A", TAV_AES256, keyOf('a'));
    b = addVault("B", TAV_AES512, keyOf('b'));
    TAVFolder *docs = a->addFolder("Docs");
    addFile(docs, "a.txt", "first document");
    // 70000 bytes whose values change with their position, so a block that lands misplaced, twice
    // or truncated fails the comparison of bodies.
    QByteArray big(70000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 31 + i / 256);
    addFile(docs->addFolder("Sub"), "b.bin", big);
    addFile(a, "top.txt", "top of the vault");
    a->addFolder("Other");
    b->addFolder("Inbox");
    // Both indexes are saved to the disk at the start, so indexed() compares later states with a
    // known saved one.
    QCOMPARE(a->save(), 0);
    QCOMPARE(b->save(), 0);
    // Reset for every test, since this is a static that outlives each window.
    MainWindow::vaultCipher = TAV_AES256;
    // Empties the clipboard so that no payload from an earlier test reaches this test's paste or
    // the Paste action's state.
    QApplication::clipboard()->clear();
}

void TestClipboard::cleanup()
{
    // The window goes first. Background jobs are then waited for before the items and the
    // fixture's files are removed, so that no job still running reaches either.
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
    root()->removeAll();
    files.reset();
    MainWindow::key = TAVKey();
}

TAVVault *TestClipboard::addVault(const QString &name, TAVCipher cipher, const TAVKey &key, bool loaded)
{
    // Each vault gets its own folder, "vaults/<name>", under the fixture. With loaded false, paste
    // and move must refuse the vault, as vault C shows.
    const QString folder = files->path("vaults/" + name);
    QDir().mkpath(folder);
    auto *vault = new TAVVault(root(), name, folder, cipher, key);
    vault->setLoaded(loaded);
    root()->addItem(vault);
    return vault;
}

TAVFile *TestClipboard::addFile(TAVItemContainer *parent, const QString &name, const QByteArray &bytes)
{
    // Records the plain bytes under the item's name, so verifyBodies can check them after the item
    // is copied or moved.
    made.insert(name, bytes);
    return files->addFile(parent, name, bytes);
}

void TestClipboard::verifyBodies(const TAVItemContainer *container)
{
    for (int i = 0; i < container->getItemCount(); ++i) {
        TAVItem *item = container->getItemAt(i);
        // Files are checked against made by name. Any other class is taken as a container and
        // walked recursively, so the whole subtree gets checked.
        if (item->GetClassID() == TAV_CLASS_FILE)
            QVERIFY2(files->plain(static_cast<TAVFile *>(item)) == made.value(item->GetName()),
                     qPrintable(item->GetFullPath()));
        else
            verifyBodies(static_cast<TAVItemContainer *>(item));
    }
}

void TestClipboard::paste(TAVItemContainer *target)
{
    // Selects the target with nothing selected inside it, so the paste goes into the target
    // itself.
    WindowSelection::selectVaultItems(window.get(), target, {});
    window->on_actionPasteItem_triggered();
}

// ---- Copy, cut and paste ----------------------------------------------------

void TestClipboard::copyAndCutPaste_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("target");
    // Copy and cut, each within one vault and into vault B. The rows into B move bodies from
    // AES256 under one key to AES512 under another.
    QTest::newRow("copy within one vault") << false << "A/Other";
    QTest::newRow("copy across vaults") << false << "B/Inbox";
    QTest::newRow("cut within one vault") << true << "A/Other";
    QTest::newRow("cut across vaults") << true << "B/Inbox";
}

void TestClipboard::copyAndCutPaste()
{
    QFETCH(bool, cut);
    QFETCH(QString, target);
    ScriptedPrompter prompter;
    // A snapshot of A taken before the action, used to show that a copy keeps every path it had.
    const QStringList aBefore = paths(a);
    WindowSelection::selectVaultItems(window.get(), a, {at("A/Docs"), at("A/top.txt")});
    if (cut)
        window->on_actionCutItem_triggered();
    else
        window->on_actionCopyItem_triggered();

    // The payload: full paths joined by "|", UTF-16 with a byte-order mark,
    // under the one type of the action.
    const QString text = QStringLiteral("A/Docs|A/top.txt");
    // Byte-order mark FF FE, then each UTF-16 unit low byte first: 'A' (0x0041) gives 41 00 and
    // '|' (0x007C) gives 7C 00.
    QByteArray expected("\xff\xfe");
    for (const QChar c : text) {
        expected += char(c.unicode() & 0xff);
        expected += char(c.unicode() >> 8);
    }
    QCOMPARE(clipboardFormats(), QStringList{cut ? cutFormat : copyFormat});
    QCOMPARE(QApplication::clipboard()->mimeData()->data(cut ? cutFormat : copyFormat), expected);

    auto *into = at<TAVItemContainer>(target);
    paste(into);
    // The targets hold no clashing names, so a paste that goes right asks nothing.
    QCOMPARE(promptTexts(prompter), QStringList());
    QCOMPARE(childNames(into), (QStringList{"Docs", "top.txt"}));
    // The whole subtree arrives, down to the 70000-byte b.bin in Sub.
    QCOMPARE(paths(at<TAVItemContainer>(target + "/Docs")), (QStringList{"Sub", "Sub/b.bin", "a.txt"}));
    // Copies in B must decrypt under B's cipher and key to the same bytes that were put into A.
    verifyBodies(a);
    verifyBodies(b);
    // The sources stay after a copy and are gone after a cut.
    QCOMPARE(at("A/Docs") == nullptr, cut);
    QCOMPARE(at("A/top.txt") == nullptr, cut);
    if (!cut)
        for (const QString &path : aBefore)
            QVERIFY2(paths(a).contains(path), qPrintable(path));

    // Both indexes on the disk hold what the window shows.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(indexed(a), paths(a));
    QCOMPARE(indexed(b), paths(b));
    // A body for each file, nothing left behind.
    QCOMPARE(VaultFixture::bodies(a).size(), paths(a).filter(QRegularExpression("\\.(txt|bin)$")).size());
    QCOMPARE(VaultFixture::bodies(b).size(), paths(b).filter(QRegularExpression("\\.(txt|bin)$")).size());

    // Pasted once: the clipboard is empty, and a second paste, even onto a
    // new item at an old path, does nothing.
    QCOMPARE(clipboardFormats(), QStringList());
    // After a cut, a new file is placed at the old source path. The second paste must not copy it
    // from the stale path.
    if (cut)
        files->addFile(a, "top.txt", "made after the cut");
    const QStringList aAfter = paths(a);
    const QStringList intoAfter = paths(into);
    paste(into);
    QCOMPARE(paths(a), aAfter);
    QCOMPARE(paths(into), intoAfter);
    QCOMPARE(promptTexts(prompter), QStringList());
}

// ---- The replace question -----------------------------------------------------

// Copy and Cut put the items' vault paths on the system clipboard: the lock
// takes them off again, and leaves anything another program put there.
void TestClipboard::lockClearsTheProgramsClipboard()
{
    WindowSelection::selectVaultItems(window.get(), a, {at("A/top.txt")});
    window->on_actionCopyItem_triggered();
    QCOMPARE(clipboardFormats(), QStringList{copyFormat});
    window->on_actionLock_triggered();
    // Lock removed the window's own payload from the system clipboard.
    QCOMPARE(clipboardFormats(), QStringList());

    QApplication::clipboard()->setText("another program's text");
    // A second lock, this time with another program's text on the clipboard, must leave that text
    // alone.
    window->on_actionLock_triggered();
    QCOMPARE(QApplication::clipboard()->text(), QString("another program's text"));
}

void TestClipboard::replaceQuestion_data()
{
    // The answers, in order: 0 is Yes, 1 is No and -1 is a box closed without an answer. As many
    // questions are expected as there are answers.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("replaced");
    QTest::addColumn<bool>("lastCopied");
    // A single Yes covers the clashes that follow, so only one question is asked and all three
    // files are replaced.
    QTest::newRow("Yes at the first replaces all three") << QList<int>{0} << QStringList{"r1.txt", "r2.txt", "r3.txt"} << true;
    QTest::newRow("No asks again at each") << QList<int>{1, 1, 1} << QStringList{} << true;
    QTest::newRow("No, then Yes") << QList<int>{1, 0} << QStringList{"r2.txt", "r3.txt"} << true;
    // With the box closed, even z.txt, which clashes with nothing, is not copied.
    QTest::newRow("closed by a lock: nothing more") << QList<int>{-1} << QStringList{} << false;
}

void TestClipboard::replaceQuestion()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, replaced);
    QFETCH(bool, lastCopied);
    // r1 to r3 clash in Inbox and z.txt does not, so z.txt shows whether the run went on past the
    // questions.
    TAVFolder *src = a->addFolder("Src");
    for (const char *name : {"r1.txt", "r2.txt", "r3.txt", "z.txt"})
        addFile(src, name, QByteArray("new ") + name);
    auto *inbox = at<TAVFolder>("B/Inbox");
    // A folder clashes with a file of its name in another case.
    TAVFolder *clashing = inbox->addFolder("R1.TXT");
    // The folder's inner body path is kept, so the test can check whether it was deleted after the
    // folder was replaced.
    const QString innerBody = files->addFile(clashing, "inner.txt", "old inner")->getFullPhysicalFileName();
    files->addFile(inbox, "r2.txt", "old r2.txt");
    files->addFile(inbox, "r3.txt", "old r3.txt");
    // Saved so that the clashing items are in B's index on the disk before the paste.
    QCOMPARE(b->save(), 0);

    ScriptedPrompter prompter;
    prompter.choices = answers;
    WindowSelection::selectVaultItems(window.get(), src, {at("A/Src/r1.txt"), at("A/Src/r2.txt"),
                                                          at("A/Src/r3.txt"), at("A/Src/z.txt")});
    window->on_actionCopyItem_triggered();
    paste(inbox);

    QStringList asked;
    for (int i = 0; i < answers.size(); ++i)
        asked << replaceText;
    QCOMPARE(promptTexts(prompter), asked);
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        QCOMPARE(p.buttonTexts, (QStringList{" Yes ", " No "}));
    for (const QString name : {"r1.txt", "r2.txt", "r3.txt"}) {
        // getItem("r1.txt") must also find the folder "R1.TXT" when it was not replaced.
        TAVItem *item = inbox->getItem(name);
        QVERIFY(item);
        if (replaced.contains(name)) {
            // A replaced item is a file that bears the pasted name in lower case and holds the new
            // bytes.
            QCOMPARE(item->GetClassID(), int(TAV_CLASS_FILE));
            QCOMPARE(item->GetName(), name);
            QCOMPARE(files->plain(static_cast<TAVFile *>(item)), QByteArray("new ") + name.toLatin1());
        } else if (item->GetClassID() == TAV_CLASS_FILE) {
            // A kept file still holds its old bytes, and a kept folder still holds inner.txt.
            QCOMPARE(files->plain(static_cast<TAVFile *>(item)), "old " + name.toLatin1());
        } else {
            QCOMPARE(paths(static_cast<TAVItemContainer *>(item)), QStringList{"inner.txt"});
        }
    }
    QCOMPARE(inbox->getItem("z.txt") != nullptr, lastCopied);
    QThreadPool::globalInstance()->waitForDone();
    // The replaced folder's body went with it once the index no longer listed it.
    QCOMPARE(QFileInfo::exists(innerBody), !replaced.contains("r1.txt"));
    QCOMPARE(indexed(b), paths(b));
    // A paste empties the clipboard even when some of its items were declined or never reached.
    QCOMPARE(clipboardFormats(), QStringList());
}

// ---- Refusals, cancel and lock --------------------------------------------------

void TestClipboard::refusedPasteIsReported_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("landed");
    // Docs is copied and then renamed DOCS, so A/DOCS/Sub lies inside the source. The report names
    // the source by its path at copy time, and nothing lands beside b.bin.
    QTest::newRow("into its own sub-folder, renamed since the copy")
        << "rename" << "A/DOCS/Sub" << "1 item(s) could not be copied:\nA/Docs" << QStringList{"b.bin"};
    // C is not loaded, so both items are refused and named in a single report.
    QTest::newRow("into a vault that is not loaded")
        << "unloaded" << "C" << "2 item(s) could not be copied:\nA/Docs\nA/top.txt" << QStringList{};
    // top.txt has no body on the disk, so it alone fails, while Docs still lands.
    QTest::newRow("a body that is missing")
        << "body" << "B/Inbox" << "1 item(s) could not be copied:\nA/top.txt" << QStringList{"Docs"};
}

void TestClipboard::refusedPasteIsReported()
{
    QFETCH(QString, setup);
    QFETCH(QString, target);
    WindowSelection::selectVaultItems(window.get(), a, {at("A/Docs"), at("A/top.txt")});
    // In this row only Docs is on the clipboard, so the report names a single item.
    if (setup == "rename")
        WindowSelection::selectVaultItems(window.get(), a, {at("A/Docs")});
    window->on_actionCopyItem_triggered();
    if (setup == "rename")
        at("A/Docs")->SetName("DOCS");
    if (setup == "unloaded")
        addVault("C", TAV_AES256, keyOf('c'), false);
    if (setup == "body")
        QVERIFY(QFile::remove(at<TAVFile>("A/top.txt")->getFullPhysicalFileName()));

    ScriptedPrompter prompter;
    prompter.choices = {0};
    TAVItemContainer *into = at<TAVItemContainer>(target);
    // C is selected as an item of the root, not entered the way the other targets are.
    if (setup == "unloaded")
        WindowSelection::selectVaultItems(window.get(), root(), {into});
    else
        WindowSelection::selectVaultItems(window.get(), into, {});
    window->on_actionPasteItem_triggered();

    QFETCH(QString, message);
    QCOMPARE(promptTexts(prompter), QStringList{message});
    // The failures come in a single box with only an OK button.
    QCOMPARE(prompter.prompts.first().buttonTexts, QStringList{"OK"});
    QTEST(childNames(into), "landed");
    QCOMPARE(clipboardFormats(), QStringList());
    QThreadPool::globalInstance()->waitForDone();
    // A failed item leaves no body file in B: the count of bodies still matches the count of
    // files.
    QCOMPARE(VaultFixture::bodies(b).size(), paths(b).filter(QRegularExpression("\\.(txt|bin)$")).size());
}

void TestClipboard::cancelledPasteKeepsWhatWasDone()
{
    TAVFolder *src = a->addFolder("Src");
    // Only r1.txt clashes in Inbox, so the first item's question is the only one asked before the
    // cancel.
    for (const char *name : {"r1.txt", "r2.txt", "z.txt"})
        addFile(src, name, QByteArray("new ") + name);
    auto *inbox = at<TAVFolder>("B/Inbox");
    files->addFile(inbox, "r1.txt", "old r1");
    QCOMPARE(b->save(), 0);
    WindowSelection::selectVaultItems(window.get(), src, {at("A/Src/r1.txt"), at("A/Src/r2.txt"),
                                                          at("A/Src/z.txt")});
    window->on_actionCopyItem_triggered();

    // Cancel is pressed while the first item's question is up.
    ActingPrompter prompter;
    prompter.choices = {0};
    bool cancelled = false;
    // Cancels every progress dialog that is visible. Setting cancelled proves that one was showing
    // while the question was up.
    prompter.during = [&] {
        for (QProgressDialog *progress : window->findChildren<QProgressDialog *>()) {
            if (progress->isVisible()) {
                progress->cancel();
                cancelled = true;
            }
        }
    };
    paste(inbox);
    QVERIFY(cancelled);
    QCOMPARE(promptTexts(prompter), QStringList{replaceText});
    // The Yes given to r1.txt is still carried out, but after the cancel r2.txt and z.txt are
    // never copied.
    QCOMPARE(childNames(inbox), QStringList{"r1.txt"});
    QCOMPARE(files->plain(at<TAVFile>("B/Inbox/r1.txt")), QByteArray("new r1.txt"));
    // What the cancelled run did is saved, so the index on the disk matches the tree.
    QCOMPARE(indexed(b), paths(b));
    QCOMPARE(clipboardFormats(), QStringList());
}

void TestClipboard::lockDuringPasteStopsAndSaves()
{
    TAVFolder *src = a->addFolder("Src");
    // a1.txt is copied before the clash on r1.txt and z.txt after it, so the result shows where
    // the run stopped.
    for (const char *name : {"a1.txt", "r1.txt", "z.txt"})
        addFile(src, name, QByteArray("new ") + name);
    auto *inbox = at<TAVFolder>("B/Inbox");
    files->addFile(inbox, "r1.txt", "old r1");
    QCOMPARE(b->save(), 0);
    WindowSelection::selectVaultItems(window.get(), src, {at("A/Src/a1.txt"), at("A/Src/r1.txt"),
                                                          at("A/Src/z.txt")});
    window->on_actionCopyItem_triggered();
    // Folder and key are copied out first, because after the lock the root holds no vaults.
    const QString bFolder = b->getFullPhysicalVaultPath();
    const TAVKey bKey = b->getKey();

    // The inactivity lock falls due while the question is up: the box goes
    // without an answer.
    ActingPrompter prompter;
    // No choices are scripted: the lock closes the box, and the box gives no answer.
    prompter.during = [&] { window->on_actionLock_triggered(); };
    paste(inbox);
    QCOMPARE(promptTexts(prompter), QStringList{replaceText});
    QVERIFY(window->isScreenLocked());
    // The run stopped there; what it had done is in the index on the disk,
    // and the vaults went out of memory only after it.
    auto *reader = new TAVVault(root(), "reader", bFolder, TAV_AES512, bKey);
    QCOMPARE(reader->load(), 0);
    // a1.txt, copied before the question, is in the saved index; z.txt never is.
    QCOMPARE(paths(reader), (QStringList{"Inbox", "Inbox/a1.txt", "Inbox/r1.txt"}));
    // Lacking an answer, the clash kept the old bytes. The path starts with "reader", the reader
    // vault's own name.
    QCOMPARE(files->plain(static_cast<TAVFile *>(reader->findItem("reader/Inbox/r1.txt"))), QByteArray("old r1"));
    reader->removeAll();
    delete reader;
    QCOMPARE(root()->getItemCount(), 0);
}

// ---- Move Item --------------------------------------------------------------------

void TestClipboard::moveItemToChosenFolder_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("moved");
    QTest::newRow("across vaults, a clash replaced")
        << "B/Inbox" << QStringList{replaceText} << QStringList{"Docs", "top.txt"};
    // Sub lies inside Docs, so only top.txt moves, and no message is shown.
    QTest::newRow("a folder into its own sub-folder: skipped silently")
        << "A/Docs/Sub" << QStringList{} << QStringList{"top.txt"};
    QTest::newRow("into the vault they are in: nothing, silently")
        << "A" << QStringList{} << QStringList{};
    // One message for each item that could not be moved into the unloaded vault.
    QTest::newRow("into a vault that is not loaded")
        << "C" << QStringList{"Can not move 'A/Docs' to 'C'!", "Can not move 'A/top.txt' to 'C'!"}
        << QStringList{};
}

void TestClipboard::moveItemToChosenFolder()
{
    QFETCH(QString, target);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, moved);
    // Vault C is added in every row, though only the last row moves into it.
    addVault("C", TAV_AES256, keyOf('c'), false);
    // A clash for the row that goes into Inbox; its body path is kept to check that the replaced
    // file's body is deleted.
    const QString oldTopBody = files->addFile(at<TAVFolder>("B/Inbox"), "top.txt", "old top")->getFullPhysicalFileName();
    QCOMPARE(b->save(), 0);
    // Rebuilds the folder tree from the root, so it holds C and the items just added.
    refreshFolderTree();
    // The body top.txt has in A, which must be gone once the file has been moved into B.
    const QString movedTopBody = at<TAVFile>("A/top.txt")->getFullPhysicalFileName();

    ScriptedPrompter prompter;
    prompter.choices = {0};
    // Chooses the target in the dialog that Move Item opens. ok() and errorString() report a
    // dialog that did not turn up or could not be answered.
    ModalAnswerer answers;
    answers.act(WindowSelection::chooseTargetFolder(target));
    WindowSelection::selectVaultItems(window.get(), a, {at("A/Docs"), at("A/top.txt")});
    window->on_actionMoveItem_triggered();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(answers.seen().first().title, window->windowTitle());
    QCOMPARE(promptTexts(prompter), prompts);

    for (const QString &name : {QStringLiteral("Docs"), QStringLiteral("top.txt")}) {
        // Each source is gone from A exactly when its row expects it to have moved, and is then
        // found under the target.
        QCOMPARE(at("A/" + name) == nullptr, moved.contains(name));
        if (moved.contains(name))
            QVERIFY2(at(target + "/" + name), qPrintable(name));
    }
    if (moved.contains("top.txt"))
        QCOMPARE(files->plain(at<TAVFile>(target + "/top.txt")), QByteArray("top of the vault"));
    verifyBodies(a);
    if (target == "B/Inbox")
        verifyBodies(b);
    QThreadPool::globalInstance()->waitForDone();
    if (target == "B/Inbox") {
        // The replaced file's body and the moved file's old body are gone.
        QVERIFY(!QFileInfo::exists(oldTopBody));
        QVERIFY(!QFileInfo::exists(movedTopBody));
    }
    QCOMPARE(indexed(a), paths(a));
    QCOMPARE(indexed(b), paths(b));
    QCOMPARE(VaultFixture::bodies(a).size(), paths(a).filter(QRegularExpression("\\.(txt|bin)$")).size());
    QCOMPARE(VaultFixture::bodies(b).size(), paths(b).filter(QRegularExpression("\\.(txt|bin)$")).size());
}

// ---- Select All and Open in file manager --------------------------------------------

void TestClipboard::selectAllInTheVaultPane()
{
    // The window is shown and made active so that the vault pane can take focus; Select All acts
    // on the pane that has focus.
    window->show();
    QApplication::setActiveWindow(window.get());
    WindowSelection::selectVaultItems(window.get(), a, {});
    window->ui->treeView->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(window->ui->treeView->hasFocus());
    window->on_actionSelectAll_triggered();
    // A holds Docs, top.txt and Other, so all three get selected.
    QCOMPARE(window->getSelectedItems().size(), 3);
    QVERIFY(window->ui->actionCopyItem->isEnabled());
    QVERIFY(window->ui->actionCutItem->isEnabled());
    // The clipboard was emptied in init(), so Paste stays disabled.
    QVERIFY(!window->ui->actionPasteItem->isEnabled());
    QVERIFY(!window->ui->actionNew_Folder->isEnabled());
    QVERIFY(window->ui->actionDeleteItem->isEnabled());
    // With the vault pane focused, the window carries the vault Delete action and not the local
    // one.
    QVERIFY(window->actions().contains(window->ui->actionDeleteItem));
    QVERIFY(!window->actions().contains(window->ui->actionLocalDeleteItem));

    // Every vault selected: nothing to copy, cut or move.
    WindowSelection::selectVaultItems(window.get(), root(), {});
    // The root's items show in whichever page of the stacked widget is current: the tree at index
    // 0, otherwise the list.
    QAbstractItemView *view = window->ui->tavViewStackedWidget->currentIndex() == 0
        ? static_cast<QAbstractItemView *>(window->ui->treeView)
        : static_cast<QAbstractItemView *>(window->ui->listView);
    view->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(view->hasFocus());
    window->on_actionSelectAll_triggered();
    // At least vaults A and B.
    QVERIFY(window->getSelectedItems().size() >= 2);
    QVERIFY(!window->ui->actionCopyItem->isEnabled());
    QVERIFY(!window->ui->actionCutItem->isEnabled());
    QVERIFY(!window->ui->actionMoveItem->isEnabled());
}

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to the handler, in order, none of them opened.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

void TestClipboard::disabledOpenInFileManagerDoesNothing()
{
    UrlRecorder recorder;
    // The "open" slot takes every file URL, so nothing reaches the system file manager; the
    // handler is unset again afterwards.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    WindowSelection::selectVaultItems(window.get(), root(), {a});
    // A click on an invalid index, with vault A selected, leaves the action visible but disabled.
    window->on_treeView_clicked(QModelIndex());
    QVERIFY(window->ui->actionOpenInFinder->isVisible());
    QVERIFY(!window->ui->actionOpenInFinder->isEnabled());
    // Triggered directly despite being disabled, it must still open nothing.
    window->on_actionOpenInFinder_triggered();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.opened, QList<QUrl>());
}

void TestClipboard::localBrowserBesideAVault()
{
    // Three files and one folder, so the local listing is expected to hold four rows.
    const QString local = files->path("Local documents");
    QVERIFY(QDir().mkpath(local));
    for (const char *name : {"budget 2026.ods", "letter.txt", "photo.jpg"})
        QVERIFY(writeBytes(local + "/" + name, QByteArray(1500, 'x')));
    QVERIFY(QDir().mkpath(local + "/Projects"));
    window->resize(1200, 760);
    window->show();
    refreshFolderTree();
    WindowSelection::selectVaultItems(window.get(), at<TAVItemContainer>("A/Docs"), {at("A/Docs/a.txt")});
    window->syncDirView();
    // The local pane's model is rooted at the new folder, then the local view is synced to it.
    auto *listing = qobject_cast<LocalFileSystemModel *>(window->ui->fsTreeView->model());
    listing->setRootPath(local);
    window->syncLocalDirView();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The folder tree fills in the background: shown in step once it has.
    QTest::qWait(500);
    // Synced again once the listing has had time to fill, then waited on briefly before the
    // checks.
    window->syncLocalDirView();
    QTest::qWait(200);
    QVERIFY(window->ui->fsTreeView->isVisible());
    QVERIFY(window->ui->treeView->isVisible());
    QCOMPARE(listing->rowCount(), 4);
    // A screenshot is taken only when screenshots are enabled, and taking it must succeed.
    if (ScreenShot::enabled())
        QVERIFY(ScreenShot::take("clip-local-browser-beside-vault"));
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
