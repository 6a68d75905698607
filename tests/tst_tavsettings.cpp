/*
 * Checks the settings store against a file format spelled out byte by byte below, so writing and
 * reading are each held to fixed bytes and not just to each other. Before each test, init() points
 * the instance from getInstance() at a fresh temporary file and reads it. That read must answer
 * ReadNoFile and leaves the store empty, and store() then puts every key under the "Settings"
 * group. The rows of fileHasKnownBytes also drive knownFileReadsBack, so one table covers writing,
 * reading and writing again. Other tests cover group keys, logging, damaged or hostile files,
 * failed writes and types the store refuses.
 */
#include "filesizelimit.h"
#include "logcapture.h"
#include "tavsettings.h"

#include "bigendian.h"

#include <QtTest>

#include <sys/stat.h>

#include <memory>

// The settings file's bytes are built here by hand, independently of Qt's
// data stream: big-endian integers, strings as a byte length and UTF-16 code
// units, each value as its type id, a null flag and its own form.
namespace {



// The length prefix counts bytes, not characters: two per UTF-16 unit, so "ab" gives be32(4) and
// then 00 61 00 62. Each unit is split high byte first, in the same order as the big-endian
// integers.
QByteArray text(const QString &s)
{
    QByteArray b = be32(quint32(s.size()) * 2);
    for (const QChar c : s) {
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xff));
    }
    return b;
}

// A null string is only the all-ones length, with no bytes after it. By text(), an empty string
// would be a zero length instead, so the two stay apart in the file.
const QByteArray nullText = be32(0xffffffff);

// Every value opens with its four-byte type id and one flag byte that is 1 only for a null value.
// For example, head(Int) is the five bytes 00 00 00 02 00.
QByteArray head(quint32 type, bool null = false)
{
    return be32(type) + char(null ? 1 : 0);
}

// These ids follow Qt's own meta-type numbers. Since whole files are compared byte for byte, each
// must equal the id the store writes for that type.
enum TypeId : quint32 {
    Invalid = 0, Bool = 1, Int = 2, VariantList = 9, String = 10, StringList = 11,
    ByteArray = 12, Date = 14, Time = 15, DateTime = 16, Size = 21, Point = 25,
    Image = 70, User = 1024
};

// 2024-01-15 as a Julian day (proleptic Gregorian ordinal 738900 + 1721425).
constexpr quint64 kJan15Jd = 2460325;
// 13:45:30.250 in milliseconds since midnight.
constexpr quint32 kAfternoonMs = 13 * 3600000 + 45 * 60000 + 30 * 1000 + 250;

// A local-time date-time, which the file marks with a zero spec byte after its Julian day and
// milliseconds (49,530,250 for this time of day).
const QDate jan15(2024, 1, 15);
const QDateTime jan15Afternoon(jan15, QTime(13, 45, 30, 250), Qt::LocalTime);

// A store of every kept type, as keys and values, and its file.
QStringList allTypesKeys()
{
    // Paired by position with allTypesValues(). The order here is free, because the file form
    // sorts the keys itself.
    return {"pos", "doNotShowHowTo", "DateCheckUpdate", "LastChangedPasswordDate",
            "treeHeader", "MainWindow/geometry", "passwordhint", "DoNotAsk"};
}

QVariantList allTypesValues()
{
    // The last three values test null handling. The empty QByteArray is not null and is written as
    // length 0. The null QString is written as nullText. The invalid QVariant is written as a null
    // Invalid head with no body. The first array holds a zero byte, so its length must come from
    // the prefix and not from a terminator.
    return {QPoint(-3, 7), true, jan15, jan15Afternoon, QByteArray("\x00\xff" "ab", 4),
            QByteArray(""), QString(), QVariant()};
}

// After the count of 8, each entry is a full key with its group and then a typed value. The
// date-time is a 64-bit day, 32-bit milliseconds and a spec byte, and the Invalid entry is only
// its head.
QByteArray allTypesFile()
{
    // From the greatest key down: lower case sorts after upper case.
    return be32(8)
        + text("Settings/treeHeader") + head(ByteArray) + be32(4) + QByteArray("\x00\xff" "ab", 4)
        + text("Settings/pos") + head(Point) + be32(quint32(-3)) + be32(7)
        + text("Settings/passwordhint") + head(String) + nullText
        + text("Settings/doNotShowHowTo") + head(Bool) + char(1)
        + text("Settings/MainWindow/geometry") + head(ByteArray) + be32(0)
        + text("Settings/LastChangedPasswordDate") + head(DateTime) + be64(kJan15Jd)
              + be32(kAfternoonMs) + char(0)
        + text("Settings/DoNotAsk") + head(Invalid, true)
        + text("Settings/DateCheckUpdate") + head(Date) + be64(kJan15Jd);
}

// Gives a marker text in place of an empty result when the file can't be opened, so a missing file
// never matches an expected empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// True only when the whole array was written; a short write counts as failure.
bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Same type, same value, and a null string or array stays null.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.userType() != b.userType() || a != b)
        return false;
    if (a.userType() == QMetaType::QString)
        return a.toString().isNull() == b.toString().isNull();
    if (a.userType() == QMetaType::QByteArray)
        return a.toByteArray().isNull() == b.toByteArray().isNull();
    return true;
}

} // namespace

// Each test takes its own temporary folder, but the settings object comes from getInstance(). A
// test must therefore not rely on anything stored by an earlier one beyond what init() resets.
class TestTAVSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void fileHasKnownBytes_data();
    void fileHasKnownBytes();
    void knownFileReadsBack_data();
    void knownFileReadsBack();
    void repeatedKeysAreKeptAndWrittenBack();

    void fullKeyJoinsGroups_data();
    void fullKeyJoinsGroups();
    void lookupsFollowOpenGroups();
    void fileNameIsLogged();

    void changesStayInMemoryUntilWritten();
    void missingFileEmptiesStore();
    void truncatedFileIsDamage();
    void damagedFileIsDamage_data();
    void damagedFileIsDamage();
    void notASettingsFileIsNotRead_data();
    void notASettingsFileIsNotRead();

    void failedWriteKeepsOldFile();
    void writeIntoVanishedFolderFails();
    void valueOfUnkeptTypeIsRefused_data();
    void valueOfUnkeptTypeIsRefused();

private:
    // Stores values[i] under key i inside the "Settings" group; both lists must have the same
    // length.
    void store(const QStringList &keys, const QVariantList &values);

    // Replacing it in init() destroys the previous test's QTemporaryDir, which removes that
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // Not owned here; it is taken from getInstance() in init().
    TAVSettings *m_settings = nullptr;
};

// setFileName() must come before read(). The read of the still-missing file both checks the
// ReadNoFile answer and clears whatever the previous test left in the store.
void TestTAVSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("config.dat");
    m_settings = TAVSettings::getInstance();
    m_settings->setFileName(m_path);
    QCOMPARE(m_settings->read(), int(TAVSettings::ReadNoFile)); // starts each test empty
}

void TestTAVSettings::store(const QStringList &keys, const QVariantList &values)
{
    m_settings->beginGroup("Settings");
    for (int i = 0; i < keys.size(); ++i)
        m_settings->setValue(keys.at(i), values.at(i));
    m_settings->endGroup();
}

void TestTAVSettings::fileHasKnownBytes_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QByteArray>("file");

    // An empty store still writes its count, so the file is four zero bytes and not an empty file.
    QTest::newRow("empty store") << QStringList() << QVariantList() << be32(0);
    // Written in descending key order: "size", then "MinuteOfTimeOut", then "Language", whatever
    // order they were stored in.
    QTest::newRow("three keys")
        << QStringList{"Language", "size", "MinuteOfTimeOut"}
        << QVariantList{QString("en_US"), QSize(1024, 580), 10}
        << be32(3)
               + text("Settings/size") + head(Size) + be32(1024) + be32(580)
               + text("Settings/MinuteOfTimeOut") + head(Int) + be32(10)
               + text("Settings/Language") + head(String) + text("en_US");
    QTest::newRow("every kept type") << allTypesKeys() << allTypesValues() << allTypesFile();
    // Characters beyond one byte fill both bytes of their UTF-16 unit. Four units make the length
    // 8.
    QTest::newRow("text beyond Latin-1")
        << QStringList{"passwordhint"} << QVariantList{QString::fromUtf8("k\xc3\xb6" "t\xe2\x82\xac")}
        << be32(1) + text("Settings/passwordhint") + head(String)
               + be32(8) + QByteArray("\x00k\x00\xf6\x00t\x20\xac", 8);
}

void TestTAVSettings::fileHasKnownBytes()
{
    QFETCH(QStringList, keys);
    QFETCH(QVariantList, values);
    QFETCH(QByteArray, file);

    store(keys, values);
    // The file is compared as hex, so a mismatch prints readable bytes.
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    QCOMPARE(fileBytes(m_path).toHex(), file.toHex());
}

void TestTAVSettings::knownFileReadsBack_data()
{
    // Reuses every written form as a file to read, so each row checks both directions.
    fileHasKnownBytes_data();
}

void TestTAVSettings::knownFileReadsBack()
{
    QFETCH(QStringList, keys);
    QFETCH(QVariantList, values);
    QFETCH(QByteArray, file);

    m_settings->beginGroup("Settings");
    m_settings->setValue("stale", 1); // read() replaces the whole store
    m_settings->endGroup();

    // Placing the file after "stale" is stored shows that a successful read drops values that were
    // never in the file.
    QVERIFY(putFile(m_path, file));
    QCOMPARE(m_settings->read(), int(TAVSettings::ReadOk));
    m_settings->beginGroup("Settings");
    QVERIFY(!m_settings->value("stale").isValid());
    for (int i = 0; i < keys.size(); ++i) {
        // The "<absent>" default has a different type from every expected value, so a key missing
        // after the read fails sameValue. DoNotAsk expects an invalid value, so this also checks
        // that a stored invalid value comes back instead of the default.
        const QVariant got = m_settings->value(keys.at(i), QString("<absent>"));
        QVERIFY2(sameValue(got, values.at(i)), qPrintable(keys.at(i)));
    }
    m_settings->endGroup();

    // Written again, the file is the same to the byte.
    QVERIFY(putFile(m_path, QByteArray()));
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    QCOMPARE(fileBytes(m_path).toHex(), file.toHex());
}

void TestTAVSettings::repeatedKeysAreKeptAndWrittenBack()
{
    // Only a file made elsewhere repeats a key; its copies are all kept,
    // the one read last answers, and writing gives the same file back.
    const QByteArray file = be32(2)
        + text("Settings/Vkey") + head(Int) + be32(1)
        + text("Settings/Vkey") + head(Int) + be32(3);
    QVERIFY(putFile(m_path, file));
    QCOMPARE(m_settings->read(), int(TAVSettings::ReadOk));
    m_settings->beginGroup("Settings");
    // Of the two copies, the one with 3 comes later in the file and is the one value() returns.
    QCOMPARE(m_settings->value("Vkey"), QVariant(3));
    m_settings->endGroup();
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    QCOMPARE(fileBytes(m_path).toHex(), file.toHex());
}

void TestTAVSettings::fullKeyJoinsGroups_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fullKey");

    // With no group open the full key gets a leading slash, so "Language" becomes "/Language".
    QTest::newRow("no group") << QStringList() << "Language" << "/Language";
    QTest::newRow("one group") << QStringList{"Settings"} << "Language" << "Settings/Language";
    QTest::newRow("nested groups") << QStringList{"Settings", "Sub"} << "Vkey" << "Settings/Sub/Vkey";
    // A slash inside the key is kept as part of the name and is simply joined after the groups.
    QTest::newRow("slash in key") << QStringList{"Settings"} << "MainWindow/geometry"
                                  << "Settings/MainWindow/geometry";
}

void TestTAVSettings::fullKeyJoinsGroups()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, key);
    QFETCH(QString, fullKey);

    for (const QString &group : groups)
        m_settings->beginGroup(group);
    QCOMPARE(m_settings->makekey(key), fullKey);
    for (int i = 0; i < groups.size(); ++i)
        m_settings->endGroup();
    // After every group is closed, the key is back to its no-group form.
    QCOMPARE(m_settings->makekey(key), "/" + key);
}

void TestTAVSettings::lookupsFollowOpenGroups()
{
    m_settings->beginGroup("Settings");
    m_settings->setValue("Language", QString("de_DE"));
    m_settings->beginGroup("Sub");
    // Inside "Sub" the lookup is "Settings/Sub/Language", which holds nothing.
    QVERIFY(!m_settings->value("Language").isValid());
    m_settings->endGroup(); // back in "Settings" only
    QCOMPARE(m_settings->value("Language"), QVariant(QString("de_DE")));
    m_settings->endGroup();

    // With no group open the key is "/Language": the grouped value is not found.
    QVERIFY(!m_settings->value("Language").isValid());
    QCOMPARE(m_settings->value("Language", QString("en_US")), QVariant(QString("en_US")));

    // An unpaired endGroup() leaves the keys as they were.
    m_settings->endGroup();
    QCOMPARE(m_settings->makekey("Language"), QString("/Language"));

    // Replacing keeps one value per key.
    m_settings->beginGroup("Settings");
    m_settings->setValue("Language", QString("fr_FR"));
    m_settings->endGroup();
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    // The first four bytes are the entry count. It is 1, so a second setValue() on the same key
    // replaced the value, unlike the repeated keys a read file can bring.
    QCOMPARE(fileBytes(m_path).left(4), be32(1));
}

void TestTAVSettings::fileNameIsLogged()
{
    // Collects the log lines written while it exists, so only the setFileName() call below is
    // seen.
    LogCapture log;
    m_settings->setFileName("/media/STICK/KolvaneVave Settings/config.dat");
    // Setting the name writes exactly one line.
    QCOMPARE(log.lines().size(), 1);
    QVERIFY2(log.lines().first().trimmed().endsWith(
                 " Settings file name set to \"/media/STICK/KolvaneVave Settings/config.dat\""),
             log.lines().first().constData());
    // Besides the message, the line must carry the level mark and source file name shown, between
    // spaces.
    QVERIFY(log.lines().first().contains(" I tavsettings.cpp "));
}

void TestTAVSettings::changesStayInMemoryUntilWritten()
{
    // Written once, so the file holds a known state to compare against.
    store({"Vkey"}, {2});
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    const QByteArray before = fileBytes(m_path);

    store({"Vkey", "Language"}, {3, QString("en_US")});
    // store() only changes memory. The file stays as it was until the next write().
    QCOMPARE(fileBytes(m_path), before);
}

void TestTAVSettings::missingFileEmptiesStore()
{
    store({"Vkey"}, {2});
    // A missing file empties the store, so the unwritten Vkey is lost, not kept.
    QCOMPARE(m_settings->read(), int(TAVSettings::ReadNoFile));
    m_settings->beginGroup("Settings");
    QVERIFY(!m_settings->value("Vkey").isValid());
    // With the key gone, value() falls back to the given default.
    QCOMPARE(m_settings->value("Vkey", 1), QVariant(1));
    m_settings->endGroup();

    // A folder in the file's place is no settings file either.
    QVERIFY(QDir().mkpath(m_path));
    QCOMPARE(m_settings->read(), int(TAVSettings::ReadNoFile));
}

void TestTAVSettings::truncatedFileIsDamage()
{
    const QByteArray whole = allTypesFile();
    // Every prefix of the full file, from zero bytes up to one byte short, must read as damage. An
    // empty file therefore counts as damage and not as a missing file.
    for (int length = 0; length < whole.size(); ++length) {
        store({"Vkey"}, {2});
        QVERIFY(putFile(m_path, whole.left(length)));
        QCOMPARE(m_settings->read(), int(TAVSettings::ReadDamaged));
        m_settings->beginGroup("Settings");
        // Vkey, stored before each read, and "pos", the first key in the file, must both be
        // absent. A refused read leaves an empty store, neither the old values nor half of the new
        // ones.
        QVERIFY2(!m_settings->value("Vkey").isValid() && !m_settings->value("pos").isValid(),
                 qPrintable(QString("cut at %1").arg(length)));
        m_settings->endGroup();
    }
}

void TestTAVSettings::damagedFileIsDamage_data()
{
    QTest::addColumn<QByteArray>("file");

    // A count of 1 and one key, ready for the value head that each row appends.
    const QByteArray one = be32(1) + text("Settings/Vkey");
    // A trailing byte after the counted pairs is refused, not ignored.
    QTest::newRow("byte after the pairs") << be32(1) + text("Settings/Vkey") + head(Int) + be32(1) + char(0);
    QTest::newRow("fewer pairs than counted") << be32(2) + text("Settings/Vkey") + head(Int) + be32(1);
    // A key of three bytes can't be whole UTF-16 units.
    QTest::newRow("key of odd byte length") << be32(1) + be32(3) + QByteArray("\x00V\x00", 3) + head(Int) + be32(1);
    // This string length runs far past the file's end.
    QTest::newRow("string longer than file") << one + head(String) + be32(0x7ffffffe) + text("ab");
    // The following rows are well formed, but of types this store does not write: a time, a string
    // list, a list, an image, a type named by string and a date-time with a zone name. Each must
    // read as damage.
    QTest::newRow("time") << one + head(Time) + be32(kAfternoonMs);
    QTest::newRow("string list") << one + head(StringList) + be32(1) + text("a");
    QTest::newRow("list counting 4 billion") << one + head(VariantList) + be32(0xfffffff0);
    QTest::newRow("image") << one + head(Image) + QByteArray(16, '\0');
    QTest::newRow("registered type by name")
        << one + head(User) + be32(23) + QByteArray("TAVFileSystemEntryList", 23) + be32(0);
    QTest::newRow("date-time in a named zone")
        << one + head(DateTime) + be64(kJan15Jd) + be32(kAfternoonMs) + char(3) + text("Europe/Paris");
    // Spec 7 is beyond the specs the format defines.
    QTest::newRow("date-time spec out of range")
        << one + head(DateTime) + be64(kJan15Jd) + be32(kAfternoonMs) + char(7);
    // The date needs eight bytes; only four follow the head.
    QTest::newRow("date-time cut in its date") << one + head(DateTime) + be32(0);
}

void TestTAVSettings::damagedFileIsDamage()
{
    QFETCH(QByteArray, file);

    // Vkey in memory before the read shows that a damaged read also empties the store.
    store({"Vkey"}, {2});
    QVERIFY(putFile(m_path, file));
    LogCapture log;
    QCOMPARE(m_settings->read(), int(TAVSettings::ReadDamaged));
    m_settings->beginGroup("Settings");
    QVERIFY(!m_settings->value("Vkey").isValid());
    m_settings->endGroup();
    bool logged = false;
    for (const QByteArray &line : log.lines())
        logged = logged || (line.contains(" E tavsettings.cpp ") && line.contains("settings file is damaged"));
    QVERIFY(logged);
    // Set aside whole under a name of its own: the next write can't replace it.
    const QString kept = m_settings->keptDamagedFile();
    QVERIFY(kept.startsWith(m_path + ".damaged-"));
    QCOMPARE(fileBytes(kept), file);
    // With the damaged file renamed away, the next read finds no file and the next write starts
    // fresh.
    QVERIFY(!QFileInfo::exists(m_path));
    // Removed so the temporary folder holds nothing unexpected.
    QVERIFY(QFile::remove(kept));
}

void TestTAVSettings::notASettingsFileIsNotRead_data()
{
    // Each kind builds a different thing at the settings path; the cases in the test body are
    // numbered the same.
    QTest::addColumn<int>("kind");
    QTest::newRow("a FIFO") << 0;
    QTest::newRow("a link to /dev/zero") << 1;
    QTest::newRow("200 MB") << 2;
    QTest::newRow("a link to a good settings file") << 3;
}

void TestTAVSettings::notASettingsFileIsNotRead()
{
    QFETCH(int, kind);
    // Each would hang the start, fill the memory or read a file elsewhere;
    // each is refused without being read, and set aside as damage.
    const QString good = m_dir->filePath("elsewhere.dat");
    switch (kind) {
    case 0:
        // A FIFO blocks a reader until something writes into it.
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        break;
    case 1:
        QVERIFY(QFile::link("/dev/zero", m_path));
        break;
    case 2: {
        QFile big(m_path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 200 << 20 is 209,715,200 bytes. The size is set without writing the content.
        QVERIFY(big.resize(qint64(200) << 20));
        break;
    }
    case 3:
        // A valid settings file is written elsewhere and linked in, so the refusal can only come
        // from the link, not from the bytes.
        store({"Vkey"}, {2});
        m_settings->setFileName(good);
        QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
        m_settings->setFileName(m_path);
        QVERIFY(QFile::link(good, m_path));
        break;
    }
    QCOMPARE(m_settings->read(), int(TAVSettings::ReadDamaged));
    m_settings->beginGroup("Settings");
    QVERIFY(!m_settings->value("Vkey").isValid());
    m_settings->endGroup();
    QVERIFY(m_settings->keptDamagedFile().startsWith(m_path + ".damaged-"));
    // exists() follows links, so a link left behind with a missing target would also pass it.
    // isSymLink() catches that case.
    QVERIFY(!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink());
    if (kind == 3)
        QVERIFY(QFileInfo(good).isFile());
}

void TestTAVSettings::failedWriteKeepsOldFile()
{
    store({"Vkey"}, {2});
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    const QByteArray before = fileBytes(m_path);

    // A 64 KiB value makes the next file far larger than the 4096 limit below.
    store({"MainWindow/geometry"}, {QByteArray(64 * 1024, 'g')});
    {
        // The limit lives only inside these braces, so the later write runs without it.
        FileSizeLimit limit(4096);
        QCOMPARE(m_settings->write(), int(TAVSettings::WriteFailed));
    }
    QCOMPARE(fileBytes(m_path), before);
    // No partly written or temporary file may be left beside the old one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{"config.dat"});

    // The values are still in memory and go out once writing works again.
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    QVERIFY(fileBytes(m_path).size() > 64 * 1024);
}

void TestTAVSettings::writeIntoVanishedFolderFails()
{
    const QString folder = m_dir->filePath("KolvaneVave Settings");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/config.dat";
    m_settings->setFileName(path);
    store({"Vkey"}, {2});
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));

    QVERIFY(QDir(folder).removeRecursively()); // the drive's folder went away
    // The store must not recreate the vanished folder to write into it.
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteFailed));
    QVERIFY(!QFileInfo::exists(folder));

    m_settings->beginGroup("Settings");
    // A failed write keeps the values in memory.
    QCOMPARE(m_settings->value("Vkey"), QVariant(2));
    m_settings->endGroup();

    m_settings->setFileName(QString());
    // An empty file name is a failed write as well.
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteFailed));
}

void TestTAVSettings::valueOfUnkeptTypeIsRefused_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("kept");

    QTest::newRow("int") << QVariant(5) << true;
    QTest::newRow("local date-time") << QVariant(jan15Afternoon) << true;
    // A fixed offset from UTC is kept; a named zone is not, even one that names an offset.
    QTest::newRow("date-time at an offset")
        << QVariant(QDateTime(jan15, QTime(1, 2), Qt::OffsetFromUTC, 3600)) << true;
    QTest::newRow("date-time in a named zone")
        << QVariant(QDateTime(jan15, QTime(1, 2), QTimeZone("UTC+01:00"))) << false;
    QTest::newRow("string list") << QVariant(QStringList{"a"}) << false;
    QTest::newRow("double") << QVariant(1.5) << false;
    QTest::newRow("time") << QVariant(QTime(1, 2)) << false;
}

void TestTAVSettings::valueOfUnkeptTypeIsRefused()
{
    QFETCH(QVariant, value);
    QFETCH(bool, kept);

    store({"Vkey"}, {2});
    QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
    const QByteArray before = fileBytes(m_path);

    store({"Other"}, {value});
    // The static isStorable() check must agree with what write() does.
    QCOMPARE(TAVSettings::isStorable(value), kept);
    if (kept) {
        // What is written reads back as the same value.
        QCOMPARE(m_settings->write(), int(TAVSettings::WriteOk));
        QCOMPARE(m_settings->read(), int(TAVSettings::ReadOk));
        m_settings->beginGroup("Settings");
        QVERIFY(sameValue(m_settings->value("Other"), value));
        m_settings->endGroup();
    } else {
        // One refused value fails the whole write, and the earlier file, with its Vkey, stays as
        // it was.
        QCOMPARE(m_settings->write(), int(TAVSettings::WriteFailed));
        QCOMPARE(fileBytes(m_path), before);
    }
}

QTEST_GUILESS_MAIN(TestTAVSettings)
#include "tst_tavsettings.moc"
