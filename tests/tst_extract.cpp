/*
 * Drives the main window's Extract action end to end and checks both the files that land in a
 * temporary target folder and the boxes the scripted prompter recorded. Each test builds a window
 * with makeWindow, fills a vault through VaultFixture, picks items with select, then calls
 * extractTo, which answers the folder dialog and triggers the decrypt action. The prompter's
 * choices list scripts the answers to the boxes in the order they appear. Its prompts list is then
 * compared with texts built by replaceText, doneText and invalidText. init gives every row a fresh
 * prompter and work folder, and cleanup drops both and calls removeAll on the file system
 * singleton.
 */
#include "fixeddrivelocator.h"
#include "windowdrive.h"
#include "filesizelimit.h"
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
#include "tavtreeview.h"
#include "tavvault.h"
#include "usbstick.h"
#include "vaultfixture.h"

#include <QtTest>

#include <QAction>
#include <QFileDialog>
#include <QItemSelectionModel>

#include <memory>

namespace {

// Fixed timestamps with whole seconds, a different one for each level, so a date copied onto the
// wrong item shows up as a mismatch.
const QDateTime kFileDate(QDate(2019, 3, 14), QTime(15, 9, 26));
const QDateTime kFolderDate(QDate(2018, 1, 2), QTime(3, 4, 5));
const QDateTime kInnerDate(QDate(2017, 6, 7), QTime(8, 9, 10));

// Builds deterministic filler in which byte i is seed + 7*i + i/251, truncated to char. For
// example, pattern(3, 1) gives the bytes 1, 8, 15.
QByteArray pattern(int size, char seed)
{
    // Qt::Uninitialized skips zero-filling, since the loop below writes every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 + i / 251);
    return bytes;
}

// Every entry of a folder, folders and hidden files included, by name.
QStringList listing(const QString &dir)
{
    // Sorting by name means the expected lists in the tests are written in name order, and
    // NoDotAndDotDot makes an empty folder give an empty list.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

QDateTime modifiedOf(const QString &path)
{
    // Both this value and the k...Date constants are local times, so QCOMPARE can match them
    // directly.
    return QFileInfo(path).lastModified();
}

// The prompt texts in the order they were shown.
QStringList texts(const ScriptedPrompter &prompter)
{
    // The result is used as an ordered list: a missing, extra or reordered box fails the
    // comparisons.
    QStringList seen;
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        seen << p.text;
    return seen;
}

QString replaceText(const QString &name)
{
    // This must match the window's wording character for character, because the tests compare
    // whole strings.
    return QStringLiteral("The folder already contains a file name '%1'. Would you like to replace "
                          "the existing file?")
        .arg(name);
}

QString doneText(const QString &target)
{
    // The target path is shown in square brackets, exactly as extractTo received it.
    return QStringLiteral("Selected files are extracted to: [%1]").arg(target);
}

QString invalidText(const QString &path)
{
    // Takes the item's path relative to the vault, for example "Docs/bad.txt", not a path on disk.
    return QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is either "
                          "corrupt, been tampered with or belongs to another license.\nDo you want to "
                          "delete it from your vault?")
        .arg(path);
}

} // namespace

// QtTest runs the private slots in the order they are declared, feeds each _data slot's rows to
// the slot of the same name, and calls init and cleanup around every row.
class TestExtract : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failureTextKeepsItsLanguage_data();
    void failureTextKeepsItsLanguage();

    void extractsFilesAndFoldersWithTheirDates();
    void folderMergesIntoAnExistingOne();
    void replaceQuestion_data();
    void replaceQuestion();
    void namesThatLeaveTheTargetAreRefused_data();
    void namesThatLeaveTheTargetAreRefused();
    void cancelKeepsTheLocalFiles();
    void linkInPlaceOfAFolderIsNeverFollowed_data();
    void linkInPlaceOfAFolderIsNeverFollowed();
    void targetSideFailureKeepsFileAndItem_data();
    void targetSideFailureKeepsFileAndItem();
    void damagedBodyIsOfferedForDeletion_data();
    void damagedBodyIsOfferedForDeletion();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Shows the container and selects these of its items in the details view.
    void select(MainWindow *window, TAVItemContainer *shown, const QList<TAVItem *> &items);
    // Runs the Extract action, choosing `target` in its folder dialog.
    void extractTo(MainWindow *window, const QString &target);

    // Lives for the whole run: initTestCase plugs it into drives once, and it is never recreated.
    QTemporaryDir dir;
    FixedDriveLocator drives;
    // Recreated by init for each row, so neither the scripted choices nor the recorded prompts
    // carry over between rows.
    std::unique_ptr<ScriptedPrompter> prompter;
    // Recreated under the current directory for each row, so every row writes into an empty
    // folder. cleanup deletes the folder together with whatever was extracted into it.
    std::unique_ptr<QTemporaryDir> work;
};

void TestExtract::initTestCase()
{
    // The drive name is only checked for being non-empty. The plugged drive stays in drives for
    // all the tests.
    QVERIFY(dir.isValid());
    const QString drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
}

void TestExtract::init()
{
    // A fresh prompter starts with no scripted choices and no recorded prompts.
    prompter = std::make_unique<ScriptedPrompter>();
    // QTemporaryDir replaces XXXXXX with random characters, so each row gets a folder name of its
    // own.
    work = std::make_unique<QTemporaryDir>(QDir::currentPath() + "/extract-XXXXXX");
    QVERIFY(work->isValid());
}

void TestExtract::cleanup()
{
    // The prompter and the work folder are released before the file system singleton is emptied.
    prompter.reset();
    work.reset();
    TAVFileSystem::getInstance()->removeAll();
}

std::unique_ptr<MainWindow> TestExtract::makeWindow()
{
    // unlocked is set directly on the window, and then showMainPage is called.
    auto window = std::make_unique<MainWindow>();
    window->unlocked = true;
    window->showMainPage();
    return window;
}

void TestExtract::select(MainWindow *window, TAVItemContainer *shown, const QList<TAVItem *> &items)
{
    // Makes the model list the children of shown. The loop below then finds the wanted items among
    // those rows by pointer.
    window->updateView(shown);
    TAVFileSystemModel *model = TAVFileSystemModel::getInstance();
    QItemSelectionModel *selection = window->ui->treeView->selectionModel();
    selection->clearSelection();
    // Only top-level rows are scanned: model->index(row, 0) has no parent, so every item must be a
    // direct child of shown.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (items.contains(model->itemFromIndex(index)))
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Focus goes to the tree view before getSelectedItems is read.
    window->ui->treeView->setFocus();
    // Fails if any requested item was not among the listed rows, because then fewer items are
    // selected than were asked for.
    QCOMPARE(window->getSelectedItems().size(), items.size());
}

void TestExtract::extractTo(MainWindow *window, const QString &target)
{
    // The lambda handles the next modal dialog. A failed QVERIFY inside it returns only from the
    // lambda, so answers.ok() below is what reports a dialog that was not handled.
    ModalAnswerer answers;
    answers.act([target](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        QCOMPARE(files->windowTitle(), QStringLiteral("Please choose a folder to extract the file(s) to:"));
        QCOMPARE(files->fileMode(), QFileDialog::Directory);
        // Pointing the dialog at target and then accepting it makes target the chosen folder.
        files->setDirectory(target);
        QMetaObject::invokeMethod(files, "accept");
    });
    // The checks after this line require the job to be over when trigger returns: busy must
    // already be false.
    window->ui->actionDecrypt_File->trigger();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QVERIFY(!window->busy);
}

void TestExtract::extractsFilesAndFoldersWithTheirDates()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    // The three sizes are 70000 bytes, 1 byte and 65536*3 + 17 = 196625 bytes, each with its own
    // seed, so swapped contents would not compare equal.
    const QByteArray a = pattern(70000, 1), b = pattern(1, 2), c = pattern(65536 * 3 + 17, 3);
    TAVFile *fileA = fixture.addFile(vault, "a.txt", a);
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    TAVFile *fileB = fixture.addFile(docs, "b.bin", b);
    TAVFolder *sub = fixture.addFolder(docs, "sub");
    TAVFile *fileC = fixture.addFile(sub, "c d.txt", c);
    TAVFolder *empty = fixture.addFolder(docs, "Empty");
    // Dates set deepest first: each one also dates its ancestors.
    for (TAVFile *file : {fileA, fileB, fileC})
        file->SetModifiedDate(kFileDate);
    sub->SetModifiedDate(kInnerDate);
    empty->SetModifiedDate(kInnerDate);
    docs->SetModifiedDate(kFolderDate);
    // Only a.txt and Docs are selected; b.bin, sub, c d.txt and Empty come out only because they
    // sit inside Docs.
    select(window.get(), vault, {fileA, docs});

    const QString target = work->path();
    extractTo(window.get(), target);

    // The target starts empty, so no replace question is expected, only the done box.
    QCOMPARE(texts(*prompter), QStringList({doneText(target)}));
    QCOMPARE(fileBytes(target + "/a.txt"), a);
    QCOMPARE(fileBytes(target + "/Docs/b.bin"), b);
    QCOMPARE(fileBytes(target + "/Docs/sub/c d.txt"), c);
    QVERIFY(QFileInfo(target + "/Docs/Empty").isDir());
    QCOMPARE(listing(target + "/Docs/Empty"), QStringList());
    // The exact listing proves that nothing beyond the selected items, such as a leftover
    // temporary file, stays in the target.
    QCOMPARE(listing(target), QStringList({"Docs", "a.txt"}));
    QCOMPARE(listing(target + "/Docs"), QStringList({"Empty", "b.bin", "sub"}));
    for (const char *file : {"/a.txt", "/Docs/b.bin", "/Docs/sub/c d.txt"})
        QCOMPARE(modifiedOf(target + file), kFileDate);
    QCOMPARE(modifiedOf(target + "/Docs"), kFolderDate);
    QCOMPARE(modifiedOf(target + "/Docs/sub"), kInnerDate);
    QCOMPARE(modifiedOf(target + "/Docs/Empty"), kInnerDate);
    // The vault is only read.
    QCOMPARE(vault->getItemCount(), 2);
}

void TestExtract::folderMergesIntoAnExistingOne()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    fixture.addFile(docs, "a.txt", "new a");
    TAVFolder *sub = fixture.addFolder(docs, "sub");
    fixture.addFile(sub, "b.txt", "new b");
    const QString target = work->path();
    // A Docs folder already exists in the target, with a clashing a.txt and an extra keep.txt that
    // the vault does not have.
    QVERIFY(QDir().mkpath(target + "/Docs"));
    QVERIFY(writeBytes(target + "/Docs/a.txt", "old a"));
    QVERIFY(writeBytes(target + "/Docs/keep.txt", "mine"));
    // Read before the extraction, for the date check at the end of this test.
    const QDateTime ownDate = modifiedOf(target + "/Docs");
    select(window.get(), vault, {docs});

    // One answer is enough because only a.txt clashes. The Docs folder itself is merged without a
    // question.
    prompter->choices = {0}; // " Yes "
    extractTo(window.get(), target);

    QCOMPARE(texts(*prompter), QStringList({replaceText("a.txt"), doneText(target)}));
    // Button indices as used by the tests' choices: 0 is " Yes ", 1 is "Yes to All" and 2 is " No
    // ".
    QCOMPARE(prompter->prompts.first().buttonTexts, QStringList({" Yes ", "Yes to All", " No "}));
    QCOMPARE(fileBytes(target + "/Docs/a.txt"), QByteArray("new a"));
    QCOMPARE(fileBytes(target + "/Docs/keep.txt"), QByteArray("mine"));
    QCOMPARE(fileBytes(target + "/Docs/sub/b.txt"), QByteArray("new b"));
    // keep.txt survives the merge, and sub is created inside the existing Docs folder.
    QCOMPARE(listing(target + "/Docs"), QStringList({"a.txt", "keep.txt", "sub"}));
    // A folder merged into keeps its own date.
    QVERIFY(modifiedOf(target + "/Docs") >= ownDate);
}

void TestExtract::replaceQuestion_data()
{
    // Scripted answers, one for each box, in the order the boxes are shown.
    QTest::addColumn<QList<int>>("choices");
    // The number of replace questions expected before the done box.
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QString>("replaced"); // which of x, y, z take the vault's content
    QTest::addColumn<bool>("finished");   // the job-finished box

    // Each of x, y and z is asked about and answered " Yes ", so all three take the vault's
    // content.
    QTest::newRow("Yes each") << QList<int>{0, 0, 0} << 3 << "xyz" << true;
    // The first answer, "Yes to All", covers y and z too, so only one question is shown.
    QTest::newRow("Yes to All") << QList<int>{1} << 1 << "xyz" << true;
    // A file the user chose to keep is no failure: the job still says it is done.
    QTest::newRow("No skips one") << QList<int>{0, 2, 0} << 3 << "xz" << true;
    // A box closed by the lock returns -1: x keeps its local content, y and z are still asked and
    // replaced, and no done box follows.
    QTest::newRow("closed by the lock") << QList<int>{-1, 0, 0} << 3 << "yz" << false;
}

void TestExtract::replaceQuestion()
{
    QFETCH(QList<int>, choices);
    QFETCH(int, prompts);
    QFETCH(QString, replaced);
    QFETCH(bool, finished);

    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    const QString target = work->path();
    QList<TAVItem *> items;
    // Every name exists both in the vault and as a local file, so each one triggers the replace
    // question.
    for (const QString &name : QStringList{"x", "y", "z"}) {
        items << fixture.addFile(vault, name, "vault " + name.toLatin1());
        QVERIFY(writeBytes(target + "/" + name, "local " + name.toLatin1()));
    }
    select(window.get(), vault, items);

    prompter->choices = choices;
    extractTo(window.get(), target);

    QStringList expected;
    // The questions are expected in x, y, z order, taking the first `prompts` names. For "Yes to
    // All" that is just x.
    for (int i = 0; i < prompts; ++i)
        expected << replaceText(QStringList({"x", "y", "z"}).at(i));
    if (finished)
        expected << doneText(target);
    QCOMPARE(texts(*prompter), expected);
    for (const QString &name : QStringList{"x", "y", "z"}) {
        // A name listed in `replaced` must hold "vault <name>"; any other name must still hold
        // "local <name>".
        const QByteArray want = (replaced.contains(name) ? "vault " : "local ") + name.toLatin1();
        QCOMPARE(fileBytes(target + "/" + name), want);
    }
    // The listing proves that no temporary or extra files remain beside x, y and z.
    QCOMPARE(listing(target), QStringList({"x", "y", "z"}));

    // "Yes to All" holds for one job only: the next one asks again.
    prompter->prompts.clear();
    // All three files now exist, so three questions answered " No " show that none of them was
    // replaced silently.
    prompter->choices = {2, 2, 2};
    extractTo(window.get(), target);
    QCOMPARE(prompter->prompts.size(), 3);
}

void TestExtract::namesThatLeaveTheTargetAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("refused");

    // A name that is exactly ".." is refused, whether it belongs to a file or a folder.
    QTest::newRow("file ..") << ".." << false << true;
    QTest::newRow("folder ..") << ".." << true << true;
    QTest::newRow("folder .") << "." << true << true;
    // Joined to the target, "../../escaped" would resolve to root/escaped, which the listing of
    // root below would catch.
    QTest::newRow("file with a slash") << "../../escaped" << false << true;
    QTest::newRow("folder with a slash") << "a/../../up" << true << true;
    // A colon or a backslash is refused even where the system does not treat it as a separator.
    QTest::newRow("colon") << "x:y.txt" << false << true;
    QTest::newRow("backslash") << "x\\y.txt" << false << true;
    // The length limit sits between these two rows: 256 characters are refused and 255 are
    // written.
    QTest::newRow("256 characters") << QString(256, 'n') << false << true;
    QTest::newRow("255 characters") << QString(255, 'n') << false << false;
    // Dots inside a name are allowed; only names that are exactly "." or ".." are refused.
    QTest::newRow("dots inside") << "a..b" << false << false;
}

void TestExtract::namesThatLeaveTheTargetAreRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, refused);

    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVItem *odd = nullptr;
    if (folder) {
        TAVFolder *f = fixture.addFolder(vault, "f");
        fixture.addFile(f, "inner.txt", "inner");
        odd = f;
    } else {
        odd = fixture.addFile(vault, "f", "odd");
    }
    // A sound item placed after the odd one shows that a refusal skips just that item and the job
    // goes on.
    TAVFile *next = fixture.addFile(vault, "next.txt", "next");
    select(window.get(), vault, {odd, next});
    // As an index read from the disk could hold it.
    odd->SetName(name);

    const QString root = work->path();
    // The target is two levels below root, so a name climbing up with ".." would land in deep or
    // in root, and the listings checked below would show it.
    const QString target = root + "/deep/target";
    QVERIFY(QDir().mkpath(target));
    extractTo(window.get(), target);

    // The refusal names the full joined path, target + "/" + name, not the bare name.
    const QString refusal =
        QStringLiteral("The filename %1 contains characters that are not allowed on all platforms and "
                       "cannot be copied.")
            .arg(target + "/" + name);
    if (refused) {
        // The refusal is the only box: in this case no done box follows.
        QCOMPARE(texts(*prompter), QStringList({refusal}));
        QCOMPARE(listing(target), QStringList({"next.txt"}));
    } else {
        QCOMPARE(texts(*prompter), QStringList({doneText(target)}));
        QCOMPARE(fileBytes(target + "/" + name), QByteArray("odd"));
    }
    // Nothing anywhere outside the target folder.
    QCOMPARE(listing(root), QStringList({"deep"}));
    // deep holds only target, so nothing was written one level up either.
    QCOMPARE(listing(root + "/deep"), QStringList({"target"}));
    // Checked in every row, since next.txt must be extracted whether the odd item was refused or
    // not.
    QCOMPARE(fileBytes(target + "/next.txt"), QByteArray("next"));
}

void TestExtract::linkInPlaceOfAFolderIsNeverFollowed_data()
{
    // The answers are 2 for " No ", 0 for " Yes " and -1 for a box closed by the lock.
    QTest::addColumn<int>("answer"); // to the replace question
    QTest::newRow("No keeps the link") << 2;
    QTest::newRow("Yes replaces the link") << 0;
    QTest::newRow("closed by the lock") << -1;
}

// A link planted where a folder is to be merged into leads elsewhere: the
// plain content never goes through it. It is asked about as a file of that
// name is, and replaced by a real folder only on " Yes ".
void TestExtract::linkInPlaceOfAFolderIsNeverFollowed()
{
    QFETCH(int, answer);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    fixture.addFile(docs, "secret.txt", "plain secret");
    const QString target = work->path() + "/target";
    const QString elsewhere = work->path() + "/elsewhere";
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QDir().mkpath(elsewhere));
    // Docs in the target is a symbolic link to the separate folder elsewhere, which starts empty.
    QVERIFY(QFile::link(elsewhere, target + "/Docs"));
    select(window.get(), vault, {docs});
    prompter->choices = {answer};
    extractTo(window.get(), target);

    // value(0) gives an empty string when nothing was shown, so a missing question fails as a
    // mismatch rather than an out-of-range access.
    QCOMPARE(texts(*prompter).value(0), replaceText("Docs"));
    // elsewhere must stay empty in every row, whatever the answer.
    QCOMPARE(listing(elsewhere), QStringList());
    if (answer == 0) {
        // After " Yes " the link is gone, and a real folder holding the extracted file stands in
        // its place.
        QVERIFY(!QFileInfo(target + "/Docs").isSymLink());
        QCOMPARE(fileBytes(target + "/Docs/secret.txt"), QByteArray("plain secret"));
    } else {
        QVERIFY(QFileInfo(target + "/Docs").isSymLink());
    }
}

void TestExtract::cancelKeepsTheLocalFiles()
{
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    // 64 << 20 = 67108864 bytes of vault content.
    TAVFile *big = fixture.addFile(vault, "big.bin", pattern(64 << 20, 5));
    TAVFile *small = fixture.addFile(vault, "small.txt", "vault small");
    const QString target = work->path();
    QVERIFY(writeBytes(target + "/big.bin", "local big"));
    QVERIFY(writeBytes(target + "/small.txt", "local small"));
    select(window.get(), vault, {big, small});

    // Cancel as the first file starts, as the progress dialog's button does.
    QMetaObject::Connection cancel = connect(
        window->cryptoThread, &TAVCryptoThread::progress, window.get(),
        [&window] { window->progressDialog->cancel(); }, Qt::QueuedConnection);
    // With "Yes to All" both local files are cleared for replacing, so they can only survive
    // because of the cancel.
    prompter->choices = {1}; // "Yes to All"
    extractTo(window.get(), target);
    // The lambda captures window by reference, so it is disconnected before the test moves on.
    disconnect(cancel);

    QCOMPARE(window->cryptoThread->state.load(), 1);
    // Only the replace question: no failure, no offer to delete, no final box.
    QCOMPARE(texts(*prompter), QStringList({replaceText("big.bin")}));
    QCOMPARE(fileBytes(target + "/big.bin"), QByteArray("local big"));
    QCOMPARE(fileBytes(target + "/small.txt"), QByteArray("local small"));
    QCOMPARE(listing(target), QStringList({"big.bin", "small.txt"}));
    // Cancelling leaves both items in the vault.
    QCOMPARE(vault->getItemCount(), 2);
}

void TestExtract::targetSideFailureKeepsFileAndItem_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("full disk") << "full";
    QTest::newRow("folder in the way") << "folder";
}

// A failure on the side written to never costs the local file, and never
// offers to delete an item whose body is sound.
void TestExtract::targetSideFailureKeepsFileAndItem()
{
    QFETCH(QString, failure);
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    // 2 << 20 = 2097152 bytes, which is more than the 1 << 20 = 1048576 byte limit set in the
    // "full" row.
    TAVFile *file = fixture.addFile(vault, "a.bin", pattern(2 << 20, 9));
    const QString target = work->path();
    if (failure == "full") {
        QVERIFY(writeBytes(target + "/a.bin", "local a"));
    } else {
        // In this row a folder with content sits where a.bin is to be written.
        QVERIFY(QDir().mkpath(target + "/a.bin"));
        QVERIFY(writeBytes(target + "/a.bin/inside", "local a"));
    }
    select(window.get(), vault, {file});
    // The vault's bodies are snapshotted so the end of the test can prove that none was removed or
    // changed.
    const QStringList bodies = VaultFixture::bodies(vault);

    // " Yes " to replacing a.bin, so the write is attempted over the local file or folder.
    prompter->choices = {0};
    {
        // The limit lives only in this block, so it is lifted before the checks read the files
        // back.
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == "full") {
            limit = std::make_unique<FileSizeLimit>(1 << 20);
            if (!limit->isActive())
                QSKIP("no file size limit here");
        }
        extractTo(window.get(), target);
    }

    const QStringList shown = texts(*prompter);
    // In the "folder" row too, the existing folder named a.bin is asked about as a clashing name.
    QCOMPARE(shown.first(), replaceText("a.bin"));
    QVERIFY2(!shown.contains(doneText(target)), qPrintable(shown.join('|')));
    for (const QString &text : shown)
        QVERIFY2(!text.contains("Do you want to delete it"), qPrintable(text));
    // Told as a failed write of the target, with the system's reason: never
    // as a body that does not decrypt, never by the hidden name written first.
    const QString told = QString("The file %1/a.bin could not be written.\nError: %2")
                             .arg(target, failure == "full" ? "File too large" : "Is a directory");
    QVERIFY2(shown.contains(told), qPrintable(shown.join('|')));
    for (const QString &text : shown)
        QVERIFY2(!text.contains("Decryption failed") && !text.contains(".part"), qPrintable(text));
    if (failure == "full")
        QCOMPARE(fileBytes(target + "/a.bin"), QByteArray("local a"));
    else
        QCOMPARE(fileBytes(target + "/a.bin/inside"), QByteArray("local a"));
    // The local file or folder is untouched, and no partly written file remains beside it.
    QCOMPARE(listing(target), QStringList({"a.bin"}));
    QCOMPARE(vault->getItemCount(), 1);
    // The item and its body are both unchanged.
    QCOMPARE(VaultFixture::bodies(vault), bodies);
}

void TestExtract::damagedBodyIsOfferedForDeletion_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");

    // Each row damages bad.txt in one way and gives one answer to the offer to delete it.
    QTest::newRow("header refused, Yes") << "header" << 0 << true;
    // The offer has only " Yes " and " No ", so 1 means " No " here, unlike the replace question.
    QTest::newRow("header refused, No") << "header" << 1 << false;
    QTest::newRow("header refused, closed by the lock") << "header" << -1 << false;
    QTest::newRow("body missing, Yes") << "missing" << 0 << true;
}

void TestExtract::failureTextKeepsItsLanguage_data()
{
    QTest::addColumn<QString>("shown");
    // The strings are given as escapes; each row's label names its language.
    QTest::newRow("German") << QString::fromUtf8("Entschl\u00fcsselung fehlgeschlagen.");
    QTest::newRow("French") << QString::fromUtf8("\u00c9chec du d\u00e9chiffrement.");
    QTest::newRow("Japanese") << QString::fromUtf8("\u5fa9\u53f7\u306b\u5931\u6557\u3057\u307e\u3057\u305f\u3002");
}

// A failure's text reaches the box as it was written, in any language: never
// through the Latin-1 bytes the exception gives the standard library.
void TestExtract::failureTextKeepsItsLanguage()
{
    QFETCH(QString, shown);
    // Returns the row's text only for the "Decryption failed." source in the TAVItem context. Any
    // other lookup gets an empty QString, so Qt falls back to other translators or the source
    // text.
    class OneText : public QTranslator
    {
    public:
        explicit OneText(const QString &text) : m_text(text) {}
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return qstrcmp(context, "TAVItem") == 0 && qstrcmp(source, "Decryption failed.") == 0 ? m_text
                                                                                                  : QString();
        }

    private:
        QString m_text;
    } translation(shown);
    // Installed before the window is created and removed right after the extraction.
    QCoreApplication::installTranslator(&translation);

    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFile *bad = fixture.addFile(vault, "bad.txt", pattern(5000, 4));
    // The vault is saved, and save must return 0, before its body file is damaged on disk.
    QCOMPARE(vault->save(), 0);
    {
        // Overwrites the first 512 bytes of the saved body with zeros. The file is closed when
        // this block ends, before the extraction reads it.
        QFile file(bad->getFullPhysicalFileName());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(QByteArray(512, '\0')) == 512);
    }
    select(window.get(), vault, {bad});
    // 0 answers the failure's box, and 1 is " No " on the offer, so the item stays.
    prompter->choices = {0, 1}; // the failure's box, then keep the item
    extractTo(window.get(), work->path());
    QCoreApplication::removeTranslator(&translation);
    // Checked with contains, because other boxes may come before or after the failure's text.
    QVERIFY(texts(*prompter).contains(shown));
}

void TestExtract::damagedBodyIsOfferedForDeletion()
{
    QFETCH(QString, damage);
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *docs = fixture.addFolder(vault, "Docs");
    // bad.txt is damaged below, while good.txt in the same folder stays sound.
    TAVFile *bad = fixture.addFile(docs, "bad.txt", pattern(5000, 4));
    fixture.addFile(docs, "good.txt", "good");
    QCOMPARE(vault->save(), 0);
    const QString body = bad->getFullPhysicalFileName();
    // "header" zeroes the start of the body, and "missing" deletes the body file.
    if (damage == "header") {
        QFile file(body);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(QByteArray(512, '\0')) == 512);
    } else {
        QVERIFY(QFile::remove(body));
    }
    const QString target = work->path();
    QVERIFY(QDir().mkpath(target + "/Docs"));
    // A local bad.txt clashes with the damaged item, so a replace question comes first and its
    // local bytes must survive the failed write.
    QVERIFY(writeBytes(target + "/Docs/bad.txt", "local bad"));
    select(window.get(), vault, {docs});

    // The order of boxes is the replace question, then the failure's box, then the offer to
    // delete.
    prompter->choices = {1, 0, answer}; // "Yes to All", the failure's box, the offer
    extractTo(window.get(), target);

    const QStringList shown = texts(*prompter);
    // Three boxes and no done box, since the job had a failure.
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(1), damage == "header" ? QStringLiteral("Decryption failed.")
                                             : QStringLiteral("Encrypted file doesn't exist."));
    // The offer names the item's path inside the vault.
    QCOMPARE(shown.at(2), invalidText("Docs/bad.txt"));
    QCOMPARE(prompter->prompts.at(2).buttonTexts, QStringList({" Yes ", " No "}));
    // "Yes to All" was given, yet the failed body leaves the local file as it was.
    QCOMPARE(fileBytes(target + "/Docs/bad.txt"), QByteArray("local bad"));
    // good.txt is still extracted after bad.txt fails.
    QCOMPARE(fileBytes(target + "/Docs/good.txt"), QByteArray("good"));
    QCOMPARE(listing(target + "/Docs"), QStringList({"bad.txt", "good.txt"}));
    // The item is gone only when the offer was answered " Yes ".
    QCOMPARE(docs->getItem("bad.txt") == nullptr, deleted);

    // The index on the disk says the same.
    vault->unload();
    // Reloading the vault after unload must return 0, and the reloaded tree is then checked again
    // for bad.txt and good.txt.
    QCOMPARE(vault->load(), 0);
    // The cast returns null if Docs is missing or is not a container, and the next line checks for
    // that.
    auto *reloaded = qobject_cast<TAVItemContainer *>(vault->getItem("Docs"));
    QVERIFY(reloaded);
    QCOMPARE(reloaded->getItem("bad.txt") == nullptr, deleted);
    QVERIFY(reloaded->getItem("good.txt"));
}

// QTEST_MAIN supplies main, which creates the application and runs the test slots. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestExtract)
#include "tst_extract.moc"
