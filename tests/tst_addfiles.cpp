/*
 * Drives the Add Files action of MainWindow end to end: a file dialog answered with chosen local
 * paths, a ScriptedPrompter or HookedPrompter answering message boxes, and vaults counting their
 * index saves. Each case builds fresh local files and CountingVault folders in a work folder under
 * the plugged drive, triggers the action, waits for the job to end, and then compares the vault as
 * a fresh load reads it (reloaded) with the local tree (readLocal), the prompts shown, the bodies
 * left on the disk and the save count. The cases cover cancelling, a kill snapshot, failed saves
 * and writes, replace answers, space and size limits, bad names, wiping and statistics throttling.
 */
#include "cryptovectors.h"
#include "windowdrive.h"
#include "filedialoganswer.h"
#include "filesizelimit.h"
#include "fixeddrivelocator.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "scratchfiles.h"
#include "scriptedprompter.h"
#include "tavcryptothread.h"
#include "tavfile.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfolder.h"
#include "tavprogressdialog.h"
#include "tavstickmanager.h"
#include "tavvault.h"
#include "treetestutils.h"
#include "usbstick.h"
#include "vaultfixture.h"

#include <QtTest>

#include <QAction>
#include <QLabel>

#include <memory>

#include <unistd.h>

namespace {

// Counts the index writes, so a job is seen to commit once.
class CountingVault : public TAVVault
{
public:
    using TAVVault::TAVVault;
    // Counts every call, failed ones included, before handing over to the real save.
    int save() override
    {
        ++saves;
        return TAVVault::save();
    }
    int saves = 0;
};

// Path below the vault -> plain bytes of every file, "<folder>" for folders.
using Tree = QMap<QString, QByteArray>;

void readItems(TAVItemContainer *container, const QString &prefix, Tree &tree, const QString &scratch)
{
    for (int i = 0; i < container->getItemCount(); ++i) {
        TAVItem *item = container->getItemAt(i);
        const QString path = prefix + item->GetName();
        if (auto *file = qobject_cast<TAVFile *>(item)) {
            // Each file is decrypted to the same scratch path, read, then removed, so the next
            // file starts without a leftover.
            file->decrypt(scratch);
            tree.insert(path, fileBytes(scratch));
            QFile::remove(scratch);
        } else {
            tree.insert(path, "<folder>");
            // Folders recurse with the path plus a slash, giving keys like Tree/sub/deep.bin.
            readItems(static_cast<TAVItemContainer *>(item), path + "/", tree, scratch);
        }
    }
}

// The vault as a fresh load of its folder finds it; "<not loaded>" as the
// only key when its index can't be read.
Tree reloaded(const TAVVault *vault)
{
    // A separate vault with no parent over the same folder, cipher and key, so only what was
    // written to the disk is seen.
    TAVVault copy(nullptr, "copy", vault->getFullPhysicalVaultPath(), vault->getCipher(), vault->getKey());
    Tree tree;
    // A failed load returns a single "<not loaded>" key, so any comparison against a real tree
    // fails visibly.
    if (copy.load() != 0)
        return Tree{{"<not loaded>", QByteArray()}};
    QTemporaryDir scratch;
    readItems(&copy, QString(), tree, scratch.filePath("plain"));
    // Drops the items the load added before the copy goes out of scope.
    copy.removeAll();
    return tree;
}

// The same for a local folder, as an add walks it (hidden entries left out).
void readLocal(const QString &folder, const QString &prefix, Tree &tree)
{
    // Without QDir::Hidden the listing skips dot files, matching what an add leaves out.
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString path = prefix + info.fileName();
        if (info.isDir()) {
            tree.insert(path, "<folder>");
            readLocal(info.filePath(), path + "/", tree);
        } else {
            tree.insert(path, fileBytes(info.filePath()));
        }
    }
}

QStringList texts(const ScriptedPrompter &prompter, bool questions = true)
{
    QStringList list;
    // With questions false, boxes with the Question icon are dropped, leaving only the messages.
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        if (questions || p.icon != QMessageBox::Question)
            list << p.text;
    return list;
}

QStringList childNames(const TAVItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->getItemCount(); ++i)
        names << container->getItemAt(i)->GetName();
    // Sorted case-insensitively, so x.txt, Y.txt and z.txt keep that order.
    names.sort(Qt::CaseInsensitive);
    return names;
}

const QString removeQuestion =
    "Would you like to completely remove the original file(s) from your computer?";
const QString wipeQuestion =
    "You are about to securely wipe the original file(s) from your computer. You will not be able to "
    "recover these file(s) once they have been removed. Do you wish to continue?";

// Answers like ScriptedPrompter, and runs a hook when a box with this text
// opens (before it is answered).
class HookedPrompter : public ScriptedPrompter
{
public:
    QHash<QString, std::function<void()>> hooks;
    int choose(QMessageBox *box) override
    {
        // The hook runs before the box is answered, so a case can change the disk or read the
        // window at exactly that moment.
        if (auto hook = hooks.value(box->text()))
            hook();
        return ScriptedPrompter::choose(box);
    }
};

} // namespace

class TestAddFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addsFilesAndFolderTreeByteForByte();
    void cancelDuringTheSecondOfThreeFiles();
    void killedAddLeavesNoBodyBehind();
    void failedIndexSaveWipesNothing();
    void replacedItemSurvivesAFailedReplace_data();
    void replacedItemSurvivesAFailedReplace();
    void replaceQuestion_data();
    void replaceQuestion();
    void spaceAndSizeLimits_data();
    void spaceAndSizeLimits();
    void missingPathsAreReportedNotAdded();
    void namesExtractWouldRefuseAreNotAdded();
    void wipeRemovesOnlyWhatWasStored();
    void statisticsAreCoalescedDuringAJob();
    void targetThatRefusesFiles();
    void canAddFileAsksTheSystem_data();
    void canAddFileAsksTheSystem();

private:
    CountingVault *addVault(const QString &name);
    // Runs Add Files with the dialog answered by `choose`.
    void addFiles(ModalAnswerer::Action choose);
    QString local(const QString &relative, const QByteArray &bytes);

    QTemporaryDir dir;
    FixedDriveLocator drives;
    QString drive;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<MainWindow> window;
    QList<CountingVault *> vaults;
};

void TestAddFiles::initTestCase()
{
    QVERIFY(dir.isValid());
    drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
}

void TestAddFiles::init()
{
    // A fresh work folder per case under the plugged drive keeps the vaults and local files of one
    // case from the next.
    work = std::make_unique<QTemporaryDir>(dir.filePath("work-XXXXXX"));
    QVERIFY(work->isValid());
    window = std::make_unique<MainWindow>();
    window->unlocked = true;
    window->showMainPage();
}

void TestAddFiles::cleanup()
{
    // The window goes before the vaults it may still show; each vault is taken off the root and
    // its tree destroyed before the rest is cleared.
    window.reset();
    for (CountingVault *vault : qAsConst(vaults)) {
        TAVFileSystem::getInstance()->removeItem(vault);
        destroyItemTree(vault);
    }
    vaults.clear();
    TAVFileSystem::getInstance()->removeAll();
    work.reset();
}

CountingVault *TestAddFiles::addVault(const QString &name)
{
    const QString folder = work->filePath("vaults/" + name);
    QDir().mkpath(folder);
    // Marked loaded and added to the root so the window treats it as an open vault, then shown so
    // Add Files targets it.
    auto *vault = new CountingVault(TAVFileSystem::getInstance(), name, folder, TAV_AES256,
                                    CryptoVectors::key());
    vault->setLoaded(true);
    TAVFileSystem::getInstance()->addItem(vault);
    vaults << vault;
    window->updateView(vault);
    return vault;
}

QString TestAddFiles::local(const QString &relative, const QByteArray &bytes)
{
    const QString path = work->filePath("local/" + relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An empty path means the write failed.
    return writeBytes(path, bytes) ? path : QString();
}

void TestAddFiles::addFiles(ModalAnswerer::Action choose)
{
    ModalAnswerer answers(10000);
    answers.act(choose);
    // trigger returns only after the job ends: the checks below require the window no longer busy
    // and the progress dialog closed.
    window->ui->actionAdd_Files->trigger();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QVERIFY(!window->busy);
    QVERIFY(!window->progressDialog->isVisible());
}

void TestAddFiles::addsFilesAndFolderTreeByteForByte()
{
    CountingVault *vault = addVault("Alpha");
    local("a.txt", "alpha");
    local("empty.bin", QByteArray());
    local("big.bin", CryptoVectors::pattern(300000));
    local("Tree/b.txt", "bravo");
    local("Tree/A.txt", "first by name");
    local("Tree/.hidden", "never added");
    local("Tree/sub/deep.bin", CryptoVectors::pattern(70000));
    // An empty folder must come through as a folder entry with nothing under it.
    QVERIFY(QDir().mkpath(work->filePath("local/Tree/empty folder")));

    ScriptedPrompter prompter;
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"a.txt", "empty.bin", "big.bin", "Tree"}));

    Tree expected;
    // The expected tree is the local folder as an add walks it, so the hidden file must be absent.
    readLocal(work->filePath("local"), QString(), expected);
    QVERIFY(!expected.contains("Tree/.hidden"));
    QCOMPARE(reloaded(vault), expected);
    // One commit for the whole job, the originals asked about and kept.
    QCOMPARE(vault->saves, 1);
    QCOMPARE(texts(prompter), QStringList{removeQuestion});
    QCOMPARE(fileBytes(work->filePath("local/a.txt")), QByteArray("alpha"));
    // Six bodies for the six files: a.txt, empty.bin, big.bin, Tree/b.txt, Tree/A.txt and
    // Tree/sub/deep.bin; folders have none.
    QCOMPARE(VaultFixture::bodies(vault).size(), 6);
    // Nothing but bodies, the index and its sub-folders in the vault folder.
    QDirIterator it(vault->getFullPhysicalVaultPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        // Only index.dat and 32-character lowercase hex names may appear.
        QVERIFY2(name == "index.dat" || QRegularExpression("^[0-9a-f]{32}$").match(name).hasMatch(),
                 qPrintable(name));
    }
    QCOMPARE(MainWindow::vaultCipher, TAV_AES256);
    // Six items in the status line, because folders are not counted.
    QCOMPARE(window->ui->lblStatusText->text().section('\n', 1).endsWith(" (6 items)"), true);
}

void TestAddFiles::cancelDuringTheSecondOfThreeFiles()
{
    CountingVault *vault = addVault("Alpha");
    local("1.bin", "first");
    // 96 MiB makes the second file long enough for progress signals to arrive while it is being
    // written.
    local("2.bin", CryptoVectors::pattern(96 * 1024 * 1024));
    local("3.bin", "third");
    // The user presses Cancel once the second file is under way.
    // With KV_SHOT_DIR set the progress window is also saved there as a picture.
    const QString shots = qEnvironmentVariable("KV_SHOT_DIR");
    connect(window->cryptoThread, &TAVCryptoThread::progress, window.get(), [this, shots] {
        // Cancels only once, on the first progress of 2.bin; wasCanceled keeps later signals from
        // cancelling again.
        if (window->cryptoThread->source.endsWith("2.bin") && !window->progressDialog->wasCanceled) {
            if (!shots.isEmpty())
                window->progressDialog->grab().save(shots + "/shot-add-progress.png");
            window->progressDialog->cancel();
        }
    });

    ScriptedPrompter prompter;
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"1.bin", "2.bin", "3.bin"}));

    QCOMPARE(texts(prompter), QStringList{"The copy operation was cancelled by the user"});
    // 1.bin is kept, the partial 2.bin is gone and 3.bin never started; the job still commits
    // once, with one body.
    QCOMPARE(childNames(vault), QStringList{"1.bin"});
    QCOMPARE(reloaded(vault), (Tree{{"1.bin", "first"}}));
    QCOMPARE(vault->saves, 1);
    QCOMPARE(VaultFixture::bodies(vault).size(), 1);
}

// What a kill during an add job leaves in the vault folder (taken as the
// second of three files is written, the index not yet saved): the next load
// keeps no body its index does not name, so no repair brings one back.
void TestAddFiles::killedAddLeavesNoBodyBehind()
{
    CountingVault *vault = addVault("Alpha");
    const QString old = work->filePath("old/kept.txt");
    QVERIFY(QDir().mkpath(work->filePath("old")));
    QVERIFY(writeBytes(old, "kept before"));
    vault->addFile(old)->encrypt(old);
    QCOMPARE(vault->save(), 0);
    local("1.bin", "first");
    // 8 MiB is enough to see a progress signal while 2.bin is written, before the index is saved.
    local("2.bin", CryptoVectors::pattern(8 * 1024 * 1024));
    local("3.bin", "third");

    const QString killed = work->filePath("killed");
    bool taken = false;
    connect(window->cryptoThread, &TAVCryptoThread::progress, window.get(), [&] {
        // The snapshot is taken once, at the first progress of 2.bin.
        if (taken || !window->cryptoThread->source.endsWith("2.bin"))
            return;
        taken = true;
        const QMap<QString, QByteArray> tree = treeOf(vault->getFullPhysicalVaultPath());
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            const QString path = killed + "/" + it.key();
            // kFolderEntry marks folders in treeOf's map; other values are file bytes copied into
            // the snapshot.
            if (it.value() == kFolderEntry)
                QDir().mkpath(path);
            else
                writeBytes(path, it.value());
        }
    });
    ScriptedPrompter prompter;
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"1.bin", "2.bin", "3.bin"}));
    QVERIFY(taken);
    // The live add itself finishes: all three new files and the old one are in the tree.
    QCOMPARE(childNames(vault), (QStringList{"1.bin", "2.bin", "3.bin", "kept.txt"}));

    // Loading the snapshot stands for the next start after a kill.
    TAVVault after(nullptr, "Alpha", killed, vault->getCipher(), vault->getKey());
    QCOMPARE(after.load(), 0);
    QCOMPARE(childNames(&after), QStringList{"kept.txt"});
    QStringList named;
    for (int i = 0; i < after.getItemCount(); ++i)
        named << QDir(killed).relativeFilePath(static_cast<TAVFile *>(after.getItemAt(i))->getFullPhysicalFileName());
    // The bodies on the disk must be exactly those its index names, here only kept.txt's.
    QCOMPARE(VaultFixture::bodies(&after), named);
    after.removeAll();
}

void TestAddFiles::failedIndexSaveWipesNothing()
{
    CountingVault *vault = addVault("Alpha");
    // One file on the disk already.
    const QString kept = work->filePath("old/kept.txt");
    QDir().mkpath(work->filePath("old"));
    QVERIFY(writeBytes(kept, "kept before"));
    vault->addFile(kept)->encrypt(kept);
    QCOMPARE(vault->save(), 0);
    const QStringList bodiesBefore = VaultFixture::bodies(vault);
    const QString a = local("a.txt", "alpha");
    const QString b = local("Tree/b.txt", "bravo");

    // The user agrees to the wipe; then the disk refuses the index.
    std::unique_ptr<FileSizeLimit> full;
    HookedPrompter prompter;
    // Yes to the removal question and Yes to the wipe.
    prompter.choices = {1, 1};
    // The limit is set as the wipe is answered, so the index save that comes after fails.
    prompter.hooks.insert(wipeQuestion, [&full] { full = std::make_unique<FileSizeLimit>(1); });
    const QString error = "The vault Alpha could not be saved, so the files just added are not kept in it. "
                          "The original files have not been removed.";
    // Behind the box: what the list and the status bar show then.
    TAVFileSystemModel *model = TAVFileSystemModel::getInstance();
    TAVItemContainer *shownBehind = nullptr;
    QStringList rowsBehind;
    QString statusBehind;
    // Runs as the error box opens: lifts the limit and records the view and status line behind the
    // box.
    prompter.hooks.insert(error, [&] {
        full.reset();
        shownBehind = model->rootItem();
        for (int row = 0; row < model->rowCount(); ++row)
            rowsBehind << model->index(row, 0).data().toString();
        statusBehind = window->ui->lblStatusText->text();
    });
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"a.txt", "Tree"}));

    QCOMPARE(texts(prompter), (QStringList{removeQuestion, wipeQuestion, error}));
    // The error hook reset the limit, so it is gone by now.
    QVERIFY(!full);
    QCOMPARE(shownBehind, static_cast<TAVItemContainer *>(vault));
    QCOMPARE(rowsBehind, QStringList{"kept.txt"});
    QCOMPARE(statusBehind, window->ui->lblStatusText->text());
    // The status already counts only kept.txt while the error is up.
    QVERIFY2(statusBehind.endsWith(" (1 item)"), qPrintable(statusBehind));
    QCOMPARE(fileBytes(a), QByteArray("alpha"));
    QCOMPARE(fileBytes(b), QByteArray("bravo"));
    // The originals stay on the local disk and the saved vault still holds only kept.txt.
    QCOMPARE(reloaded(vault), (Tree{{"kept.txt", "kept before"}}));
    // What the window shows is what the disk holds: the new items are out
    // of the tree and the view, their bodies gone, the old one kept.
    QCOMPARE(childNames(vault), QStringList{"kept.txt"});
    QCOMPARE(model->rootItem(), static_cast<TAVItemContainer *>(vault));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), QString("kept.txt"));
    QCOMPARE(VaultFixture::bodies(vault), bodiesBefore);
}

void TestAddFiles::replacedItemSurvivesAFailedReplace_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("write fails") << false;
}

void TestAddFiles::replacedItemSurvivesAFailedReplace()
{
    QFETCH(bool, cancel);
    CountingVault *vault = addVault("Alpha");
    const QString old = work->filePath("old/doc.bin");
    QDir().mkpath(work->filePath("old"));
    QVERIFY(writeBytes(old, "old content"));
    TAVFile *item = vault->addFile(old);
    item->encrypt(old);
    QCOMPARE(vault->save(), 0);
    const QUuid id = item->GetId();
    // The cancel row uses a 96 MiB source so the cancel lands during the write; the other uses
    // 2000000 bytes, above the 200000-byte limit set below.
    const QString source = local("doc.bin", CryptoVectors::pattern(cancel ? 96 * 1024 * 1024 : 2000000));

    // Cancels at the first progress in the cancel row; wasCanceled stops a second cancel.
    connect(window->cryptoThread, &TAVCryptoThread::progress, window.get(), [this, cancel] {
        if (cancel && !window->progressDialog->wasCanceled)
            window->progressDialog->cancel();
    });
    ScriptedPrompter prompter;
    prompter.choices = {0}; // " Yes ", replace it
    {
        // The limit lives only for this block, so the checks below run without it.
        std::unique_ptr<FileSizeLimit> full;
        if (!cancel) {
            // isActive confirms the limit took hold; otherwise the write would not fail.
            full = std::make_unique<FileSizeLimit>(200000);
            QVERIFY(full->isActive());
        }
        addFiles(FileDialogAnswer::select(work->filePath("local"), {"doc.bin"}));
    }

    // Questions are left out; one message must remain, either the cancel notice or the write
    // error.
    const QStringList shown = texts(prompter, false);
    QCOMPARE(shown.size(), 1);
    if (cancel) {
        QCOMPARE(shown.first(), QString("The copy operation was cancelled by the user"));
    } else {
        // A write failure names the source and is not reported as a full disk.
        QVERIFY2(shown.first().startsWith(source + " could not be encrypted into the vault: "),
                 qPrintable(shown.first()));
        QVERIFY(!shown.first().contains("disk is full"));
    }
    QCOMPARE(childNames(vault), QStringList{"doc.bin"});
    // The same item object, with the same id, stays in the tree, and the disk keeps the old
    // content.
    QCOMPARE(vault->getItem("doc.bin"), static_cast<TAVItem *>(item));
    QCOMPARE(item->GetId(), id);
    QCOMPARE(reloaded(vault), (Tree{{"doc.bin", "old content"}}));
    QCOMPARE(VaultFixture::bodies(vault).size(), 1);
}

void TestAddFiles::replaceQuestion_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("replaced"); // per file x, y, z: n new content, o old
    // Answers are 0 Yes, 1 Yes to All, 2 No; after Yes to All no more replace questions come, so
    // only one is asked.
    QTest::newRow("Yes to All at the first") << QList<int>{1} << 1 << "nnn";
    QTest::newRow("No to each") << QList<int>{2, 2, 2} << 3 << "ooo";
    // With no scripted answers each of the three questions is still asked and nothing is replaced.
    QTest::newRow("closed by the lock") << QList<int>{} << 3 << "ooo";
    QTest::newRow("Yes, No, Yes") << QList<int>{0, 2, 0} << 3 << "non";
}

void TestAddFiles::replaceQuestion()
{
    QFETCH(QList<int>, answers);
    QFETCH(QString, replaced);
    CountingVault *vault = addVault("Alpha");
    // Existing names differ in case from the new ones for y.
    for (const QString &name : QStringList{"x.txt", "Y.txt", "z.txt"}) {
        const QString old = work->filePath("old/" + name);
        QDir().mkpath(work->filePath("old"));
        QVERIFY(writeBytes(old, "old " + name.toUtf8()));
        vault->addFile(old)->encrypt(old);
    }
    QCOMPARE(vault->save(), 0);
    // The new y.txt clashes with the stored Y.txt, so the name match is case-insensitive.
    for (const QString &name : QStringList{"x.txt", "y.txt", "z.txt"})
        local(name, "new " + name.toUtf8());

    HookedPrompter prompter;
    prompter.choices = answers;
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"x.txt", "y.txt", "z.txt"}));

    QStringList asked;
    for (const QString &text : texts(prompter))
        if (text.contains("already contains"))
            asked << text;
    // Only the replace questions are counted, whatever other boxes appear.
    QTEST(asked.size(), "asked");
    // The first question names x.txt; the second, when asked, names y.txt as the new file spells
    // it.
    QCOMPARE(asked.first(), QString::fromUtf8("Kolvane\u2122 vave already contains a file name 'x.txt'. "
                                              "Would you like to replace the existing file?"));
    if (asked.size() > 1)
        QVERIFY(asked.at(1).contains("'y.txt'"));
    const Tree tree = reloaded(vault);
    // QMap keys sort case-sensitively, so Y.txt comes before x.txt; the stored name Y.txt is kept
    // even when its content is replaced.
    QCOMPARE(tree.keys(), (QStringList{"Y.txt", "x.txt", "z.txt"}));
    const QStringList names = {"x.txt", "Y.txt", "z.txt"};
    const QList<QByteArray> fresh = {"new x.txt", "new y.txt", "new z.txt"};
    const QList<QByteArray> kept = {"old x.txt", "old Y.txt", "old z.txt"};
    // replaced[i] picks the content: with "non", x and z get the new bytes and Y keeps the old.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tree.value(names[i]), replaced[i] == 'n' ? fresh[i] : kept[i]);
}

void TestAddFiles::spaceAndSizeLimits_data()
{
    QTest::addColumn<bool>("fat");
    QTest::addColumn<qint64>("free");  // -1: the disk's own
    QTest::addColumn<qint64>("size");  // of a.bin; b.txt holds 5 bytes
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("stored");
    const QString fatText = "It is not possible to encrypt the selected file. This may be due to a "
                            "restriction of the USB flash drive file system or the drive is full.";
    const QString fullText = "The application can not add more files because the vault's disk is full.";
    // On FAT a 4 GiB file is refused with the FAT message, and the job moves on to b.txt.
    QTest::newRow("FAT refuses 4 GiB, the job goes on")
        << true << qint64(-1) << qint64(4294967296) << QStringList{fatText} << QStringList{"b.txt"};
    // Its body, with the 512-byte header, would pass the limit.
    QTest::newRow("FAT refuses 4 GiB less the header")
        << true << qint64(-1) << qint64(4294967296 - 512) << QStringList{fatText} << QStringList{"b.txt"};
    // Off FAT the 4 GiB file only fails for space: 4294967295 free is one byte short, and nothing
    // is stored.
    QTest::newRow("4 GiB on another volume is only a matter of space")
        << false << qint64(4294967295) << qint64(4294967296) << QStringList{fullText} << QStringList{};
    // The space is asked once per job and counted down: a.bin takes all of
    // it, so b.txt no longer fits.
    QTest::newRow("exactly the free space") << false << qint64(1000) << qint64(1000) << QStringList{fullText}
                                            << QStringList{"a.bin"};
    // 3024 free leaves room for both files plus a 512-byte header each.
    QTest::newRow("room for both") << false << qint64(2000 + 2 * 512) << qint64(1000) << QStringList{}
                                   << QStringList{"a.bin", "b.txt"};
    // 999 free is one byte less than a.bin; the job stops before b.txt too.
    QTest::newRow("one byte more stops the job") << false << qint64(999) << qint64(1000)
                                                 << QStringList{fullText} << QStringList{};
    // With 0 free the empty a.bin is stored, but b.txt's 5 bytes are refused.
    QTest::newRow("an empty file needs no space") << false << qint64(0) << qint64(0)
                                                  << QStringList{fullText} << QStringList{"a.bin"};
}

void TestAddFiles::spaceAndSizeLimits()
{
    QFETCH(bool, fat);
    QFETCH(qint64, free);
    QFETCH(qint64, size);
    QFETCH(QStringList, stored);
    CountingVault *vault = addVault("Alpha");
    // Marking the vault FAT brings in that file system's size limit.
    if (fat)
        vault->setFileSystemType(FileUtils::TAV_FS_FAT);
    int asked = 0;
    // -1 keeps the window's own free-space lookup, so asked stays 0.
    if (free >= 0)
        window->freeDiskSpace = [free, &asked](const QString &) {
            ++asked;
            return quint64(free);
        };
    // Sparse: a 4 GiB source costs no disk.
    QFile big(local("a.bin", QByteArray()));
    // resize grows the empty file to the row's size.
    QVERIFY(big.resize(size));
    local("b.txt", "bravo");

    ScriptedPrompter prompter;
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"a.bin", "b.txt"}));

    QTEST(texts(prompter, false), "messages");
    QCOMPARE(childNames(vault), stored);
    // The saved index agrees with the tree in memory.
    QCOMPARE(reloaded(vault).keys(), stored);
    // Asked once for the job, not once per file.
    QCOMPARE(asked, free >= 0 ? 1 : 0);
}

void TestAddFiles::missingPathsAreReportedNotAdded()
{
    CountingVault *vault = addVault("Alpha");
    local("real.txt", "here");
    const QString ghost = local("ghost.txt", "gone before the dialog returns");
    ScriptedPrompter prompter;
    // The callback removes ghost.txt after it is chosen but before the dialog returns.
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"real.txt", "ghost.txt"},
                                      [ghost] { QFile::remove(ghost); }));
    // The missing path is reported in full, and it is the only message shown.
    QCOMPARE(texts(prompter, false),
             QStringList{"These items could not be found and were not added:\n"
                         + work->filePath("local/ghost.txt")});
    QCOMPARE(reloaded(vault), (Tree{{"real.txt", "here"}}));
}

// A name that could never be saved out again (a backslash, a colon) is
// refused at the door with the name rules' message; the rest is added.
void TestAddFiles::namesExtractWouldRefuseAreNotAdded()
{
    CountingVault *vault = addVault("Alpha");
    local("fine.txt", "fine");
    // A backslash in a file name is legal on this file system, so the file can be made for the
    // test.
    local("back\\slash.txt", "odd");
    local("Tree/time 10:30.txt", "odd too");
    local("Tree/kept.txt", "kept");
    ScriptedPrompter prompter;
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"fine.txt", "back\\slash.txt", "Tree"}));
    const QString rule = "The filename %1 contains characters that are not allowed on all platforms.";
    QCOMPARE(texts(prompter, false),
             (QStringList{rule.arg(work->filePath("local/back\\slash.txt")),
                          rule.arg(work->filePath("local/Tree/time 10:30.txt"))}));
    // The folder and its acceptable file are added; the refused names leave no entry behind.
    QCOMPARE(reloaded(vault), (Tree{{"fine.txt", "fine"}, {"Tree", "<folder>"}, {"Tree/kept.txt", "kept"}}));
}

void TestAddFiles::wipeRemovesOnlyWhatWasStored()
{
    CountingVault *vault = addVault("Alpha");
    // Tree/c.txt clashes with an item kept by " No ".
    const QString old = work->filePath("old/c.txt");
    QDir().mkpath(work->filePath("old"));
    QVERIFY(writeBytes(old, "kept in the vault"));
    // c.txt already lives in the vault's Tree folder.
    vault->addFolder("Tree")->addFile(old)->encrypt(old);
    QCOMPARE(vault->save(), 0);
    local("Tree/a.txt", "alpha");
    local("Tree/.hidden", "not stored");
    local("Tree/c.txt", "refused");
    local("Tree/sub/b.txt", "bravo");

    ScriptedPrompter prompter;
    prompter.choices = {2, 1, 1}; // " No " to the replace, then yes to the wipe twice
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"Tree"}));

    // The replace question comes first and is skipped; then removal and wipe are both asked.
    QCOMPARE(texts(prompter).mid(1), (QStringList{removeQuestion, wipeQuestion}));
    // Only what was stored is wiped: .hidden was never added and c.txt was refused, so both stay;
    // sub goes entirely since its one file was stored.
    QCOMPARE(entries(work->filePath("local/Tree")), (QStringList{".hidden", "c.txt"}));
    QVERIFY(!QFileInfo::exists(work->filePath("local/Tree/sub")));
    QCOMPARE(reloaded(vault), (Tree{{"Tree", "<folder>"}, {"Tree/a.txt", "alpha"},
                                    {"Tree/c.txt", "kept in the vault"}, {"Tree/sub", "<folder>"},
                                    {"Tree/sub/b.txt", "bravo"}}));
}

void TestAddFiles::statisticsAreCoalescedDuringAJob()
{
    addVault("Alpha");
    for (int i = 0; i < 40; ++i)
        local(QString("Many/%1.txt").arg(i), QByteArray::number(i));
    int walks = 0;
    // Counts every statistics walk through the total-space lookup.
    window->totalDiskSpace = [&walks](const QString &) {
        ++walks;
        return quint64(1) << 40;
    };
    // A refresh interval of 60000 keeps timed refreshes out of the job, so only direct refreshes
    // count.
    window->statsRefreshMs = 60000;
    ScriptedPrompter prompter;
    addFiles(FileDialogAnswer::select(work->filePath("local"), {"Many"}));
    // The refresh at the end, and the one pending from the job: never one per file.
    QVERIFY2(walks <= 3, qPrintable(QString::number(walks)));
    QVERIFY(window->ui->lblStatusText->text().endsWith(" (40 items)"));
}

void TestAddFiles::targetThatRefusesFiles()
{
    // No dialog opens in either case.
    ModalAnswerer answers;
    ScriptedPrompter prompter;
    CountingVault *vault = addVault("Alpha");
    // The root of the vault tree belongs to no vault: only a log line.
    window->updateView(TAVFileSystem::getInstance());
    window->on_actionAdd_Files_triggered();
    // At the root nothing is shown to the user.
    QCOMPARE(texts(prompter), QStringList());
    // A vault that is not loaded takes no files.
    vault->setLoaded(false);
    window->updateView(vault);
    window->on_actionAdd_Files_triggered();
    QCOMPARE(texts(prompter), QStringList{"Cannot add files here."});
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    // Neither refusal leaves the window busy.
    QVERIFY(!window->busy);
}

void TestAddFiles::canAddFileAsksTheSystem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("writable folder") << "folder" << true;
    QTest::newRow("file") << "file" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("read-only folder") << "read-only" << false;
}

void TestAddFiles::canAddFileAsksTheSystem()
{
    QFETCH(QString, kind);
    // Each row's path is named after its kind, and only some rows create it; the missing row
    // creates nothing.
    const QString path = work->filePath(kind);
    if (kind == "file")
        QVERIFY(writeBytes(path, "x"));
    if (kind == "folder" || kind == "read-only")
        QVERIFY(QDir().mkpath(path));
    if (kind == "read-only") {
        // Root ignores the folder's permissions, so the read-only row cannot be tested that way.
        if (::geteuid() == 0)
            QSKIP("root may write into any folder");
        // Owner read and enter only, no write.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
    }
    // Listed before and after to show the check leaves no probe file behind, in the folder or
    // beside it.
    const QStringList before = QDir(work->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // canAddFile is expected to hold only for an existing writable folder.
    QTEST(MainWindow::canAddFile(QFileInfo(path)), "expected");
    if (QFileInfo(path).isDir())
        QCOMPARE(entries(path), QStringList());
    QCOMPARE(QDir(work->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // Gives write back so the temporary folder can be removed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(TestAddFiles)
#include "tst_addfiles.moc"
