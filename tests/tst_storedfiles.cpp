// Every file the program reads from a drive or a vault folder may have been
// replaced by anything: a FIFO (which would block the start for ever), a link
// to a device that never ends or to a file elsewhere, or a file far larger
// than any real one. Each reader refuses them at once, without reading them
// (were one read, the test would hang on the FIFO or run out of memory).
#include "backup.h"
#include "cryptovectors.h"
#include "fileutils.h"
#include "syncstatefile.h"
#include "tavkeychain.h"
#include "tavvault.h"

#include <QtTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Kind { Fifo, DevZero, Huge, LinkToGood };

// Puts `kind` at path; `good` is a real file of the same sort to link to.
bool plant(Kind kind, const QString &path, const QString &good)
{
    QFile::remove(path);
    switch (kind) {
    case Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case DevZero:
        return QFile::link("/dev/zero", path);
    case Huge: {
        QFile big(path);
        return big.open(QIODevice::WriteOnly) && big.resize(qint64(2) << 30);
    }
    case LinkToGood:
        return QFile::copy(path + ".good", good) && QFile::link(good, path);
    }
    return false;
}

} // namespace

class TestStoredFiles : public QObject
{
    Q_OBJECT
private slots:
    void openRefusesWhatIsNoFile_data();
    void openRefusesWhatIsNoFile();
    void readersRefuseWhatIsNoFile_data();
    void readersRefuseWhatIsNoFile();
};

void TestStoredFiles::openRefusesWhatIsNoFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("a FIFO") << int(Fifo) << EINVAL;
    QTest::newRow("a link to /dev/zero") << int(DevZero) << ELOOP;
    QTest::newRow("2 GiB") << int(Huge) << EFBIG;
}

void TestStoredFiles::openRefusesWhatIsNoFile()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.dat");
    QVERIFY(plant(Kind(kind), path, QString()));
    errno = 0;
    QCOMPARE(FileUtils::openStoredFile(path, qint64(1) << 20), -1);
    QCOMPARE(errno, error);
    QVERIFY(QFile(dir.filePath("plain")).open(QIODevice::WriteOnly));
    const int fd = FileUtils::openStoredFile(dir.filePath("plain"), 0);
    QVERIFY(fd >= 0);
    ::close(fd);
}

void TestStoredFiles::readersRefuseWhatIsNoFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    for (const char *file : {"index.dat", "version.dat", "keychain.dat", "state.sync", "vaultinfo.dat"}) {
        QTest::addRow("%s, a FIFO", file) << QString(file) << int(Fifo);
        QTest::addRow("%s, a link to /dev/zero", file) << QString(file) << int(DevZero);
        QTest::addRow("%s, 2 GiB", file) << QString(file) << int(Huge);
    }
    QTest::addRow("index.dat, a link to a good one") << "index.dat" << int(LinkToGood);
}

void TestStoredFiles::readersRefuseWhatIsNoFile()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString folder = dir.filePath("Photos");
    QVERIFY(QDir().mkpath(folder));
    const TAVKey key = CryptoVectors::key();
    TAVVault vault(nullptr, "Photos", folder, TAV_AES256, key);
    vault.setLoaded(true);
    QCOMPARE(vault.save(), 0);
    vault.setLoaded(false);
    const QString path = folder + "/" + file;
    if (kind == LinkToGood)
        QVERIFY(QFile::rename(path, path + ".good"));
    QVERIFY(plant(Kind(kind), path, dir.filePath("elsewhere.dat")));

    if (file == "index.dat") {
        QCOMPARE(vault.load(), int(TAVVault::VaultFailed));
    } else if (file == "version.dat") {
        QCOMPARE(vault.readVaultVersion(), 1);
    } else if (file == "keychain.dat") {
        QCOMPARE(TAVKeyChain(path).read(), 1);
    } else if (file == "state.sync") {
        QByteArray bytes;
        QCOMPARE(SyncStateFile::readBytes(path, &bytes), SyncStateFile::Missing);
        QVERIFY(bytes.isEmpty());
    } else {
        QByteArray iv;
        quint32 check = 0;
        QString name;
        TAVKey stored = TAVKey::fromHex(QString());
        QVERIFY(readHeader(folder, iv, check, name, stored) != 0);
    }
}

QTEST_MAIN(TestStoredFiles)
#include "tst_storedfiles.moc"
