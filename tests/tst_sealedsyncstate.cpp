// A peer's sealed state: its bytes against values computed outside this
// code, and every change made on the stick refused.

#include "fileutils.h"
#include "scratchfiles.h"
#include "sealedsyncstate.h"
#include "syncstatefile.h"
#include "syncvectors.h"
#include "tavkey.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Takes the list by value and sorts the copy, so key lists can be compared whatever order the
// parse gives them in.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Computed with another HMAC implementation, for the vault key 00..7f and the peer above:
//   entry key = HMAC-SHA256(vault key, "sync state entries" | peer id)
//   entry     = HMAC-SHA256(entry key, case-folded UTF-8 path), 16 bytes in hex
//   seal      = HMAC-SHA256(HMAC-SHA256(vault key, "sync state seal"),
//               "kolvane sync state" | peer id | kind | ms (8 bytes, big-endian)
//               | mark | each sorted entry and "\n")
const QString kEntryA = QStringLiteral("6bbd8cbcbe92705b81fa00dcbc0481ff");
const QString kEntryEte = QStringLiteral("2693c5af6631ed8dbc331d94e5fd5b94");
// The seal travels as one more key beside the entries; the changes test treats the field after
// "seal:1:" as the kind and the next one as the listed time in milliseconds.
const QString kSeal = QStringLiteral("seal:1:0:1400000000123:101112131415161718191a1b1c1d1e1f:"
                                     "778e76a125e04949c0733cf16b16fe77c2b7578326c799b5f897493354d16216");

// These contents must encode to exactly kEntryA, kEntryEte and kSeal; kind is left at its default,
// which decodes as AfterRun and is written as 0 in the seal.
SealedSyncState::Contents knownContents()
{
    SealedSyncState::Contents contents;
    contents.listed = QDateTime::fromMSecsSinceEpoch(1400000000123, Qt::UTC);
    contents.mark = SyncVectors::mark();
    contents.entries = {kEntryA, kEntryEte};
    return contents;
}

} // namespace

class TestSealedSyncState : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswers();
    void changesBreakTheSeal_data();
    void changesBreakTheSeal();
    void fileTimeAndPlaceDoNotCount();
};

void TestSealedSyncState::knownAnswers()
{
    const TAVKey key = SyncVectors::key();
    // The entry key depends on the peer, so the same path gives different entries on different
    // peers.
    const QByteArray entryKey = SealedSyncState::entryKey(key, SyncVectors::peer());
    QCOMPARE(SealedSyncState::entryOf(entryKey, "a.txt"), kEntryA);
    // Paths are case-folded before hashing, so "a.txt" and "A.TXT" give one entry.
    QCOMPARE(SealedSyncState::entryOf(entryKey, "A.TXT"), kEntryA);
    // A folder separator and non-ASCII letters, folded and hashed as UTF-8.
    QCOMPARE(SealedSyncState::entryOf(entryKey, QString::fromUtf8("Dir/\u00c9t\u00e9.txt")), kEntryEte);
    // Another peer's entries for the same path differ.
    QVERIFY(SealedSyncState::entryOf(SealedSyncState::entryKey(key, QUuid::createUuid()), "a.txt") != kEntryA);

    const QByteArray bytes = SealedSyncState::encode(key, SyncVectors::peer(), knownContents());
    QStringList keys;
    // The encoded state must still be a plain state file that SyncStateFile can parse.
    QVERIFY(SyncStateFile::parse(bytes, &keys));
    // Only hashed entries and the seal appear, never a path in the clear.
    QCOMPARE(sorted(keys), sorted({kEntryA, kEntryEte, kSeal}));
    SealedSyncState::Contents read;
    // Decoding checks the seal against the same vault key and peer that were used to encode.
    QCOMPARE(SealedSyncState::decode(bytes, key, SyncVectors::peer(), &read), SealedSyncState::Read);
    QCOMPARE(read.entries, knownContents().entries);
    QCOMPARE(read.listed, knownContents().listed);
    QCOMPARE(read.mark, knownContents().mark);
    QCOMPARE(int(read.kind), int(SealedSyncState::AfterRun));
}

void TestSealedSyncState::changesBreakTheSeal_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");
    QTest::newRow("another peer") << "peer" << int(SealedSyncState::Unsealed);
    QTest::newRow("another vault key") << "key" << int(SealedSyncState::Unsealed);
    QTest::newRow("the time moved") << "time" << int(SealedSyncState::Unsealed);
    QTest::newRow("the kind changed") << "kind" << int(SealedSyncState::Unsealed);
    QTest::newRow("an entry taken out") << "remove" << int(SealedSyncState::Unsealed);
    QTest::newRow("a name added in the clear") << "plain" << int(SealedSyncState::Unsealed);
    QTest::newRow("a second seal") << "twice" << int(SealedSyncState::Unsealed);
    QTest::newRow("no seal (an earlier state)") << "unsealed" << int(SealedSyncState::Unsealed);
    QTest::newRow("cut short") << "cut" << int(SealedSyncState::Damaged);
}

// Each row changes either decode's inputs (peer, key) or the parsed key list. The list is then
// serialized again into a well-formed file, so only the seal check can refuse it.
void TestSealedSyncState::changesBreakTheSeal()
{
    QFETCH(QString, change);
    QFETCH(int, result);
    TAVKey key = SyncVectors::key();
    QUuid peer = SyncVectors::peer();
    QStringList keys;
    QByteArray bytes = SealedSyncState::encode(key, SyncVectors::peer(), knownContents());
    QVERIFY(SyncStateFile::parse(bytes, &keys));
    if (change == "peer")
        peer = QUuid::createUuid();
    else if (change == "key")
        key = TAVKey();
    else if (change == "time")
        keys.replaceInStrings("1400000000123", "1400000009123");
    else if (change == "kind")
        keys.replaceInStrings("seal:1:0:", "seal:1:1:");
    else if (change == "remove")
        keys.removeOne(kEntryEte);
    else if (change == "plain")
        keys << "precious.txt";
    else if (change == "twice")
        keys << QString(kSeal).replace("seal:1:0:1", "seal:1:0:2");
    else if (change == "unsealed")
        keys.removeOne(kSeal);
    // Cutting the raw bytes breaks the file structure itself, which decode reports as Damaged
    // rather than Unsealed.
    if (change == "cut")
        bytes.chop(3);
    else
        bytes = SyncStateFile::serialize(keys);
    SealedSyncState::Contents read;
    // A sentinel value shows that a refused decode leaves the caller's contents untouched.
    read.entries = {"untouched"};
    QCOMPARE(int(SealedSyncState::decode(bytes, key, peer, &read)), result);
    QCOMPARE(read.entries, QSet<QString>{"untouched"});
}

// The listed time comes from inside the sealed bytes, not from the file's metadata. Anything but a
// regular file is treated as no state at all.
void TestSealedSyncState::fileTimeAndPlaceDoNotCount()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("state.sync");
    const TAVKey key = SyncVectors::key();
    QVERIFY(SealedSyncState::write(path, key, SyncVectors::peer(), knownContents()));
    // A copy that moved the file's time keeps the time inside.
    FileUtils::setModificationTime(path, QDateTime::currentDateTimeUtc().addDays(3));
    SealedSyncState::Contents read;
    QCOMPARE(SealedSyncState::read(path, key, SyncVectors::peer(), &read), SealedSyncState::Read);
    QCOMPARE(read.listed, knownContents().listed);
    // A link or a FIFO in its place is no state.
    const QString link = dir.filePath("link.sync");
    QVERIFY(QFile::link(path, link));
    // The link points at a valid state file, yet read still reports Missing, the same as an absent
    // file.
    QCOMPARE(SealedSyncState::read(link, key, SyncVectors::peer(), &read), SealedSyncState::Missing);
    const QString fifo = dir.filePath("fifo.sync");
    // mkfifo returns 0 on success; mode 0600 keeps the FIFO to the test's user.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(SealedSyncState::read(fifo, key, SyncVectors::peer(), &read), SealedSyncState::Missing);
    QCOMPARE(SealedSyncState::read(dir.filePath("none.sync"), key, SyncVectors::peer(), &read), SealedSyncState::Missing);
}

// Runs the tests under a core application, without a GUI.
QTEST_GUILESS_MAIN(TestSealedSyncState)
#include "tst_sealedsyncstate.moc"
