// The marker a peer folder carries: its bytes against values computed
// outside this code, read and written through the folder's descriptor.

#include "folderhandle.h"
#include "scratchfiles.h"
#include "syncpeermarker.h"
#include "syncvectors.h"
#include "tavkey.h"

#include <QtTest>


// Two checks on the peer marker: its exact bytes and name against fixed values, and which files at
// the marker's name read accepts as this peer's own.
class TestSyncPeerMarker : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswer();
    void readsOnlyItsOwn_data();
    void readsOnlyItsOwn();
};

void TestSyncPeerMarker::knownAnswer()
{
    // "KVPM" 01 | mark | HMAC-SHA256(HMAC-SHA256(vault key, "sync peer
    // marker"), "KVPM" 01 | mark | peer id), computed with another HMAC
    // implementation for the vault key 00..7f.
    QCOMPARE(SyncPeerMarker::encode(SyncVectors::key(), SyncVectors::peer(), SyncVectors::mark()),
             QByteArray::fromHex("4b56504d01101112131415161718191a1b1c1d1e1f"
                                 "beb41ecb1880032215b8559dafdc3959802f19988878c497d99e6a743146ce8e"));
    QCOMPARE(SyncPeerMarker::fileName(SyncVectors::peer()), QStringLiteral(".kolvanevave-6a1f0c2e9b3d4e578c21d04f7a9b1e63"));

    QTemporaryDir dir;
    const FolderHandle folder = FolderHandle::open(dir.path());
    QVERIFY(SyncPeerMarker::write(folder, SyncVectors::key(), SyncVectors::peer(), SyncVectors::mark()));
    // The write leaves exactly one entry in the folder, named by fileName for the peer, so no side
    // file survives it.
    QCOMPARE(entries(dir.path()), QStringList{SyncPeerMarker::fileName(SyncVectors::peer())});
    QByteArray mark;
    // The round trip goes through the same FolderHandle, reading back under the key and peer it
    // was written with.
    QCOMPARE(SyncPeerMarker::read(folder, SyncVectors::key(), SyncVectors::peer(), &mark), SyncPeerMarker::Found);
    QCOMPARE(mark, SyncVectors::mark());
}

// Each row lays a different file at the peer's marker name. Only an absent file gives Missing;
// every file that exists but is not this peer's own gives Foreign.
void TestSyncPeerMarker::readsOnlyItsOwn_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("result");
    QTest::newRow("none") << "none" << int(SyncPeerMarker::Missing);
    QTest::newRow("another peer's") << "other peer" << int(SyncPeerMarker::Foreign);
    QTest::newRow("another vault's key") << "other key" << int(SyncPeerMarker::Foreign);
    QTest::newRow("a flipped byte") << "flipped" << int(SyncPeerMarker::Foreign);
    QTest::newRow("a link to a good one") << "link" << int(SyncPeerMarker::Foreign);
}

void TestSyncPeerMarker::readsOnlyItsOwn()
{
    QFETCH(QString, place);
    QFETCH(int, result);
    QTemporaryDir dir;
    // The marker sits in the folder under the name fileName gives for this peer, whichever bytes
    // the row puts there.
    const QString path = dir.filePath(SyncPeerMarker::fileName(SyncVectors::peer()));
    QByteArray bytes = SyncPeerMarker::encode(SyncVectors::key(), SyncVectors::peer(), SyncVectors::mark());
    if (place == "other peer") {
        // Its bytes under this peer's name: a folder copied and renamed.
        bytes = SyncPeerMarker::encode(SyncVectors::key(), QUuid::createUuid(), SyncVectors::mark());
    } else if (place == "other key") {
        // Encoded under a default-constructed TAVKey instead of SyncVectors::key(), and this row
        // expects read to refuse it as Foreign.
        bytes = SyncPeerMarker::encode(TAVKey(), SyncVectors::peer(), SyncVectors::mark());
    } else if (place == "flipped") {
        // Byte 7 lies past the five leading bytes of the layout in knownAnswer's comment, inside
        // the mark, so the stored tag no longer fits the bytes.
        bytes[7] = char(bytes[7] ^ 1);
    }
    if (place == "link") {
        QVERIFY(writeBytes(dir.filePath("good"), bytes));
        // A symbolic link at the marker's name pointing to a file with the right bytes must still
        // be refused, so read does not follow links.
        QVERIFY(QFile::link(dir.filePath("good"), path));
    } else if (place != "none") {
        QVERIFY(writeBytes(path, bytes));
    }
    // Preset to a non-empty value so the check below proves read empties the out-value on every
    // refusal, Missing included.
    QByteArray mark = "untouched";
    QCOMPARE(int(SyncPeerMarker::read(FolderHandle::open(dir.path()), SyncVectors::key(), SyncVectors::peer(), &mark)), result);
    QVERIFY(mark.isEmpty());
}

QTEST_GUILESS_MAIN(TestSyncPeerMarker)
#include "tst_syncpeermarker.moc"
