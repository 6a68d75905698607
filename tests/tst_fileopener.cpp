/*
 * Checks that FileOpener passes an existing absolute file path to xdg-open as one argument and
 * refuses every other kind of path. init installs a RecordingOpener as the FileOpener instance, so
 * open() is recorded instead of started, and cleanup removes it again. Each test drives open() and
 * then reads the recorded calls, the opener's startSucceeds and openerPresent switches, and
 * lastFailure().
 */
#include "fileopener.h"
#include "recordingopener.h"

#include <QtTest>


class TestFileOpener : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fileGoesToXdgOpenAsOneArgument_data();
    void fileGoesToXdgOpenAsOneArgument();
    void notAFileToOpen_data();
    void notAFileToOpen();
    void openerThatDoesNotStart();
    void missingOpenerIsNamed();

private:
    QString makeFile(const QString &name);

    QTemporaryDir m_dir;
    RecordingOpener m_opener;
};

// Runs before each test. It resets the recorded calls and startSucceeds but leaves openerPresent
// alone, so missingOpenerIsNamed sets that switch back to true itself.
void TestFileOpener::init()
{
    QVERIFY(m_dir.isValid());
    m_opener.calls.clear();
    m_opener.startSucceeds = true;
    FileOpener::setInstance(&m_opener);
}

void TestFileOpener::cleanup()
{
    FileOpener::setInstance(nullptr);
}

// Returns the file's absolute path inside m_dir, or an empty string if the file can't be created.
// The one byte written makes it a non-empty regular file.
QString TestFileOpener::makeFile(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("x");
    return path;
}

void TestFileOpener::fileGoesToXdgOpenAsOneArgument_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "report.pdf";
    QTest::newRow("blanks and shell characters") << "my file; rm -rf $HOME & `x` 'y'.txt";
    // makeFile returns an absolute path, so this argument begins with the folder and not with a
    // dash.
    QTest::newRow("starts with a dash") << "--help";
    QTest::newRow("percent and hash") << "100% #1.odt";
}

void TestFileOpener::fileGoesToXdgOpenAsOneArgument()
{
    QFETCH(QString, name);
    const QString path = makeFile(name);
    QVERIFY(!path.isEmpty());

    QVERIFY(FileOpener::instance()->open(path));
    QCOMPARE(m_opener.calls.size(), 1);
    QCOMPARE(m_opener.calls.first().program, QString("xdg-open"));
    // The whole path must be the single element of the argument list, with no quoting or
    // splitting.
    QCOMPARE(m_opener.calls.first().arguments, QStringList{path});
}

void TestFileOpener::notAFileToOpen_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the temporary folder
    QTest::newRow("empty") << "";
    QTest::newRow("missing file") << "@/missing.txt";
    QTest::newRow("a folder") << "@";
    QTest::newRow("relative path") << "file.txt";
}

void TestFileOpener::notAFileToOpen()
{
    QFETCH(QString, path);
    QVERIFY(!makeFile("file.txt").isEmpty());
    path.replace("@", m_dir.path());
    // A relative name would find the file from here; it is still refused.
    const QString oldWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));

    const bool opened = FileOpener::instance()->open(path);
    // The working folder is restored before any check runs, so a failing check can't leave it
    // changed for later tests.
    QDir::setCurrent(oldWorkingFolder);
    QVERIFY(!opened);
    QCOMPARE(m_opener.calls.size(), 0);
}

void TestFileOpener::openerThatDoesNotStart()
{
    m_opener.startSucceeds = false;
    QVERIFY(!FileOpener::instance()->open(makeFile("a.txt")));
    // A start that fails still counts as one recorded attempt, and open() then reports failure.
    QCOMPARE(m_opener.calls.size(), 1);
}

void TestFileOpener::missingOpenerIsNamed()
{
    m_opener.openerPresent = false;
    QVERIFY(!FileOpener::instance()->open(makeFile("report.odt")));
    // lastFailure() follows the latest open(). A missing opener fails before any call is recorded.
    QCOMPARE(FileOpener::instance()->lastFailure(), FileOpener::OpenerMissing);
    QVERIFY(m_opener.calls.isEmpty());
    m_opener.openerPresent = true;
    QVERIFY(FileOpener::instance()->open(makeFile("report.odt")));
    QCOMPARE(FileOpener::instance()->lastFailure(), FileOpener::NoFailure);
    m_opener.startSucceeds = false;
    QVERIFY(!FileOpener::instance()->open(makeFile("report.odt")));
    QCOMPARE(FileOpener::instance()->lastFailure(), FileOpener::NotStarted);
}

QTEST_GUILESS_MAIN(TestFileOpener)
#include "tst_fileopener.moc"
