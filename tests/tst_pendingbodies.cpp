// The list of pending bodies lies in the vault folder on the drive: a list
// not written by this program for this vault removes nothing, and a listed
// body is never removed through a link.
#include "atomicfilewriter.h"
#include "cryptovectors.h"
#include "pendingbodies.h"
#include "scratchfiles.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Both begin with 0a, so each body lies in the body folder 0a.
const QString kBody = QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
const QString kOther = QStringLiteral("0a99999999999999999999999999999a");

// Makes the parent folders before writing, so a body can go into a body folder not yet made; false
// if either step fails.
bool put(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

} // namespace

class TestPendingBodies : public QObject
{
    Q_OBJECT
private slots:
    void listsNotOursRemoveNothing_data();
    void listsNotOursRemoveNothing();
    void aBodyIsNeverRemovedThroughALink();
};

// Five lists this vault never wrote as its own: unsigned, a huge count, under a
// default-constructed key, a FIFO, a link to a real list elsewhere.
void TestPendingBodies::listsNotOursRemoveNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("under the vault's key, unsigned") << 0;
    QTest::newRow("under the vault's key, a count of 0x66000000") << 1;
    QTest::newRow("signed for another vault") << 2;
    QTest::newRow("a FIFO") << 3;
    QTest::newRow("a link to a list of this vault's") << 4;
}

void TestPendingBodies::listsNotOursRemoveNothing()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("Photos");
    const TAVKey key = CryptoVectors::key();
    const QString body = folder + "/0a/" + kBody;
    QVERIFY(put(body, "a body no index names yet"));
    const QString list = PendingBodies::fileName(folder);
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(15);
    switch (kind) {
    case 0:
        out << QStringList{kBody};
        QCOMPARE(AtomicFileWriter::writeDataFile(list, TAV_AES256, key, 1, payload), 0);
        break;
    case 1:
        // A count of 0x66000000 strings ahead of a single string, so a reader that believed the
        // count would expect far more entries than the payload holds.
        out << quint32(0x66000000) << kBody;
        QCOMPARE(AtomicFileWriter::writeDataFile(list, TAV_AES256, key, 1, payload), 0);
        break;
    case 2:
        QVERIFY(PendingBodies::record(folder, TAV_AES256, TAVKey(), {kBody}));
        break;
    case 3:
        QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
        break;
    case 4:
        // A genuine list recorded for the temporary folder, then linked at the vault's list name:
        // the bytes are valid, only the link makes them foreign.
        QVERIFY(PendingBodies::record(dir.path(), TAV_AES256, key, {kBody}));
        QVERIFY(QFile::link(PendingBodies::fileName(dir.path()), list));
        break;
    }
    QVERIFY(PendingBodies::read(folder, key).isEmpty());
    QString kept;
    // No names are passed as held by the index, so every listed body is open to removal; the count
    // must still be 0 and kept reports where the list went.
    QCOMPARE(PendingBodies::removeUncommitted(folder, key, {}, &kept), 0);
    QCOMPARE(fileBytes(body), QByteArray("a body no index names yet"));
    // Kept and named, never written over by the next list.
    QCOMPARE(kept, list + ".damaged");
    // exists() follows links, so isSymLink is checked too for the kind whose kept entry is the
    // link itself.
    QVERIFY(QFileInfo(kept).exists() || QFileInfo(kept).isSymLink());
    QVERIFY(PendingBodies::record(folder, TAV_AES256, key, {kOther}));
    QCOMPARE(PendingBodies::read(folder, key), QStringList{kOther});
    QVERIFY(QFileInfo(kept).exists() || QFileInfo(kept).isSymLink());
}

void TestPendingBodies::aBodyIsNeverRemovedThroughALink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("Photos");
    const TAVKey key = CryptoVectors::key();
    // The body folder "0a" is a link to a folder of the user's holding a file
    // of a listed body's name; "0b" is a real body folder.
    QVERIFY(put(dir.filePath("home/") + kBody, "the user's own file"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(dir.filePath("home"), folder + "/0a"));
    // kBody with its first two characters made 0b, so this copy lies in the real body folder 0b.
    const QString real = QStringLiteral("0b") + kBody.mid(2);
    QVERIFY(put(folder + "/0b/" + real, "left by a job killed before its save"));
    const QString owned = QStringLiteral("0b") + kOther.mid(2);
    QVERIFY(put(folder + "/0b/" + owned, "named by the index"));
    QVERIFY(PendingBodies::record(folder, TAV_AES256, key, {kBody, real, owned}));
    QCOMPARE(PendingBodies::read(folder, key), (QStringList{kBody, real, owned}));

    // owned counts as named by the index and the body through the link is skipped, so only real is
    // removed, giving 1.
    QCOMPARE(PendingBodies::removeUncommitted(folder, key, {owned}), 1);
    QCOMPARE(fileBytes(dir.filePath("home/") + kBody), QByteArray("the user's own file"));
    QVERIFY(!QFileInfo::exists(folder + "/0b/" + real));
    QVERIFY(QFileInfo::exists(folder + "/0b/" + owned));
    QVERIFY(!QFileInfo::exists(PendingBodies::fileName(folder)));
}

QTEST_MAIN(TestPendingBodies)
#include "tst_pendingbodies.moc"
