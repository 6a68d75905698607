// The restore journal lies on the drive beside the vault: whoever holds the
// drive can plant one, or put back an old one. Such a journal must change
// nothing, inside the vault or outside it, and be reported; a real one acts
// only on the restore's own folders and never through a link.
#include "cryptovectors.h"
#include "restorejournal.h"
#include "scratchfiles.h"
#include "tavfile.h"
#include "tavvault.h"
#include "vaultfixture.h"
#include "vaultrestore.h"

#include <QtTest>

#include <unistd.h>

namespace {

// Body names under the two body folders the tests plant as links.
const QString kZz = QStringLiteral("zz/zz0123456789abcdef0123456789abcd");
const QString kYy = QStringLiteral("yy/yy0123456789abcdef0123456789abcd");

using Files = QMap<QString, QByteArray>;

bool put(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

// Builds a journal body in stream version 15: the leading constant and 2, the state, the staging
// and aside names, both index digests, a count and each new file name, then a final zero word. A
// non-zero countOverride replaces the count while the names stay as given, so a row can claim far
// more entries than its bytes hold.
QByteArray body(qint32 state, const QString &staging, const QString &aside, const QByteArray &oldIndex,
                const QByteArray &newIndex, const QStringList &newFiles, quint32 countOverride = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(15);
    out << quint32(0x4b56524a) << qint32(2) << state << staging << aside << oldIndex << newIndex;
    out << (countOverride ? countOverride : quint32(newFiles.size()));
    for (const QString &name : newFiles)
        out << name;
    out << quint32(0);
    return bytes;
}

} // namespace

// init builds a fresh drive before every slot, a saved two-file vault and a folder of the user's
// beside it, and cleanup deletes it all, so every row starts from the same tree.
class TestRestoreJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void plantedJournalsChangeNothing_data();
    void plantedJournalsChangeNothing();
    void rollbackNeverReachesThroughALink();
    void anOldJournalPutBackDeletesNothing();
    void leftoversAreFoundWhateverTheVaultsName();

private:
    QString vaultFolder() const { return dir->filePath("drive/Photos"); }
    QString outside() const { return dir->filePath("outside"); }
    QString beside(const QString &name) const { return dir->filePath("drive/" + name); }
    // The whole temporary tree, the outside folder included, so a compare catches a change
    // anywhere.
    Files everything() const { return treeOf(dir->path()); }

    QScopedPointer<QTemporaryDir> dir;
    TAVKey key = CryptoVectors::key();
};

void TestRestoreJournal::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    QVERIFY(QDir().mkpath(vaultFolder()));
    QVERIFY(QDir().mkpath(outside() + "/docs"));
    QVERIFY(writeBytes(outside() + "/precious.txt", "the user's own file"));
    // This file bears kZz's name without its zz/ folder, so once zz links to outside, kZz inside
    // the vault is the user's file.
    QVERIFY(writeBytes(outside() + "/" + kZz.mid(3), "the user's own file too"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(writeBytes(outside() + QString("/docs/doc%1.txt").arg(i), "a document"));
    TAVVault vault(nullptr, "Photos", vaultFolder(), TAV_AES256, key);
    vault.setLoaded(true);
    VaultFixture fixture;
    for (const char *name : {"a.txt", "b.txt"}) {
        const QString plain = fixture.writePlain(name, QByteArray(3000, name[0]));
        vault.addFile(plain)->encrypt(plain);
    }
    QCOMPARE(vault.save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    vault.removeAll();
}

void TestRestoreJournal::cleanup()
{
    dir.reset();
}

void TestRestoreJournal::plantedJournalsChangeNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("unsigned, a file named through a link") << 0;
    QTest::newRow("signed with another vault's key") << 1;
    QTest::newRow("signed for another vault folder") << 2;
    QTest::newRow("signed, a count of 0x66000000 in 60 bytes") << 3;
    QTest::newRow("signed, the user's own folder as staging") << 4;
    QTest::newRow("signed, the aside folder a link outside") << 5;
    QTest::newRow("signed, for another state of the vault") << 6;
    QTest::newRow("the journal a link to a signed one") << 7;
    QTest::newRow("cut short") << 8;
    QTest::newRow("signed, a name of no vault file's form") << 9;
}

void TestRestoreJournal::plantedJournalsChangeNothing()
{
    QFETCH(int, kind);
    const QString journal = RestoreJournal::path(vaultFolder());
    const QString staging = ".Photos.restore-Ab12Cd";
    const QString aside = ".Photos.replaced-Ab12Cd";
    // The digest of the vault's current index; the rows meant to fit the vault's state carry it,
    // the 'o' row another.
    const QByteArray index = RestoreJournal::indexDigest(vaultFolder());
    QCOMPARE(index.size(), 32);
    // Every row names the outside file through a link the vault holds.
    QVERIFY(QFile::link(outside(), vaultFolder() + "/zz"));
    // Both are given as the restore's new files, which a roll back removes: one reached through
    // the link, and the vault's own index.
    const QStringList victims{kZz, "index.dat"};
    QByteArray bytes;
    switch (kind) {
    // The unsigned layout: 1 where signed rows carry 2, full paths beside the vault, and the names
    // as one list, with no state or digests.
    case 0: {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(15);
        out << quint32(0x4b56524a) << qint32(1) << beside(staging) << beside(aside) << victims;
        break;
    }
    case 1:
        // Well formed, but signed under a default-constructed key rather than the vault's.
        bytes = RestoreJournal::sign(vaultFolder(), TAVKey(),
                                     body(2, staging, aside, index, QByteArray(32, 'n'), victims));
        break;
    case 2:
        // sign takes the folder path, so a journal made for Other with the right key must not pass
        // for Photos.
        bytes = RestoreJournal::sign(dir->filePath("drive/Other"), key,
                                     body(2, ".Other.restore-Ab12Cd", ".Other.replaced-Ab12Cd", index,
                                          QByteArray(32, 'n'), victims));
        break;
    case 3:
        // No names under a count of 0x66000000, so the reader must reject the count rather than
        // expect that many entries from the few bytes there are.
        bytes = RestoreJournal::sign(vaultFolder(), key,
                                     body(2, staging, aside, index, QByteArray(32, 'n'), {}, 0x66000000));
        break;
    case 4:
        // Staging names a folder of the user's that already holds a file, which clearing the
        // staging folder would delete.
        QVERIFY(put(beside(".Photos.notes/plans.txt"), "the user's notes"));
        bytes = RestoreJournal::sign(vaultFolder(), key,
                                     body(2, ".Photos.notes", aside, index, QByteArray(32, 'n'), victims));
        break;
    case 5:
        // Aside is made a link into outside/docs, so moving files to or from it would reach the
        // user's documents.
        QVERIFY(QFile::link(outside() + "/docs", beside(aside)));
        bytes = RestoreJournal::sign(vaultFolder(), key,
                                     body(2, staging, aside, index, QByteArray(32, 'n'), victims));
        break;
    case 6:
        // An old digest of 32 'o' bytes fits no index this vault has.
        bytes = RestoreJournal::sign(vaultFolder(), key,
                                     body(2, staging, aside, QByteArray(32, 'o'), QByteArray(32, 'n'), victims));
        break;
    case 7:
        // A signed journal kept outside and reached only through a link at the journal's path;
        // bytes stays empty, so nothing is written over the link.
        QVERIFY(writeBytes(outside() + "/journal",
                           RestoreJournal::sign(vaultFolder(), key,
                                                body(2, staging, aside, index, QByteArray(32, 'n'), victims))));
        QVERIFY(QFile::link(outside() + "/journal", journal));
        break;
    case 8:
        bytes = RestoreJournal::sign(vaultFolder(), key,
                                     body(2, staging, aside, index, QByteArray(32, 'n'), victims))
                    .left(40);
        break;
    case 9:
        bytes = RestoreJournal::sign(vaultFolder(), key,
                                     body(2, staging, aside, index, QByteArray(32, 'n'), {"../outside/precious.txt"}));
        break;
    }
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(journal, bytes));

    const Files before = everything();
    // Set before recover so its one signal is caught: argument 1 holds the outcome, argument 2 the
    // journal's path.
    QSignalSpy notices(RestoreJournal::notices(), &RestoreJournal::recovered);
    QCOMPARE(RestoreJournal::recover(vaultFolder(), key), RestoreJournal::Refused);
    QCOMPARE(everything(), before);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(1).toInt(), int(RestoreJournal::Refused));
    QCOMPARE(notices.at(0).at(2).toString(), journal);

    // A load, whoever makes it, is no different.
    QVERIFY(QFile::remove(vaultFolder() + "/zz"));
    // The load must find both bodies and leave the refused journal where it lies.
    TAVVault vault(nullptr, "Photos", vaultFolder(), TAV_AES256, key);
    QCOMPARE(vault.load(), 0);
    QCOMPARE(VaultFixture::bodies(&vault).size(), 2);
    vault.removeAll();
    QVERIFY(QFileInfo::exists(journal) || QFileInfo(journal).isSymLink());
    QCOMPARE(fileBytes(outside() + "/precious.txt"), QByteArray("the user's own file"));
}

void TestRestoreJournal::rollbackNeverReachesThroughALink()
{
    // A journal of this vault's own restore, cut off mid-switch; meanwhile
    // links were planted where the roll back removes and puts back files.
    const QString staging = ".Photos.restore-Ab12Cd";
    const QString aside = ".Photos.replaced-Ab12Cd";
    // Switching with the digest of the vault's real index, so recover takes it as this vault's
    // own; madeFolders names mm, a folder the restore made.
    RestoreJournal::Record record;
    record.state = RestoreJournal::Switching;
    record.staging = staging;
    record.aside = aside;
    record.oldIndex = RestoreJournal::indexDigest(vaultFolder());
    record.newIndex = QByteArray(32, 'n');
    record.newFiles = QStringList{kZz, "new.dat"};
    record.madeFolders = QStringList{"mm"};
    // zz reaches outside, where a file bears kZz's name; yy reaches outside/docs, where the
    // set-aside kYy would land.
    QVERIFY(QFile::link(outside(), vaultFolder() + "/zz"));
    QVERIFY(QFile::link(outside() + "/docs", vaultFolder() + "/yy"));
    QVERIFY(QDir().mkpath(vaultFolder() + "/mm"));
    QVERIFY(writeBytes(vaultFolder() + "/new.dat", "placed by the restore"));
    QVERIFY(put(beside(aside) + "/" + kYy, "set aside"));
    QVERIFY(put(beside(staging) + "/index.dat", "staged"));
    // write signs the record for this vault under the vault's key, unlike the planted journals.
    QVERIFY(RestoreJournal::write(vaultFolder(), key, record));
    const Files outsideBefore = treeOf(outside());

    QSignalSpy notices(RestoreJournal::notices(), &RestoreJournal::recovered);
    // The aside file can't go back through the link: the roll back stops and
    // keeps its journal and what it set aside.
    QCOMPARE(RestoreJournal::recover(vaultFolder(), key), RestoreJournal::Stuck);
    QCOMPARE(treeOf(outside()), outsideBefore);
    QVERIFY(!QFileInfo::exists(vaultFolder() + "/new.dat"));
    QCOMPARE(fileBytes(beside(aside) + "/" + kYy), QByteArray("set aside"));
    // The journal stays so a later call can finish the roll back.
    QVERIFY(QFileInfo::exists(RestoreJournal::path(vaultFolder())));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(1).toInt(), int(RestoreJournal::Stuck));

    // The link gone, the next try puts the file back, and the folder the
    // restore made goes with the rest of it.
    QVERIFY(QFile::remove(vaultFolder() + "/yy"));
    // With yy gone the set-aside file goes back to a real folder yy, and mm is removed.
    QCOMPARE(RestoreJournal::recover(vaultFolder(), key), RestoreJournal::RolledBack);
    QCOMPARE(treeOf(outside()), outsideBefore);
    QCOMPARE(fileBytes(vaultFolder() + "/" + kYy), QByteArray("set aside"));
    QVERIFY(!QFileInfo::exists(vaultFolder() + "/mm"));
    // Nothing of the restore is left beside the vault: staging and aside are gone.
    QCOMPARE(QDir(dir->filePath("drive")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Photos"});
}

void TestRestoreJournal::anOldJournalPutBackDeletesNothing()
{
    // A real restore to a backup of two files, after which the vault gained
    // a third; the journal of its switch is kept as it stood.
    const QString backup = dir->filePath("backup");
    QVERIFY(QDir().mkpath(backup));
    // Copies the saved two-file vault as the backup, folders as folders, files byte for byte.
    for (const auto &[name, bytes] : treeOf(vaultFolder()).toStdMap()) {
        if (bytes == kFolderEntry)
            QVERIFY(QDir().mkpath(backup + "/" + name));
        else
            QVERIFY(put(backup + "/" + name, bytes));
    }
    TAVVault vault(nullptr, "Photos", vaultFolder(), TAV_AES256, key);
    QCOMPARE(vault.load(), 0);
    VaultFixture fixture;
    const QString plain = fixture.writePlain("c.txt", QByteArray(4000, 'c'));
    vault.addFile(plain)->encrypt(plain);
    QCOMPARE(vault.save(), 0);
    QThreadPool::globalInstance()->waitForDone();

    QByteArray switching;
    // Runs at each restore step and keeps trying until it reads a non-empty journal, so switching
    // holds the first journal found on the drive during the switch.
    VaultRestore::setStepHook([&](int) {
        if (switching.isEmpty())
            switching = fileBytes(RestoreJournal::path(vaultFolder()));
    });
    VaultRestore restore;
    QCOMPARE(restore.run(&vault, backup, key), VaultRestore::Restored);
    // Cleared at once so no later restore calls into this slot's locals.
    VaultRestore::setStepHook(nullptr);
    QVERIFY(!switching.isEmpty());
    QCOMPARE(vault.getItemCount(), 2);

    // Put back while the vault is still the restored one: it is finished,
    // nothing removed.
    QVERIFY(writeBytes(RestoreJournal::path(vaultFolder()), switching));
    Files before = treeOf(vaultFolder());
    QCOMPARE(RestoreJournal::recover(vaultFolder(), key), RestoreJournal::Finished);
    QCOMPARE(treeOf(vaultFolder()), before);

    // Put back once the vault has moved on: refused.
    vault.deleteItem("a.txt");
    QCOMPARE(vault.save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(writeBytes(RestoreJournal::path(vaultFolder()), switching));
    before = treeOf(vaultFolder());
    QCOMPARE(RestoreJournal::recover(vaultFolder(), key), RestoreJournal::Refused);
    QCOMPARE(treeOf(vaultFolder()), before);
    vault.removeAll();
}

void TestRestoreJournal::leftoversAreFoundWhateverTheVaultsName()
{
    // A vault name with a space and brackets, which must match leftover names as plain text.
    const QString folder = dir->filePath("drive/Photos [2]");
    QVERIFY(QDir(dir->filePath("drive/Photos")).rename(dir->filePath("drive/Photos"), folder));
    const QString drive = dir->filePath("drive/");
    // An empty restore folder and an aside folder holding only an empty body folder carry the
    // renamed vault's exact name, so both are cleared.
    QVERIFY(QDir().mkpath(drive + ".Photos [2].restore-Ab12Cd"));
    QVERIFY(QDir().mkpath(drive + ".Photos [2].replaced-Xy34Zw/0a"));
    // Not empty, or not a restore's name: not proved to be a restore's, kept.
    QVERIFY(put(drive + ".Photos [2].restore-Qq11Rr/index.dat", "kept"));
    QVERIFY(QDir().mkpath(drive + ".Photos [2].notes"));
    QVERIFY(QDir().mkpath(drive + ".Photos 2.replaced-Xy34Zw"));

    QCOMPARE(RestoreJournal::recover(folder, key), RestoreJournal::Nothing);
    QStringList left = QDir(drive).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, (QStringList{".Photos 2.replaced-Xy34Zw", ".Photos [2].notes", ".Photos [2].restore-Qq11Rr",
                                "Photos [2]"}));
}

QTEST_MAIN(TestRestoreJournal)
#include "tst_restorejournal.moc"
