/*
 * Checks how a file item is encrypted from a plain file into a body inside its vault, and
 * decrypted back out. Each run goes either directly or through a TAVCryptoThread worker. init
 * gives every test a fresh VaultFixture holding a vault named "Main", and cleanup drops it, so no
 * bodies or vaults carry over between tests. The checks cover the body's place and size (plain
 * size plus 512 header bytes), the header's cipher and name, the item's sizes and dates, and
 * random access through open, seek, read, write and close. Cancelling, failures, a full disk, a
 * missing vault and a busy worker must all leave the vault's description and bodies as they were.
 */
#include "cryptovectors.h"
#include "filesizelimit.h"
#include "fileutils.h"
#include "logcapture.h"
#include "tavcrypto.h"
#include "tavcryptothread.h"
#include "tavexception.h"
#include "tavfile.h"
#include "tavfolder.h"
#include "tavvault.h"
#include "treetestutils.h"
#include "vaultfixture.h"

#include "unprivilegedrun.h"

#include <QtTest>

namespace {

// A missing file gives the marker "<unreadable>" rather than empty bytes, so a destination that
// was never written cannot pass as an empty plain file in the zero-size rows.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only if the file opened and every byte was written; a short write counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The header fields of a body, read with the cipher it names.
struct Header
{
    // Return code of readFileHeader; it stays -1 until a header has been read.
    int code = -1;
    QString name;
    TAVCipher cipher = TAV_CIPHER_NONE;
};

// The creation date is read but thrown away; only the code, the name and the cipher are kept.
Header headerOf(const QString &body, const TAVKey &key)
{
    Header h;
    QDateTime created;
    h.code = TAVCrypto::readFileHeader(body, &created, &h.name, &h.cipher, key);
    return h;
}

} // namespace

class TestTAVFile : public QObject
{
    Q_OBJECT
private slots:
    void aThreadThatCannotStartIsTold();
    void init();
    void cleanup();

    void encryptAndDecrypt_data();
    void encryptAndDecrypt();
    void headerNameIsThePathInsideTheVault();
    void directDecryptionDatesTheCopy();
    void cancelLeavesNoBodyAndSizesUnchanged_data();
    void cancelLeavesNoBodyAndSizesUnchanged();
    void failuresAreReportedAndChangeNothing_data();
    void failuresAreReportedAndChangeNothing();
    void fullDiskKeepsTheOldBodyAndDestination();
    void itemOutsideAVaultDoesNothing();
    void busyWorkerIsRefused();
    void randomAccessReadsAndWritesPlainBytes();

private:
    // Rebuilt by init before every test and deleted by cleanup, so each test's temporary folders
    // go with it.
    QScopedPointer<VaultFixture> fx;
    // Made inside the fixture, so cleanup clears it once the fixture is gone.
    TAVVault *vault = nullptr;
};

void TestTAVFile::init()
{
    fx.reset(new VaultFixture);
    vault = fx->addVault(QStringLiteral("Main"), TAV_AES512, CryptoVectors::key());
}

void TestTAVFile::cleanup()
{
    fx.reset();
    vault = nullptr;
}

// The cipher column holds the raw enum value, cast back to TAVCipher in the test; the row names
// show 1 as AES128, 2 as AES256, 3 as AES512 and 4 as AES1024. A size of 65537 is 65536 + 1, one
// byte past a power-of-two block.
void TestTAVFile::encryptAndDecrypt_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("throughWorker");
    QTest::newRow("direct, AES128, empty") << 1 << 0 << false;
    QTest::newRow("direct, AES1024, one byte") << 4 << 1 << false;
    QTest::newRow("direct, AES256, chunk and a bit") << 2 << 65537 << false;
    QTest::newRow("worker, AES128, empty") << 1 << 0 << true;
    QTest::newRow("worker, AES512, 300,000 bytes") << 3 << 300000 << true;
    QTest::newRow("worker, AES1024, one byte") << 4 << 1 << true;
}

// Encrypts into a fresh vault "V" with the row's cipher, then checks the body and decrypts it
// back. Example: with 65537 plain bytes the body must be 65537 + 512 = 66049 bytes, and
// GetCurrentSize must report the same 66049.
void TestTAVFile::encryptAndDecrypt()
{
    QFETCH(int, cipher);
    QFETCH(int, size);
    QFETCH(bool, throughWorker);
    TAVVault *v = fx->addVault(QStringLiteral("V"), TAVCipher(cipher));
    TAVFolder *folder = v->addFolder(QStringLiteral("Letters"));
    const QByteArray plain = CryptoVectors::pattern(size);
    const QString source = fx->writePlain(QStringLiteral("a.txt"), plain);
    const QDateTime sourceModified = QFileInfo(source).lastModified();
    TAVFile *file = folder->addFile(source);
    // encrypt and decrypt return only after the worker is done, which is why worker.state can be
    // read on the next line; 0 is success here.
    TAVCryptoThread worker;

    if (throughWorker) {
        file->encrypt(source, &worker);
        QCOMPARE(int(worker.state), 0);
    } else {
        file->encrypt(source);
    }

    // The body sits in the identifier's sub-folder, under the vault's cipher.
    const QString idName = FileUtils::UuidToFileName(file->GetId());
    // The body sits in a sub-folder named after the first two characters of its file name, e.g.
    // "ab/ab…" for a name starting with "ab", and it is the vault's only body.
    QCOMPARE(VaultFixture::bodies(v), QStringList{idName.left(2) + "/" + idName});
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), qint64(size) + 512);
    QCOMPARE(int(headerOf(file->getFullPhysicalFileName(), v->getKey()).cipher), cipher);
    QCOMPARE(fx->plain(file), plain);
    QCOMPARE(file->GetOriginalSize(), quint64(size));
    QCOMPARE(file->GetCurrentSize(), quint64(size) + 512);
    QCOMPARE(file->GetModifiedDate(), sourceModified);
    if (!throughWorker) // direct encryption dates the ancestors too
        QCOMPARE(v->GetModifiedDate(), sourceModified);

    const QString out = fx->path("out.bin");
    if (throughWorker) {
        file->decrypt(out, &worker);
        QCOMPARE(int(worker.state), 0);
    } else {
        file->decrypt(out);
    }
    // fileBytes gives "<unreadable>" for a missing file, so the empty row fails if decrypt wrote
    // nothing at all.
    QCOMPARE(fileBytes(out), plain);
}

void TestTAVFile::headerNameIsThePathInsideTheVault()
{
    TAVFolder *folder = vault->addFolder(QStringLiteral("Letters"));
    const QString source = fx->writePlain(QStringLiteral("a.txt"), "hello");
    TAVFile *file = folder->addFile(source);
    TAVCryptoThread worker;
    file->encrypt(source, &worker);
    // Through the worker, the header stores the item's path inside the vault, folder included.
    QCOMPARE(headerOf(file->getFullPhysicalFileName(), vault->getKey()).name, QStringLiteral("/Letters/a.txt"));
    // Direct encryption (the watcher's) names the body after the source file.
    file->encrypt(source);
    QCOMPARE(headerOf(file->getFullPhysicalFileName(), vault->getKey()).name, QStringLiteral("a.txt"));
}

// The copy's modification time is the item's date with the milliseconds dropped. Example:
// 13:14:15.678 becomes 13:14:15.000, which is why the check subtracts 678 ms. An older file
// already at the destination is replaced.
void TestTAVFile::directDecryptionDatesTheCopy()
{
    TAVFile *file = fx->addFile(vault, QStringLiteral("a.txt"), "some text");
    const QDateTime stamp(QDate(2020, 2, 29), QTime(13, 14, 15, 678));
    file->SetModifiedDate(stamp);
    const QString out = fx->path("copy.txt");
    QVERIFY(writeBytes(out, "an older file in the way"));
    file->decrypt(out);
    QCOMPARE(fileBytes(out), QByteArray("some text"));
    QCOMPARE(QFileInfo(out).lastModified(), stamp.addMSecs(-678));
}

// Runs once for an item with no body yet and once for an item that already has one.
void TestTAVFile::cancelLeavesNoBodyAndSizesUnchanged_data()
{
    QTest::addColumn<bool>("newItem");
    QTest::newRow("a new item") << true;
    QTest::newRow("an item with a body") << false;
}

// Cancelling must restore the vault description, the body list and any old body. The worker's
// state 1 marks a cancel.
void TestTAVFile::cancelLeavesNoBodyAndSizesUnchanged()
{
    QFETCH(bool, newItem);
    const QString source = fx->writePlain(QStringLiteral("big.bin"), CryptoVectors::pattern(300000));
    TAVFile *file = nullptr;
    QByteArray oldBody;
    if (newItem) {
        file = vault->addFile(source);
    } else {
        file = fx->addFile(vault, QStringLiteral("old.bin"), "the old content");
        oldBody = fileBytes(file->getFullPhysicalFileName());
    }
    const QStringList before = VaultFixture::describe(vault);
    const QStringList bodiesBefore = VaultFixture::bodies(vault);

    // The user cancels as the first progress arrives.
    TAVCryptoThread worker;
    // A direct connection runs the slot in the worker's own thread as it reports progress, so stop
    // is already set before the worker goes on to the next step.
    connect(&worker, &TAVCryptoThread::progress, &worker, [&worker] { worker.stop = true; },
            Qt::DirectConnection);
    file->encrypt(source, &worker);

    QCOMPARE(int(worker.state), 1);
    QCOMPARE(VaultFixture::describe(vault), before);
    QCOMPARE(VaultFixture::bodies(vault), bodiesBefore);
    if (newItem) {
        QVERIFY(!QFileInfo::exists(file->getFullPhysicalFileName()));
        // A new item keeps an original size of 0, as if encryption never started.
        QCOMPARE(file->GetOriginalSize(), quint64(0));
    } else {
        QCOMPARE(fileBytes(file->getFullPhysicalFileName()), oldBody);
    }

    // A cancelled extraction leaves no destination and says so.
    if (!newItem) {
        const QString out = fx->path("out.bin");
        // The progress slot is still connected and stop is still set, so this decryption is
        // cancelled too and throws "Decryption failed."
        QCOMPARE(exceptionText([&] { file->decrypt(out, &worker); }), QStringLiteral("Decryption failed."));
        QVERIFY(!QFileInfo::exists(out));
    }
}

void TestTAVFile::failuresAreReportedAndChangeNothing_data()
{
    QTest::addColumn<QString>("operation");
    // The "%1" rows are filled in by the test with the fixture's folder.
    QTest::addColumn<QString>("expected"); // %1: the fixture's folder
    QTest::newRow("encrypt a missing source") << "encrypt missing" << "File %1/plain/missing does not exist";
    QTest::newRow("encrypt through no worker") << "encrypt null worker" << "Invalid Crypto Worker.";
    QTest::newRow("encrypt a missing source, worker") << "encrypt missing worker"
                                                      << "File %1/plain/missing does not exist";
    QTest::newRow("decrypt a missing body") << "decrypt no body" << "Encrypted file doesn't exist.";
    QTest::newRow("decrypt a missing body, worker") << "decrypt no body worker" << "Encrypted file doesn't exist.";
    QTest::newRow("decrypt through no worker") << "decrypt null worker" << "Invalid Crypto Worker.";
    QTest::newRow("decrypt over a folder") << "decrypt over folder"
                                           << "File [%1/out] is locked.\nPlease close the application which is "
                                              "locking that file and then try again.";
    QTest::newRow("decrypt a damaged body") << "decrypt damaged" << "Decryption failed.";
    QTest::newRow("decrypt a damaged body, worker") << "decrypt damaged worker" << "Decryption failed.";
}

// Each row first sets up its damage: removing the body, putting a non-empty folder where the
// destination goes, or cutting the body to 100 bytes. It then runs one call and checks the
// exception text, an unchanged vault and the absence of a destination.
void TestTAVFile::failuresAreReportedAndChangeNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    TAVFile *file = fx->addFile(vault, QStringLiteral("a.txt"), "content");
    const QString body = file->getFullPhysicalFileName();
    const QString out = fx->path("out");
    TAVCryptoThread worker;
    if (operation.startsWith("decrypt no body"))
        QVERIFY(QFile::remove(body));
    if (operation == "decrypt over folder")
        QVERIFY(QDir().mkpath(out + "/inside"));
    if (operation.startsWith("decrypt damaged"))
        QVERIFY(writeBytes(body, fileBytes(body).left(100)));
    const QStringList before = VaultFixture::describe(vault);
    const QStringList bodiesBefore = VaultFixture::bodies(vault);
    const QString missing = fx->path("plain/missing");

    const QString text = exceptionText([&] {
        if (operation == "encrypt missing")
            file->encrypt(missing);
        else if (operation == "encrypt missing worker")
            file->encrypt(missing, &worker);
        else if (operation == "encrypt null worker")
            file->encrypt(fx->path("plain/a.txt"), nullptr);
        else if (operation == "decrypt null worker")
            file->decrypt(out, nullptr);
        else if (operation.endsWith("worker"))
            file->decrypt(out, &worker);
        else
            file->decrypt(out);
    });

    // path("") ends in the separator before an empty name; chopped(1) drops it to give the bare
    // folder that the message names.
    QCOMPARE(text, expected.contains("%1") ? expected.arg(fx->path("").chopped(1)) : expected);
    QCOMPARE(VaultFixture::describe(vault), before);
    QCOMPARE(VaultFixture::bodies(vault), bodiesBefore);
    // In the "over folder" row the destination exists on purpose, as the folder made above.
    if (operation != "decrypt over folder")
        QVERIFY(!QFileInfo::exists(out));
}

// FileSizeLimit caps how large a file may grow; without it the test is skipped. Encrypting a
// 200000-byte source under a 100000-byte cap fails both directly (TAV_CANNOT_ENCRYPT) and through
// the worker (state 2). The old body, the vault description and the single body must survive.
void TestTAVFile::fullDiskKeepsTheOldBodyAndDestination()
{
    TAVFile *file = fx->addFile(vault, QStringLiteral("a.txt"), "the vault's content");
    const QString body = file->getFullPhysicalFileName();
    const QByteArray oldBody = fileBytes(body);
    const QString bigSource = fx->writePlain(QStringLiteral("big.bin"), CryptoVectors::pattern(200000));
    const QString out = fx->path("out.txt");
    QVERIFY(writeBytes(out, "the user's own file"));
    const QStringList before = VaultFixture::describe(vault);
    TAVCryptoThread worker;
    {
        FileSizeLimit limit(100000);
        if (!limit.isActive())
            QSKIP("no file size limit here");
        QCOMPARE(exceptionText([&] { file->encrypt(bigSource); }),
                 QString::fromLatin1(TAVException::messageFor(TAV_CANNOT_ENCRYPT)));
        file->encrypt(bigSource, &worker);
        QCOMPARE(int(worker.state), 2);
    }
    QCOMPARE(fileBytes(body), oldBody);
    QCOMPARE(VaultFixture::describe(vault), before);
    QCOMPARE(VaultFixture::bodies(vault).size(), 1);

    // Decryption onto a full disk: the destination keeps its bytes.
    TAVFile *big = fx->addFile(vault, QStringLiteral("big.bin"), CryptoVectors::pattern(200000));
    {
        FileSizeLimit limit(100000);
        QCOMPARE(exceptionText([&] { big->decrypt(out); }), QStringLiteral("Decryption failed."));
        QCOMPARE(exceptionText([&] { big->decrypt(out, &worker); }), QStringLiteral("Decryption failed."));
    }
    // Both failed decryptions leave the user's file at the destination byte for byte.
    QCOMPARE(fileBytes(out), QByteArray("the user's own file"));
}

// The folder has no vault above it. encrypt then only logs "getVault failed" and returns without
// throwing, leaving the size at 0, while decrypt finds no body and throws.
void TestTAVFile::itemOutsideAVaultDoesNothing()
{
    TAVFolder loose(nullptr, QStringLiteral("loose"));
    TAVFile file(&loose);
    const QString source = fx->writePlain(QStringLiteral("a.txt"), "x");
    LogCapture log;
    file.encrypt(source);
    QCOMPARE(file.GetOriginalSize(), quint64(0));
    bool logged = false;
    for (const QByteArray &line : log.lines())
        logged = logged || line.contains("getVault failed");
    QVERIFY(logged);
    QCOMPARE(exceptionText([&] { file.decrypt(fx->path("out")); }), QStringLiteral("Encrypted file doesn't exist."));
}

// A second job is started on a worker that is busy with a first one. It must be refused with a
// message, without harming the first job or writing the second destination.
void TestTAVFile::busyWorkerIsRefused()
{
    TAVFile *file = fx->addFile(vault, QStringLiteral("a.txt"), "x");
    const QString bigSource = fx->writePlain(QStringLiteral("big.bin"), CryptoVectors::pattern(300000));
    TAVCryptoThread worker;
    QString inner;
    bool once = false;
    QSemaphore handled;
    // While the GUI thread waits for one file, the user starts another; the
    // worker holds at its first progress until the GUI thread has tried.
    connect(&worker, &TAVCryptoThread::progress, this, [&] {
        // once keeps later progress signals from trying the refused call again.
        if (once)
            return;
        once = true;
        inner = exceptionText([&] { file->decrypt(fx->path("other"), &worker); });
        handled.release();
    });
    bool held = false;
    // Runs in the worker thread and blocks it on the semaphore until the GUI-thread slot has made
    // its attempt. This keeps the worker busy for certain while the second call is made.
    connect(&worker, &TAVCryptoThread::progress, &worker, [&] {
        // Only the first progress waits; waiting again would block forever, because the semaphore
        // is released only once.
        if (!held) {
            held = true;
            handled.acquire();
        }
    }, Qt::DirectConnection);
    TAVFile *big = vault->addFile(bigSource);
    big->encrypt(bigSource, &worker);
    QVERIFY(once);
    QCOMPARE(inner, QStringLiteral("The crypto worker is busy with another file."));
    QCOMPARE(int(worker.state), 0);
    QCOMPARE(fx->plain(big), CryptoVectors::pattern(300000));
    QVERIFY(!QFileInfo::exists(fx->path("other")));
}

// Random access works on plain bytes while the body stays encrypted. The vault index is written
// only at close, and the item's sizes are updated then.
void TestTAVFile::randomAccessReadsAndWritesPlainBytes()
{
    const QString source = fx->writePlain(QStringLiteral("r.bin"), QByteArray());
    TAVFile *file = vault->addFile(source);
    QVERIFY(file->open(QIODevice::WriteOnly));
    QByteArray first = "0123456789abcdefghij";
    // write must not encrypt the caller's buffer in place; the next line checks that it is
    // unchanged.
    QCOMPARE(file->write(first.constData(), unsigned(first.size())), qint64(first.size()));
    QCOMPARE(first, QByteArray("0123456789abcdefghij")); // the caller's buffer stays plain
    QVERIFY(file->seek(5));
    QCOMPARE(file->write("XYZ", 3), qint64(3));
    // Writing 3 bytes at offset 5 leaves the position at 5 + 3 = 8.
    QCOMPARE(file->pos(), quint64(8));
    QVERIFY(!QFileInfo::exists(vault->getVaultIdxFileName()));
    QCOMPARE(file->close(), 0); // the vault is saved with the item's new sizes
    QVERIFY(QFileInfo::exists(vault->getVaultIdxFileName()));
    QCOMPARE(file->GetOriginalSize(), quint64(20));
    // 20 plain bytes plus the 512-byte header give 532.
    QCOMPARE(file->GetCurrentSize(), quint64(532));
    QCOMPARE(fx->plain(file), QByteArray("01234XYZ89abcdefghij"));

    // Reopened for writing, the body keeps its header and content.
    QVERIFY(file->open(QIODevice::WriteOnly));
    // Offset 20 is the end of the plain content, so this write appends and makes 21 bytes.
    QVERIFY(file->seek(20));
    QCOMPARE(file->write("!", 1), qint64(1));
    QCOMPARE(file->close(), 0);
    QCOMPARE(fx->plain(file), QByteArray("01234XYZ89abcdefghij!"));

    QVERIFY(file->open(QIODevice::ReadOnly));
    QVERIFY(file->seek(7));
    char buffer[6] = {};
    QCOMPARE(file->read(buffer, 5), qint64(5));
    // Offset 7 of "01234XYZ89abcdefghij!" starts at "Z", so 5 bytes read give "Z89ab".
    QCOMPARE(QByteArray(buffer, 5), QByteArray("Z89ab"));
    QCOMPARE(file->write("no", 2), qint64(-1)); // opened for reading only
    QCOMPARE(file->close(), 0);

    // A body too short for a header is refused.
    QVERIFY(writeBytes(file->getFullPhysicalFileName(), "short"));
    // A body shorter than a header makes open fail, even for reading.
    QVERIFY(!file->open(QIODevice::ReadOnly));
}

// No thread could be made for the worker: the user is told, and the file
// is not taken for encrypted.
void TestTAVFile::aThreadThatCannotStartIsTold()
{
    QTemporaryDir work;
    // The work folder is handed to the unprivileged account first, so the child can write in it.
    QVERIFY(UnprivilegedRun::handOver(work.path()));
    // The child runs the "thread_refused" case under the unprivileged account. Its exit code must
    // be 0, and its standard error serves as the failure text.
    QProcess child;
    QVERIFY2(UnprivilegedRun::run(child, "thread_refused", {work.path()}, work.path()),
             qPrintable(child.errorString()));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    QStringList out;
    // Only lines starting with "@ " are the child's reports; the prefix is stripped before they
    // are compared.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("@ "))
            out << QString::fromUtf8(line.mid(2));
    QCOMPARE(out, (QStringList{"The program could not start a thread to do this work. Close other programs and try "
                               "again.",
                               "body absent"}));
}

QTEST_MAIN(TestTAVFile)
#include "tst_tavfile.moc"
