/*
 * Checks the main window's update feature end to end: the check made when the window is shown, the
 * update configuration dialog, a manual check, and downloading, unpacking and starting the
 * updater. A local HTTP or TLS server answers the update query and serves archives built from a
 * small package tree. A scripted prompter records every message box and picks its buttons, and a
 * modal answerer drives the dialogs. initTestCase points the temporary folder, the drive, the
 * program path and the exit hook at the test tree once; init then empties the settings file and
 * clears the base URL and update link before each test. Each test checks server requests, prompt
 * texts, stored settings, launcher calls, recorded exit codes and what is left in the temporary
 * folder.
 */
#include "fakeclock.h"
#include "fixeddrivelocator.h"
#include "foldercompressor.h"
#include "localhttpserver.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "processlauncher.h"
#include "scratchfiles.h"
#include "screenshot.h"
#include "scriptedprompter.h"
#include "tavfilesystem.h"
#include "tavfilewatcher.h"
#include "tavsettings.h"
#include "tavstickmanager.h"
#include "testcertificate.h"
#include "treesnapshot.h"
#include "updateconfigdialog.h"
#include "updatedownload.h"
#include "updaterequest.h"
#include "updateschedule.h"
#include "usbstick.h"
#include "vaultfixture.h"

#include <QtTest>

#include <QRadioButton>
#include <QTextEdit>

#include <memory>

namespace {

using Route = LocalHttpServer::Route;

// Records the programs the window starts, and what the drive held then.
class RecordingLauncher : public ProcessLauncher
{
public:
    // Registers itself as the process launcher for as long as it lives, and the destructor
    // unregisters it, so its lifetime must cover the call that starts the updater.
    RecordingLauncher() { ProcessLauncher::setInstance(this); }
    ~RecordingLauncher() override { ProcessLauncher::setInstance(nullptr); }
    // Records the program and arguments and returns true without starting anything, so the window
    // carries on as if the updater had been launched.
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        programs << program;
        args << arguments;
        // Read at the moment of the launch, so the test sees whether the unpacked updater already
        // had its owner execute bit when it was started.
        executable = QFileInfo(program).permissions() & QFileDevice::ExeOwner;
        // Also taken at launch time: a decrypted copy removed only afterwards would still count as
        // left. An empty watchedCopy gives false.
        copyLeft = !watchedCopy.isEmpty() && QFileInfo::exists(watchedCopy);
        return true;
    }
    QStringList programs;
    QList<QStringList> args;
    QString watchedCopy;
    bool executable = false;
    // Stays true when nothing is ever started, so a test that expects the copy gone also fails if
    // no launch happened.
    bool copyLeft = true;
};

// Reads one key of the "Settings" group from the shared settings object. Callers call read() first
// when they need what was last written to the file rather than what is in memory.
QVariant stored(const QString &key)
{
    TAVSettings *settings = TAVSettings::getInstance();
    settings->beginGroup("Settings");
    const QVariant value = settings->value(key);
    settings->endGroup();
    return value;
}

// A route answering with this body; every other Route field keeps its default.
Route ok(const QByteArray &body)
{
    Route r;
    r.body = body;
    return r;
}

// A file with its missing folders.
bool put(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first; the write is skipped, and false returned, if that fails.
    return QDir().mkpath(QFileInfo(path).path()) && writeBytes(path, bytes);
}

// Packs the folder with the folder compressor into a scratch file and returns its bytes. An empty
// array means the compression failed, which callers test with isEmpty(). The scratch folder is
// removed on return.
QByteArray archiveOf(const QString &folder)
{
    QTemporaryDir out;
    FolderCompressor compressor;
    if (!compressor.compressFolder(folder, out.filePath("a")))
        return QByteArray();
    return fileBytes(out.filePath("a"));
}

} // namespace

class TestUpdateWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutHostUpdatesAreNotAvailable();
    void checkAtStart_data();
    void checkAtStart();
    void configurationDialog();
    void checkNowAnswersAReplyWithoutAUsableLink();
    void offerDownloadsAndStartsTheUpdater();
    void failedInstallKeepsTheProgramRunning_data();
    void failedInstallKeepsTheProgramRunning();
    void refusedQuitStartsNoUpdater();

private:
    std::unique_ptr<MainWindow> makeWindow();
    void writeSchedule(const QVariant &period, const QVariant &date);
    QStringList tempEntries() const;

    // Root of the test tree; holds the temporary folder, the drive and the package tree.
    QTemporaryDir dir;
    FixedDriveLocator drives;
    QString drive;
    QString settingsFile;
    TestCertificate cert;
    QString packageFolder; // a good package's tree
    // Each code handed to the window's exit hook, in order; cleared in init and inside loops.
    QList<int> exits;
};

void TestUpdateWindow::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(cert.make(), qPrintable(cert.errorText));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(dir.filePath("tmp")));
    // Moves the temporary path into the test tree, so tempEntries() can show whether a download
    // left anything behind.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    drive = dir.filePath("drive") + "/";
    settingsFile = drive + "KolvaneVave Settings/config.dat";
    QVERIFY(QDir().mkpath(drive + "KolvaneVave Settings"));
    // The serial "SER1" given here is the one checkAtStart expects in the "ser" query item.
    drives.plug(USBStick("SER1", drive, 0x5581, 0x781));
    TAVStickManager::setDriveLocator(&drives);
    MainWindow::setUsbDrives(&drives);
    MainWindow::setProgramPath(drive + "KolvaneVave.app/kolvanevave");
    // The hook only records the code, so a test can check that the window asked to exit (with 0)
    // and still keep running.
    MainWindow::setExitHook([this](int code) { exits << code; });

    // A package with an updater folder and a program folder; the offer test compares the unpacked
    // tree to this one byte for byte, and the archive tests reuse it.
    packageFolder = dir.filePath("package");
    QVERIFY(put(packageFolder + "/kolvaneliteupgrade.app/kolvaneliteupgrade", "#!updater\n"));
    QVERIFY(put(packageFolder + "/kolvaneliteupgrade.app/lib/part.bin", QByteArray(3000, 'u')));
    QVERIFY(put(packageFolder + "/Kolvane vave.app/kolvanevave", "#!program\n"));
    QVERIFY(put(packageFolder + "/Kolvane vave.app/res/notes.txt", "notes"));
}

void TestUpdateWindow::init()
{
    // An empty settings file before every test, so no schedule or check date carries over.
    QFile::remove(settingsFile);
    QVERIFY(writeBytes(settingsFile, QByteArray()));
    exits.clear();
    // With no base URL a test reaches no server unless it sets one itself.
    UpdateRequest::setBaseUrl(QUrl());
    MainWindow::updateLink.clear();
}

void TestUpdateWindow::cleanup()
{
    // Drops vaults added by VaultFixture, so the next test starts with an empty tree.
    TAVFileSystem::getInstance()->removeAll();
    UpdateRequest::setBaseUrl(QUrl());
}

std::unique_ptr<MainWindow> TestUpdateWindow::makeWindow()
{
    return std::make_unique<MainWindow>();
}

// A period or date given as an invalid QVariant leaves that key unwritten; this is how the "never
// chosen" row gets no schedule. The write must report WriteOk or the test fails here.
void TestUpdateWindow::writeSchedule(const QVariant &period, const QVariant &date)
{
    TAVSettings *settings = TAVSettings::getInstance();
    settings->setFileName(settingsFile);
    settings->read();
    settings->beginGroup("Settings");
    if (period.isValid())
        settings->setValue("CheckUpdate", period);
    if (date.isValid())
        settings->setValue("DateCheckUpdate", date);
    settings->endGroup();
    QCOMPARE(settings->write(), int(TAVSettings::WriteOk));
}

// Compared before and after a download to show that nothing unpacked or downloaded stays in the
// temporary folder.
QStringList TestUpdateWindow::tempEntries() const
{
    return treeSnapshot(dir.filePath("tmp"));
}

void TestUpdateWindow::withoutHostUpdatesAreNotAvailable()
{
    QVERIFY2(!UpdateSchedule::hostConfigured(), "this test needs a build without an update host");
    auto window = makeWindow();
    ScriptedPrompter prompter;
    // Choice 0 presses the only button, "OK".
    prompter.choices = {0};
    ModalAnswerer answers(1000); // any dialog opened here is an error
    window->on_actionCheckUpdate_triggered();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().text,
             QString("Updates are not available: this copy of Kolvane\u2122 vave has no update "
                     "server to ask."));
    QCOMPARE(prompter.prompts.first().buttonTexts, QStringList{"OK"});
}

void TestUpdateWindow::checkAtStart_data()
{
    QTest::addColumn<QVariant>("period");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("storedAfter");

    // A missing period counts as due and is stored as 1 afterwards; period 0 never asks, not even
    // after 400 days.
    QTest::newRow("never chosen") << QVariant() << 0 << true << 1;
    QTest::newRow("never") << QVariant(0) << 400 << false << 0;
    // Worked threshold: with period 1, a last check 6 days ago sends no request and 7 days sends
    // one; with period 3 the step is between 29 and 30 days.
    QTest::newRow("weekly, 6 days") << QVariant(1) << 6 << false << 1;
    QTest::newRow("weekly, 7 days") << QVariant(1) << 7 << true << 1;
    QTest::newRow("monthly, 29 days") << QVariant(3) << 29 << false << 3;
    QTest::newRow("monthly, 30 days") << QVariant(3) << 30 << true << 3;
}

void TestUpdateWindow::checkAtStart()
{
    QFETCH(QVariant, period);
    QFETCH(int, daysAgo);
    QFETCH(bool, asks);
    // today below must match the clock's day, because the stored check date is compared with it.
    FakeClock clock(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    const QDate today(2024, 3, 10);
    // The last check date is today minus daysAgo; it is written only when a period is given.
    writeSchedule(period, period.isValid() ? QVariant(today.addDays(-daysAgo)) : QVariant());

    LocalHttpServer server;
    QVERIFY(server.start());
    // Every check gets a 404, so a check made at start finds nothing and must show no dialog.
    server.setReply(404, "nothing newer");
    UpdateRequest::setBaseUrl(server.url(QString()));
    ModalAnswerer answers(1000); // a failed check shows nothing
    {
        auto window = makeWindow();
        window->show();
        if (asks) {
            // The check runs after show() and may come late, hence the retrying compare; the check
            // date must then be today.
            QTRY_COMPARE(server.requests().size(), 1);
            QCOMPARE(stored("DateCheckUpdate").toDate(), today);
            const QUrlQuery query(QString::fromLatin1(server.requests().first().rawQuery()));
            QCOMPARE(query.queryItemValue("ser"), QStringLiteral("SER1"));
        } else {
            // Gives a check that should not happen time to reach the server before it is counted.
            QTest::qWait(300);
            QCOMPARE(server.requests().size(), 0);
        }
    }
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    // As the shutdown wrote it: a chosen "Never" stays.
    TAVSettings::getInstance()->read();
    // Compared with the row's storedAfter column.
    QTEST(stored("CheckUpdate").toInt(), "storedAfter");
}

void TestUpdateWindow::configurationDialog()
{
    FakeClock clock(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    writeSchedule(QVariant(), QVariant());
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setReply(404, "nothing newer");
    auto window = makeWindow();
    UpdateRequest::setBaseUrl(server.url(QString()));
    ScriptedPrompter prompter;

    // Builds a dialog action: with a seen list it takes a screenshot and records the checked radio
    // buttons and the window title, then checks the named radio (if any) and clicks the button.
    auto choose = [](const char *radio, const char *button, QStringList *seen = nullptr) {
        return [=](QWidget *dialog) {
            if (seen) {
                ScreenShot::take(QStringLiteral("update-config"));
                for (auto *r : dialog->findChildren<QRadioButton *>())
                    if (r->isChecked())
                        *seen << r->objectName();
                *seen << dialog->windowTitle();
            }
            if (radio)
                dialog->findChild<QRadioButton *>(radio)->setChecked(true);
            QVERIFY(ModalAnswerer::clickButton(dialog, button));
        };
    };

    // Nothing stored: "Once a week" is shown; "Never" is stored with today.
    QStringList seen;
    {
        ModalAnswerer answers;
        // The first run records what the dialog showed, then chooses "Never" and confirms with OK.
        answers.act(choose("radNeverNot", "OK", &seen));
        window->on_actionCheckUpdate_triggered();
        QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    }
    // With nothing stored the dialog starts on "Once a week".
    QCOMPARE(seen, QStringList({"radOneWeek", "Kolvane\u2122 vave - Update Configuration"}));
    TAVSettings::getInstance()->read();
    QCOMPARE(stored("CheckUpdate").toInt(), 0);
    QCOMPARE(stored("DateCheckUpdate").toDate(), QDate(2024, 3, 10));

    // Cancel stores nothing; the stored "Never" is what the dialog shows.
    seen.clear();
    {
        ModalAnswerer answers;
        // The monthly radio is checked but Cancel is pressed, so the stored "Never" must stay 0.
        answers.act(choose("radOneaMonth", "Cancel", &seen));
        window->on_actionCheckUpdate_triggered();
        QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    }
    QCOMPARE(seen.first(), QStringLiteral("radNeverNot"));
    QCOMPARE(stored("CheckUpdate").toInt(), 0);

    // A later choice keeps the first date.
    clock.setDateTime(QDateTime(QDate(2024, 3, 13), QTime(9, 0)));
    {
        ModalAnswerer answers;
        answers.act(choose("radEveryTwoWeek", "OK"));
        window->on_actionCheckUpdate_triggered();
        QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    }
    TAVSettings::getInstance()->read();
    QCOMPARE(stored("CheckUpdate").toInt(), 2);
    QCOMPARE(stored("DateCheckUpdate").toDate(), QDate(2024, 3, 10));

    // "Check for updates now" dates the check even when it then finds nothing.
    clock.setDateTime(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
    {
        ModalAnswerer answers;
        // Both clicks happen inside one dialog call; the check runs between them against the 404
        // server.
        answers.act([](QWidget *dialog) {
            QVERIFY(ModalAnswerer::clickButton(dialog, "Check for updates now"));
            QVERIFY(ModalAnswerer::clickButton(dialog, "Cancel"));
        });
        window->on_actionCheckUpdate_triggered();
        QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    }
    // One request and one message box: a 404 answer is reported as no update, and the check date
    // becomes the new day.
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().text,
             QString("Thank you for using Kolvane\u2122 vave\nYou are using Kolvane\u2122 vave 6.0.4M. "
                     "There are currently no updates available.\nPlease try again later."));
    TAVSettings::getInstance()->read();
    QCOMPARE(stored("DateCheckUpdate").toDate(), QDate(2024, 3, 20));
    QCOMPARE(stored("CheckUpdate").toInt(), 2);
}

// "Check for updates now" answered with an offer whose package address can
// never be fetched: the user is told there is nothing to install, not left
// without a word.
void TestUpdateWindow::checkNowAnswersAReplyWithoutAUsableLink()
{
    // The reply offers a version with an ftp address, which cannot be fetched; the user must still
    // get exactly one message.
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setRoute("/software/checkforupdates.php",
                    ok("<r><ReleaseNote>N</ReleaseNote><version>7</version><url>ftp://nowhere/pkg</url></r>"));
    auto window = makeWindow();
    UpdateRequest::setBaseUrl(server.url(QString()));
    ScriptedPrompter prompter;
    ModalAnswerer answers;
    answers.act([](QWidget *dialog) {
        QVERIFY(ModalAnswerer::clickButton(dialog, "Check for updates now"));
        QVERIFY(ModalAnswerer::clickButton(dialog, "Cancel"));
    });
    window->on_actionCheckUpdate_triggered();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().text,
             QString("Thank you for using Kolvane\u2122 vave\nYou are using Kolvane\u2122 vave 6.0.4M. "
                     "There are currently no updates available.\nPlease try again later."));
}

void TestUpdateWindow::offerDownloadsAndStartsTheUpdater()
{
    // The archive is built before the server starts and is served as the package body.
    const QByteArray archive = archiveOf(packageFolder);
    QVERIFY(!archive.isEmpty());
    LocalHttpServer server;
    // TLS with the test certificate, which is trusted for the rest of this test through the
    // TrustedCertificate object.
    QVERIFY(server.startTls(cert.certificate, cert.key));
    TrustedCertificate trust(cert.certificate);
    server.setRoute("/software/checkforupdates.php",
                    ok("<r><ReleaseNote>Faster unlocking</ReleaseNote><version>7.0</version><url>"
                       + server.url("/dl/update.kvu").toEncoded() + "</url></r>"));
    server.setRoute("/dl/update.kvu", ok(archive));

    auto window = makeWindow();
    UpdateRequest::setBaseUrl(server.url(QString()));
    VaultFixture fx;
    TAVVault *vault = fx.addVault("Main");
    RecordingLauncher launcher;
    // Opens a decrypted copy through the window's file watcher; the launcher checks whether that
    // copy still exists when the updater starts.
    launcher.watchedCopy = window->fileWatcher->openCopy(fx.addFile(vault, "secret.txt", "plain"));
    QVERIFY(QFileInfo::exists(launcher.watchedCopy));
    ScriptedPrompter prompter;
    // Answers the restart notice with its first button.
    prompter.choices = {0}; // "The application will now restart."

    QString title, notes;
    // Allows up to ten seconds for the offer dialog, so the download and unpacking have time.
    ModalAnswerer answers(10000);
    answers.act([&](QWidget *dialog) {
        title = dialog->windowTitle();
        // Reads the notes and title before "Update" is pressed; they are checked after
        // autoUpdate() returns.
        notes = dialog->findChild<QTextEdit *>("txtReleaseNotes")->toPlainText();
        ScreenShot::take(QStringLiteral("update-available"));
        QVERIFY(ModalAnswerer::clickButton(dialog, "Update"));
    });
    window->autoUpdate();
    QVERIFY2(answers.allAnswered(), qPrintable(answers.errorString()));

    QCOMPARE(title, QString("Kolvane\u2122 vave - New Version Available"));
    QCOMPARE(notes, QString("Faster unlocking"));
    QCOMPARE(MainWindow::updateLink, server.url("/dl/update.kvu").toString());
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().text, QString("The application will now restart."));
    QCOMPARE(launcher.programs.size(), 1);
    // The program path is unpacked/<updater folder>/<updater file>; path() drops the file and
    // section(..., 0, -2) drops the updater folder, leaving the unpacked root.
    const QString unpacked = QFileInfo(launcher.programs.first()).path().section('/', 0, -2);
    QCOMPARE(launcher.programs.first(), unpacked + "/kolvaneliteupgrade.app/kolvaneliteupgrade");
    // The updater gets the drive's mount point as its only argument.
    QCOMPARE(launcher.args.first(), QStringList{MainWindow::mountPoint});
    QCOMPARE(MainWindow::mountPoint, drive);
    QVERIFY(launcher.executable);
    QVERIFY2(!launcher.copyLeft, "a decrypted copy was still there when the updater started");
    QCOMPARE(exits, QList<int>{0});
    // The unpacked tree is the package's, byte for byte; the package file is gone.
    QCOMPARE(treeSnapshot(unpacked), treeSnapshot(packageFolder));
    // The parent of the unpacked tree holds only vaveUpdater, so the downloaded package file has
    // been removed.
    QCOMPARE(QDir(QFileInfo(unpacked).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"vaveUpdater"});
    QVERIFY(QFileInfo(unpacked).path().startsWith(QDir::tempPath() + "/kolvane-update-"));
}

// A copy whose edits could not reach its vault: the user answers " No " to
// quitting, so the program goes on and no updater is started; " Yes " starts
// it without asking a second time at the close.
void TestUpdateWindow::refusedQuitStartsNoUpdater()
{
    const QByteArray archive = archiveOf(packageFolder);
    QVERIFY(!archive.isEmpty());
    // 0 answers " No ", -1 a box closed without an answer, 1 answers " Yes "; only 1 may start the
    // updater.
    for (const int answer : {0, -1, 1}) {
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setRoute("/dl/update.kvu", ok(archive));
        auto window = makeWindow();
        window->show();
        VaultFixture fx;
        TAVVault *vault = fx.addVault("Main");
        ScriptedPrompter prompter;
        const QString copy = window->fileWatcher->openCopy(fx.addFile(vault, "note.txt", "first"));
        // The edit is written and then the vault unloaded, so the watcher cannot store it.
        QVERIFY(writeBytes(copy, "edited while the vault is closed"));
        vault->unload();
        QTest::qWait(300); // the watcher's notice that the edit could not be stored
        prompter.prompts.clear();
        // The update link is set directly, so downloadAndInstallUpdate() runs without an offer
        // dialog.
        MainWindow::updateLink = server.url("/dl/update.kvu").toString();
        const QStringList before = tempEntries();
        RecordingLauncher launcher;
        // The restart notice, then the quit question (the watcher's notice
        // between them has only OK).
        prompter.choices = {0, answer};

        window->downloadAndInstallUpdate();

        QStringList texts;
        for (const auto &p : prompter.prompts)
            texts << p.text;
        // Three prompts: the restart notice, the watcher's notice and the quit question, which
        // names the copy.
        QVERIFY2(texts.size() == 3 && texts.first() == "The application will now restart."
                     && texts.last().contains("Quit anyway?") && texts.last().contains(copy),
                 qPrintable(texts.join("\n--\n")));
        // An updater is started, and exit code 0 recorded, only for " Yes ".
        QVERIFY2(launcher.programs.size() == (answer == 1 ? 1 : 0), qPrintable(texts.join("\n--\n")));
        QCOMPARE(exits, answer == 1 ? QList<int>{0} : QList<int>{});
        // The unstored edit stays on disk in every case.
        QCOMPARE(fileBytes(copy), QByteArray("edited while the vault is closed"));
        if (answer != 1) // nothing unpacked stays behind
            QCOMPARE(tempEntries(), before);
        exits.clear();
        // Removed so the next loop pass starts without this copy.
        QFile::remove(copy);
    }
}

void TestUpdateWindow::failedInstallKeepsTheProgramRunning_data()
{
    QTest::addColumn<QString>("kind");
    // A message containing %1 is matched around the part the window fills in.
    QTest::addColumn<QString>("message"); // "" for none
    QTest::newRow("malicious archive") << "malicious" << "The update could not be installed.";
    QTest::newRow("package without the updater") << "noupdater" << "The update could not be installed.";
    QTest::newRow("cut midway") << "cut" << "Download failed: %1.\nThe update could not be installed.";
    QTest::newRow("cancelled") << "cancel" << "";
    QTest::newRow("restart box closed by the lock") << "lock" << "";
}

void TestUpdateWindow::failedInstallKeepsTheProgramRunning()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    QByteArray bytes;
    if (kind == "malicious") {
        // An archive written by hand as name and compressed body pairs; the second entry's name
        // leads two folders up, out of the unpack folder.
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(15);
        s << QString("/kolvaneliteupgrade.app/kolvaneliteupgrade") << qCompress(QByteArray("x"));
        s << QString("/../../escape.txt") << qCompress(QByteArray("evil"));
    } else if (kind == "noupdater") {
        QTemporaryDir other;
        QVERIFY(put(other.filePath("Kolvane vave.app/kolvanevave"), "#!program\n"));
        bytes = archiveOf(other.path());
    } else {
        bytes = archiveOf(packageFolder);
    }
    LocalHttpServer server;
    QVERIFY(server.start());
    Route route = ok(bytes);
    // "cut" and "cancel" both send only half the archive; hold is set only for "cancel", so the
    // dialog stays open for its Cancel.
    if (kind == "cut" || kind == "cancel") {
        route.sendBytes = bytes.size() / 2;
        route.hold = kind == "cancel";
    }
    server.setRoute("/dl/update.kvu", route);

    auto window = makeWindow();
    const QStringList before = tempEntries();
    MainWindow::updateLink = server.url("/dl/update.kvu").toString();
    RecordingLauncher launcher;
    ScriptedPrompter prompter;
    // In the "lock" row the restart notice is answered with -1, as a box closed without an answer.
    prompter.choices = {kind == "lock" ? -1 : 0, 0, 0};

    ModalAnswerer answers(10000);
    if (kind == "cancel")
        answers.act([&server](QWidget *dialog) {
            // Waits until the download has reached the server, so Cancel interrupts a running
            // download.
            QTRY_COMPARE(server.requests().size(), 1);
            QVERIFY(ModalAnswerer::clickButton(dialog, "Cancel"));
        });
    window->downloadAndInstallUpdate();
    QVERIFY2(answers.allAnswered(), qPrintable(answers.errorString()));

    QVERIFY(launcher.programs.isEmpty());
    QVERIFY(exits.isEmpty());
    // No download object may be left on the window after a failure.
    QVERIFY(!window->updateDownload);
    QStringList texts;
    for (const auto &p : prompter.prompts)
        if (p.text != "The application will now restart.")
            texts << p.text;
    if (message.isEmpty()) {
        QCOMPARE(texts, QStringList());
    } else {
        QCOMPARE(texts.size(), 1);
        // For "%1" the text must start and end like the message and be longer than the message
        // without its two placeholder characters, so something was filled in: a 60-character
        // message needs at least 59 characters.
        if (message.contains("%1")) {
            const QStringList parts = message.split("%1");
            QVERIFY2(texts.first().startsWith(parts.first()) && texts.first().endsWith(parts.last())
                         && texts.first().size() > message.size() - 2,
                     qPrintable(texts.first()));
        } else
            QCOMPARE(texts.first(), message);
    }
    // Nothing of the download is left, and nothing was written beside it.
    QCOMPARE(tempEntries(), before);
    // The climbing entry must not have been written above the unpack folder, in the test root or
    // in the temporary folder.
    QVERIFY(!QFileInfo::exists(dir.filePath("escape.txt")));
    QVERIFY(!QFileInfo::exists(dir.filePath("tmp/escape.txt")));
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
