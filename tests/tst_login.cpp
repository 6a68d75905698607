/*
 * Qt Test suite that drives MainWindow's login page and the locked and unlocked states around it.
 * It covers unlocking with the password, counting wrong passwords and the lock-out wait, and
 * locking by hand or by inactivity while boxes, menus, copies or crypto jobs are open. It also
 * covers the password reminder, and damaged or missing files reported apart from a wrong password.
 * initTestCase points the stick manager and MainWindow at one FixedDriveLocator with a single
 * plugged stick inside a temporary folder. init lays out a used drive with the vaults Alpha and
 * Bravo before every test and every data row, and cleanup empties the search index and file system
 * singletons. Message boxes are observed through the prompts a ScriptedPrompter records, modal
 * dialogs through ModalAnswerer callbacks, and short-lived dialogs through timers polling every
 * millisecond.
 */
#include "cryptovectors.h"
#include "fakeclock.h"
#include "fixeddrivelocator.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "scratchfiles.h"
#include "scriptedprompter.h"
#include "screenshot.h"
#include "translation.h"
#include "tavcryptothread.h"
#include "tavexpireddate.h"
#include "tavfile.h"
#include "tavfilesystem.h"
#include "tavfilewatcher.h"
#include "tavfolder.h"
#include "tavsearchindex.h"
#include "tavstickmanager.h"
#include "tavtreeview.h"
#include "tavvault.h"
#include "useddrive.h"
#include "usbstick.h"

#include "languagerows.h"

#include <QtTest>

#include <QMenu>

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <atomic>
#include <memory>

namespace {

// The password every vault laid out in init is written under. Any other text typed at the login
// counts as wrong, unless a test has damaged the files first.
const QString kPassword = QStringLiteral("Correct horse 7");
// The exact warning expected once per wrong password. Tests compare whole prompt lists against it,
// so any change to the wording in MainWindow breaks those comparisons.
const QString kWrong = QStringLiteral("Your password is not correct. Please try again.");

// Returns the text of every prompt the prompter recorded, in the order shown and with duplicates
// kept. This lets a test check both the count and the sequence of boxes in one comparison.
QStringList texts(const ScriptedPrompter &prompter)
{
    QStringList all;
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        all << p.text;
    return all;
}

// Sorts the names case-insensitively so comparisons do not depend on the order searchItems
// returns. For example, "invitation.txt" comes before "Invoice march.txt" because after "inv" the
// letter i sorts before o.
QStringList names(const QList<TAVItem *> &items)
{
    QStringList all;
    for (TAVItem *item : items)
        all << item->GetName();
    all.sort(Qt::CaseInsensitive);
    return all;
}

// Builds a list of times copies of text; repeated(kWrong, 9) is the expected record after nine
// wrong attempts. A count of zero or less gives an empty list.
QStringList repeated(const QString &text, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all << text;
    return all;
}

// Looks the name up in the file system singleton and casts the result. It gives null when no item
// has that name or the item is not a TAVVault, which tests use to show that a vault was dropped.
TAVVault *vaultNamed(const QString &name)
{
    return qobject_cast<TAVVault *>(TAVFileSystem::getInstance()->getItem(name));
}

} // namespace

// Test object whose fixture fields are shared by all slots. The drives, the temporary folder and
// the program path are set once in initTestCase, while the vault files are rebuilt by init before
// every run.
class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once before all tests, init before each test function and data
    // row, and cleanup after each.
    void initTestCase();
    void init();
    void cleanup();

    void returnUnlocksAndLoadsEveryVault();
    void wrongPasswordsAreCountedAndTheTenthWaits();
    // Each _data slot adds rows; QtTest runs the test of the same name once per row, and QFETCH
    // and QTEST read the row's columns.
    void lockOutWaitIsRedBoldOnGrey_data();
    void lockOutWaitIsRedBoldOnGrey();
    void keypadOnlyFillsTheField_data();
    void keypadOnlyFillsTheField();
    void lockClosesBoxesWipesCopiesAndUnloads();
    void lockKeepsCopiesWhoseChangesAreNotInTheVault();
    void inactivityLocks_data();
    void inactivityLocks();
    void inactivityLocksWhateverIsOpen_data();
    void inactivityLocksWhateverIsOpen();
    void reminderComesOnceTheDateHasPassed_data();
    void reminderComesOnceTheDateHasPassed();
    void lockDuringEncryptionUnloadsAfterTheJob_data();
    void lockDuringEncryptionUnloadsAfterTheJob();
    void damageIsNotAWrongPassword_data();
    void damageIsNotAWrongPassword();
    void missingVaultIsAskedForOnlyOnItsOwnDrive_data();
    void missingVaultIsAskedForOnlyOnItsOwnDrive();
    void cryptoJobFailureComesFromTheWorkersEndState_data();
    void cryptoJobFailureComesFromTheWorkersEndState();
    void errorBoxClosedByTheLockStillSetsTheFlag();

private:
    // Every test builds its own window here so that the lock-out wait stays short.
    std::unique_ptr<MainWindow> makeWindow();
    // Types the password and presses Return.
    void login(MainWindow *window, const QString &password);
    // drive already ends in a slash, so vaultFolder("Alpha") is drive + "Alpha".
    QString vaultFolder(const QString &name) const { return drive + name; }

    // Root of every file the tests create. The drives, the temporary files and the working folder
    // all live inside it.
    QTemporaryDir dir;
    // Handed to both TAVStickManager and MainWindow, so plug and unplug change which sticks both
    // of them see.
    FixedDriveLocator drives;
    // Path of stick SER1 with a trailing slash. It holds Alpha, the settings and the program path.
    QString drive;
    // Path of stick SER2, which is plugged in only while one row of the missing-vault test lays
    // out Charlie.
    QString otherDrive;
    // Folder outside any plugged stick that holds Bravo.
    QString localFolder;
};

void TestLogin::initTestCase()
{
    // The rest of the fixture lives inside dir, so nothing can run if it could not be made.
    QVERIFY(dir.isValid());
    // Makes QStandardPaths return test locations, so settings written by MainWindow do not touch
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(dir.filePath("tmp")));
    // Sends temporary files into dir/tmp rather than the system temporary folder.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    // A vault folder must never be made relative to the working folder.
    QVERIFY(QDir().mkpath(dir.filePath("cwd")));
    // cleanup checks after every test that this folder is still empty.
    QVERIFY(QDir::setCurrent(dir.filePath("cwd")));
    // The trailing slashes let the code build paths by simple concatenation, as in drive +
    // "Alpha".
    drive = dir.filePath("drive") + "/";
    otherDrive = dir.filePath("other") + "/";
    localFolder = dir.filePath("local") + "/";
    // Plugs the one stick present at the start; its serial SER1 is the one that stays plugged in
    // throughout.
    drives.plug(USBStick("SER1", drive, 0x5581, 0x781));
    TAVStickManager::setDriveLocator(&drives);
    MainWindow::setUsbDrives(&drives);
    // Puts the program's own path on drive, which the tests call the working drive.
    MainWindow::setProgramPath(drive + "KolvaneVave.app/kolvanevave");
}

// Every test starts from a drive holding Alpha (on the drive) and Bravo (on
// a local disk), written under kPassword.
void TestLogin::init()
{
    // Removes whatever the previous test or row left, including files a test moved or damaged.
    for (const QString &path : {drive, otherDrive, localFolder})
        QDir(path).removeRecursively();
    QVERIFY(QDir().mkpath(drive));
    // A row of the missing-vault test plugs SER2; unplugging it and updating the stick manager
    // gives every test the same single stick.
    drives.unplug("SER2");
    TAVStickManager::update();
    // Writes the vault list under kPassword with Alpha on the stick and Bravo in the local folder.
    // Entries ending in a slash are folders, which the later search for "Let" finding "Letters"
    // relies on.
    QVERIFY(layOutUsedDrive(drive, kPassword,
                            {{"Alpha", vaultFolder("Alpha"),
                              {"Letters/", "Letters/Invoice march.txt", "Letters/invitation.txt",
                               "Photo.jpg"}},
                             {"Bravo", localFolder + "Bravo", {"Inbox/", "Inbox/notes.txt"}}}));
}

void TestLogin::cleanup()
{
    // The index and the file system are singletons that outlive the window. Without clearing them,
    // the next test would start with vaults and search hits already in memory.
    TAVSearchIndex::getInstance()->clear();
    TAVFileSystem::getInstance()->removeAll();
    // Fails if any test created something relative to the working folder, such as a vault folder
    // built from a relative path.
    QCOMPARE(QDir(dir.filePath("cwd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

std::unique_ptr<MainWindow> TestLogin::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    // Keeps the wait after ten wrong passwords short enough for the tests, while the wait's
    // message still reads one minute.
    window->lockOutStepMs = 1;
    return window;
}

void TestLogin::login(MainWindow *window, const QString &password)
{
    window->ui->ledPassword->setText(password);
    // Return in the password field submits the attempt just as the login button does.
    QTest::keyClick(window->ui->ledPassword, Qt::Key_Return);
}

void TestLogin::returnUnlocksAndLoadsEveryVault()
{
    auto window = makeWindow();
    ScriptedPrompter prompter;
    Ui_MainWindowClass *ui = window->ui;
    // The button stays disabled while the field is empty and is enabled by any text.
    QVERIFY(!ui->btnLogin->isEnabled());
    ui->ledPassword->setText(kPassword);
    QVERIFY(ui->btnLogin->isEnabled());
    QTest::keyClick(ui->ledPassword, Qt::Key_Return);

    // A successful login shows no box at all.
    QCOMPARE(texts(prompter), QStringList());
    QVERIFY(window->unlocked);
    // Page 1 of the central stack is the unlocked view; the locked state shows the login page
    // instead.
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 1);
    QVERIFY(vaultNamed("Alpha") && vaultNamed("Alpha")->isLoaded());
    QVERIFY(vaultNamed("Bravo") && vaultNamed("Bravo")->isLoaded());
    // Alpha lies on the plugged stick, so it is loaded as a flash vault.
    QCOMPARE(vaultNamed("Alpha")->vaultType(), TAV_VAULT_FLASH);
    // The field is emptied after the attempt, and the button follows it.
    QCOMPARE(ui->ledPassword->text(), QString());
    QVERIFY(!ui->btnLogin->isEnabled());
    QVERIFY(ui->qSearchLed->isEnabled());
    QVERIFY(ui->actionDetails->isChecked());
    QVERIFY(ui->main_ToolBar->actions().contains(ui->actionLock));
    QVERIFY(ui->main_ToolBar->actions().contains(ui->actionSynchronize));
    QVERIFY(window->inactivityTimer->isActive());
    // The time-out is kept in minutes and converted to milliseconds; for example, a value of 5
    // gives an interval of 300000.
    QCOMPARE(window->inactivityTimer->interval(), window->minuteOfTimeOut * 60000);
    // The reminder check starts with the unlock and, as the lock test shows, stops with the lock.
    QVERIFY(window->expiredDate->isRunning());

    // Every item can be found by the beginning of its name, in any case.
    QCOMPARE(names(TAVSearchIndex::getInstance()->searchItems("INV")),
             QStringList({"invitation.txt", "Invoice march.txt"}));
    // Vault names are indexed as well as files and folders, so "b" finds the vault Bravo.
    QCOMPARE(names(TAVSearchIndex::getInstance()->searchItems("no")), QStringList({"notes.txt"}));
    QCOMPARE(names(TAVSearchIndex::getInstance()->searchItems("b")), QStringList({"Bravo"}));
}

void TestLogin::wrongPasswordsAreCountedAndTheTenthWaits()
{
    auto window = makeWindow();
    ScriptedPrompter prompter;
    QStringList waits;
    QTimer watch;
    // The wait is only visible while the tenth login call is still running, so a timer polling
    // every millisecond is what records its label.
    connect(&watch, &QTimer::timeout, [&] {
        if (auto *wait = window->findChild<QProgressDialog *>())
            if (!waits.contains(wait->labelText()))
                waits << wait->labelText();
    });
    watch.start(1);

    // Success does not reset the count: 3 wrong, unlock, lock, 6 wrong ...
    for (int i = 0; i < 3; ++i)
        login(window.get(), "wrong");
    QCOMPARE(window->failedLogins, 3);
    login(window.get(), kPassword);
    QVERIFY(!window->isScreenLocked());
    // Locking returns to the login page but keeps failedLogins, so the six attempts after it bring
    // the count to nine.
    window->on_actionLock_triggered();
    for (int i = 0; i < 6; ++i)
        login(window.get(), "wrong " + QString::number(i));
    QCOMPARE(window->failedLogins, 9);
    // Nine failures alone never bring up the wait.
    QCOMPARE(waits, QStringList());
    QCOMPARE(texts(prompter), repeated(kWrong, 9));
    // Each wrong-password box is a warning with a single OK button.
    QCOMPARE(prompter.prompts.first().buttonTexts, QStringList({"OK"}));
    QCOMPARE(prompter.prompts.first().icon, QMessageBox::Warning);
    // ... and the tenth makes the user wait, after which the count is 0.
    login(window.get(), "");
    QCOMPARE(texts(prompter), repeated(kWrong, 10));
    QCOMPARE(waits, QStringList({"You have exceeded the maximum (10) login attempts. You must "
                                 "wait 1 minute before trying to login again."}));
    // The count goes back to zero after the wait, so another ten wrong passwords are needed before
    // the next wait.
    QCOMPARE(window->failedLogins, 0);
    QVERIFY(!window->findChild<QProgressDialog *>());
    QVERIFY(window->isScreenLocked());
    QCOMPARE(window->ui->ledPassword->text(), QString());
}

// The wait after ten wrong passwords shows its text red and bold on a light
// grey, over the main window's own style sheet.
void TestLogin::lockOutWaitIsRedBoldOnGrey_data()
{
    // Adds one row per language in a "language" column, which the test reads with QFETCH.
    LanguageRows::add();
}

void TestLogin::lockOutWaitIsRedBoldOnGrey()
{
    QFETCH(QString, language);
    Translation translation;
    translation.setLanguage(language, QString());
    // Removes the translation when the test returns, even when a failed check returns early.
    auto restore = qScopeGuard([&] { translation.removeCurrent(); });
    auto window = makeWindow();
    window->show();
    // A slightly longer step keeps the wait on screen long enough for the polling timer to grab
    // it.
    window->lockOutStepMs = 3;
    // Starting from nine failures makes the single wrong login below the tenth, which brings up
    // the wait.
    window->failedLogins = 9;
    ScriptedPrompter prompter;
    QImage picture;
    bool bold = false;
    bool stayedOpen = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto *wait = window->findChild<QProgressDialog *>();
        // Acts only on the first visible sighting; later ticks return once the picture has been
        // taken.
        if (!wait || !picture.isNull() || !wait->isVisible())
            return;
        auto *label = wait->findChild<QLabel *>();
        // A failed QVERIFY here records the failure and returns from the lambda, not from the
        // test.
        QVERIFY(label);
        bold = label->font().bold();
        picture = label->grab().toImage();
        // Escape, Return and a close from the window manager leave it there.
        QTest::keyClick(wait, Qt::Key_Escape);
        QTest::keyClick(wait, Qt::Key_Return);
        wait->close();
        // True only if Escape, Return and close all left the dialog showing.
        stayedOpen = wait->isVisible();
        ScreenShot::take("lock-out-wait-" + language);
    });
    watch.start(1);
    login(window.get(), "wrong");
    watch.stop();
    QVERIFY(!picture.isNull());
    QVERIFY(bold);
    QVERIFY(stayedOpen);
    int red = 0;
    int dark = 0;
    // Counts strongly red pixels (red above 150, green and blue below 90) and, separately, dark
    // ones. Red text gives many red pixels and few dark ones, while black text would give the
    // opposite.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++red;
            else if (c.lightness() < 100)
                ++dark;
        }
    }
    // Requires over 200 red pixels and fewer dark pixels than a tenth of them; with 1000 red
    // pixels, at most 99 may be dark.
    QVERIFY2(red > 200 && dark < red / 10, qPrintable(QStringLiteral("red %1, dark %2").arg(red).arg(dark)));
    // The background is the light grey of the gradient.
    const QColor corner = picture.pixelColor(1, 1);
    // A lightness above 220 with red and blue within 10 of each other reads as light grey rather
    // than a tint.
    QVERIFY2(corner.lightness() > 220 && qAbs(corner.red() - corner.blue()) < 10, qPrintable(corner.name()));
}

void TestLogin::keypadOnlyFillsTheField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    // Enter puts the keypad's text into the field; Cancel must leave the text typed before
    // untouched.
    QTest::newRow("Enter") << "Enter" << kPassword;
    QTest::newRow("Cancel") << "Cancel" << "typed before";
}

void TestLogin::keypadOnlyFillsTheField()
{
    QFETCH(QString, button);
    auto window = makeWindow();
    window->ui->ledPassword->setText("typed before");
    ModalAnswerer answers;
    // Runs once the keypad opens as a modal dialog. It types kPassword into the keypad's own field
    // and presses the row's button.
    answers.act([&](QWidget *keypad) {
        keypad->findChild<QLineEdit *>("lineEdit")->setText(kPassword);
        const QByteArray shots = qgetenv("KV_SHOT_DIR");
        // The keypad is saved as an image only when KV_SHOT_DIR names a folder.
        if (!shots.isEmpty())
            keypad->grab().save(QString::fromLocal8Bit(shots) + "/shot-login-keypad.png");
        QVERIFY(ModalAnswerer::clickButton(keypad, button));
    });
    QTest::mouseClick(window->ui->btnVirKeyBoard, Qt::LeftButton);
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    // The first modal seen is the keypad, recognised by its title.
    QCOMPARE(answers.seen().first().title, QString::fromUtf8("Kolvane\u2122 vave - Virtual Keyboard"));
    QTEST(window->ui->ledPassword->text(), "field");
    QVERIFY(window->isScreenLocked()); // nothing submitted
    if (button == "Enter") {
        // Only the Enter row logs in afterwards, using what the keypad put in the field.
        QTest::mouseClick(window->ui->btnLogin, Qt::LeftButton);
        QVERIFY(!window->isScreenLocked());
    }
}

void TestLogin::lockClosesBoxesWipesCopiesAndUnloads()
{
    auto window = makeWindow();
    login(window.get(), kPassword);
    TAVVault *alpha = vaultNamed("Alpha");
    TAVVault *bravo = vaultNamed("Bravo");
    auto *photo = qobject_cast<TAVFile *>(alpha->getItem("Photo.jpg"));
    QVERIFY(photo);
    // The plain copy holds the file's name as its body, as written by layOutUsedDrive.
    const QString copy = window->fileWatcher->openCopy(photo);
    QCOMPARE(fileBytes(copy), QByteArray("Photo.jpg"));
    // With a hint set, the locked page must show the hint label.
    window->passwordHintText = "my cat";

    // The lock comes while a question is open: it closes with no answer.
    ModalAnswerer answers;
    MainWindow *w = window.get();
    answers.act([w](QWidget *) { w->on_actionLock_triggered(); });
    // The lock fires while the question is open; showMessage then returns -1 because no button was
    // pressed.
    QCOMPARE(window->showMessage(QMessageBox::Question, "T", "Delete it?", {" No ", " Yes "}), -1);
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));

    Ui_MainWindowClass *ui = window->ui;
    QVERIFY(window->isScreenLocked());
    QVERIFY(!window->unlocked);
    // The lock deletes the plain copy and the folder it was placed in.
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
    QVERIFY(!alpha->isLoaded() && !bravo->isLoaded());
    // An unloaded vault holds no items.
    QCOMPARE(alpha->getItemCount(), 0);
    QVERIFY(!window->inactivityTimer->isActive());
    // The reminder check may stop a little after the lock, so the test polls for it.
    QTRY_VERIFY(!window->expiredDate->isRunning());
    QVERIFY(!ui->qSearchLed->isEnabled());
    QVERIFY(!ui->actionDetails->isEnabled());
    QVERIFY(!ui->main_ToolBar->actions().contains(ui->actionLock));
    QVERIFY(!ui->main_ToolBar->actions().contains(ui->actionSynchronize));
    QVERIFY(!ui->passwordHint->isHidden());
    QVERIFY(ui->lblStatusText->isHidden());
    // Only the vaults can be found now.
    QCOMPARE(names(TAVSearchIndex::getInstance()->searchItems("a")), QStringList({"Alpha"}));
    QCOMPARE(names(TAVSearchIndex::getInstance()->searchItems("Let")), QStringList());

    // The next unlock still needs the password, and uses the list in memory:
    // the same vault objects come back loaded.
    QVERIFY(QFile::remove(drive + "Alpha/version.dat")); // not needed for the list
    ScriptedPrompter prompter;
    login(window.get(), "wrong");
    // The earlier unlock does not let a wrong password through after the lock.
    QCOMPARE(texts(prompter), QStringList({kWrong}));
    login(window.get(), kPassword);
    // The same vault object comes back, showing the list in memory was reused rather than rebuilt.
    QCOMPARE(vaultNamed("Alpha"), alpha);
    QVERIFY(alpha->isLoaded() && bravo->isLoaded());
    QCOMPARE(names(TAVSearchIndex::getInstance()->searchItems("Let")), QStringList({"Letters"}));
}

// A copy whose changes could not be put into the vault is kept at the lock,
// named to the user, guarded at the end, and put in at the next unlock.
void TestLogin::lockKeepsCopiesWhoseChangesAreNotInTheVault()
{
    auto window = makeWindow();
    login(window.get(), kPassword);
    auto *photo = qobject_cast<TAVFile *>(vaultNamed("Alpha")->getItem("Photo.jpg"));
    const QString copy = window->fileWatcher->openCopy(photo);

    // The vault's folder goes away, then the copy is saved, then the lock.
    QVERIFY(QDir().rename(drive + "Alpha", drive + "Alpha away"));
    QTest::qWait(1100); // a later modification time
    QVERIFY(writeBytes(copy, "edited while the vault was away"));
    ScriptedPrompter prompter;
    window->on_actionLock_triggered();
    QVERIFY(QFile::exists(copy));
    // keptCopies lists every copy the lock left on disk, here only the photo.
    QCOMPARE(window->keptCopies, QStringList({copy}));
    // Picks out the one box that names the kept copies, ignoring any other box the failed write
    // showed.
    const QStringList shown = texts(prompter).filter("kept unencrypted");
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(copy), qPrintable(shown.first()));

    // Closing asks first; no answer keeps the program running.
    window->show();
    prompter.prompts.clear();
    // close returns false and the window stays open because the prompter gives no answer to the
    // question.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().buttonTexts, QStringList({" No ", " Yes "}));
    QVERIFY(prompter.prompts.first().text.contains(copy));

    // Back with its folder, the vault takes the changes at the unlock.
    QVERIFY(QDir().rename(drive + "Alpha away", drive + "Alpha"));
    login(window.get(), kPassword);
    QVERIFY(!window->isScreenLocked());
    // Once the changes are in the vault, the list empties and the copy is deleted.
    QCOMPARE(window->keptCopies, QStringList());
    QVERIFY(!QFile::exists(copy));
    photo = qobject_cast<TAVFile *>(vaultNamed("Alpha")->getItem("Photo.jpg"));
    const QString back = dir.filePath("back.jpg");
    photo->decrypt(back);
    // Decrypting the vault's file proves that the edited bytes, not the old ones, were stored.
    QCOMPARE(fileBytes(back), QByteArray("edited while the vault was away"));
    // With no copies kept, closing asks nothing and succeeds.
    prompter.choices = {};
    QVERIFY(window->close());
}

void TestLogin::inactivityLocks_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("locks");
    QTest::newRow("50 ms") << 50 << true;
    // An interval of 0 means the window never locks by itself.
    QTest::newRow("0: never") << 0 << false;
}

void TestLogin::inactivityLocks()
{
    QFETCH(int, interval);
    auto window = makeWindow();
    login(window.get(), kPassword);
    window->inactivityTimer->setInterval(interval);
    // Restarts the timer so the new interval takes effect.
    window->startTimeOut();
    // 300 ms is six times the 50 ms interval, enough for the lock to come on a slow machine.
    QTest::qWait(300);
    QTEST(window->isScreenLocked(), "locks");
    // Alpha is loaded exactly while the window is unlocked.
    QCOMPARE(vaultNamed("Alpha")->isLoaded(), !window->isScreenLocked());
    if (window->isScreenLocked())
        QVERIFY(!window->inactivityTimer->isActive());
}

void TestLogin::inactivityLocksWhateverIsOpen_data()
{
    QTest::addColumn<QString>("open");
    QTest::newRow("the About box") << "about";
    QTest::newRow("a context menu of the vault view") << "context";
    QTest::newRow("a context menu of the local view") << "local";
    QTest::newRow("a menu of the menu bar") << "menubar";
}

// Left open past the time-out, none keeps the vaults unlocked, and none
// stays over the login page.
void TestLogin::inactivityLocksWhateverIsOpen()
{
    QFETCH(QString, open);
    auto window = makeWindow();
    login(window.get(), kPassword);
    // A short time-out so the lock comes while each open box or menu is still showing.
    window->inactivityTimer->setInterval(200);
    window->startTimeOut();
    MainWindow *w = window.get();
    bool sawOpen = false;
    // Records whether a modal or popup is up when it starts, then keeps events flowing for at most
    // 5 s until the lock arrives.
    const auto waitForTheLock = [w, &sawOpen] {
        sawOpen = QApplication::activeModalWidget() || QApplication::activePopupWidget();
        QElapsedTimer waited;
        waited.start();
        while (!w->isScreenLocked() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    if (open == "about") {
        ModalAnswerer answers(8000);
        // The About box is modal, so the waiting runs from the answerer's callback while the box
        // is open.
        answers.act([&](QWidget *) { waitForTheLock(); });
        w->ui->actionAbout->trigger();
        QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    } else {
        // The queued call waits from within whichever menu is showing. popup() of the menu bar's
        // menu returns at once, so that row also waits directly below.
        QTimer::singleShot(50, waitForTheLock);
        if (open == "context")
            emit w->ui->treeView->customContextMenuRequested(QPoint(5, 5));
        else if (open == "local")
            emit w->ui->fsTreeView->customContextMenuRequested(QPoint(5, 5));
        else
            w->ui->menuFile->popup(w->mapToGlobal(QPoint(10, 10)));
        if (open == "menubar")
            waitForTheLock();
    }
    QVERIFY(sawOpen);
    // The lock must also have closed the menu or box, so none is left over the login page.
    QVERIFY(window->isScreenLocked());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLogin::reminderComesOnceTheDateHasPassed_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("daysSinceChange");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<bool>("running");
    QTest::newRow("date passed") << 30 << 31 << true << false;
    QTest::newRow("date ahead") << 30 << 29 << false << true;
    // A period of 0 turns the reminder off, however old the last change is.
    QTest::newRow("no reminder") << 0 << 400 << false << false;
}

void TestLogin::reminderComesOnceTheDateHasPassed()
{
    QFETCH(int, period);
    QFETCH(int, daysSinceChange);
    // Supplies the current time the reminder check compares against, and lets the test move it
    // forward.
    FakeClock clock;
    // Made before the window so that a reminder coming late, while the
    // window closes, is still answered.
    ScriptedPrompter prompter;
    prompter.choices = {1, 1}; // " No "
    auto window = makeWindow();
    // Checks often so the tests need not wait long for the reminder.
    window->expiredDate->setCheckInterval(10);
    window->dayOfChangePasswordRemind = period;
    // Places the last change daysSinceChange days before the fake now. With a 30-day period, 31
    // days is already past the date and 29 days is two days short of it.
    window->lastChangedPasswordDate = clock.currentDateTime().addDays(-daysSinceChange);
    login(window.get(), kPassword);
    QFETCH(bool, atOnce);
    // The check runs on a thread of the lowest priority: on a busy machine
    // it can take a while.
    if (atOnce)
        QTRY_COMPARE_WITH_TIMEOUT(texts(prompter).size(), 1, 10000);
    else
        QTest::qWait(200);

    const QString reminder = QString::fromUtf8(
        "Your Kolvane\u2122 vave password has reached it's timeout date. It is recommended that "
        "you change your password often to ensure the highest level of security. Would you "
        "like to change it now?");
    QCOMPARE(texts(prompter), atOnce ? QStringList({reminder}) : QStringList());
    // Once it has reminded, or with no period, the check stops; while the date is still ahead it
    // keeps running.
    QTEST(window->expiredDate->isRunning(), "running");
    if (atOnce) {
        QCOMPARE(prompter.prompts.first().icon, QMessageBox::Question);
        QCOMPARE(prompter.prompts.first().buttonTexts, QStringList({" Yes ", " No "}));
        // The reminder does not stop the inactivity timer.
        QVERIFY(window->inactivityTimer->isActive());
    }
    // Two days on, the date has passed: once, and only while unlocked.
    clock.advance(2LL * 24 * 3600 * 1000);
    // Two days on, the "date ahead" row is at 31 days and reminds once, while the "date passed"
    // row must not remind a second time.
    if (period > 0)
        QTRY_COMPARE_WITH_TIMEOUT(texts(prompter).size(), 1, 10000);
    QTest::qWait(200);
    QCOMPARE(texts(prompter).size(), period > 0 ? 1 : 0);
}

void TestLogin::lockDuringEncryptionUnloadsAfterTheJob_data()
{
    QTest::addColumn<bool>("unlockDuringJob");
    QTest::newRow("locked until the job ends") << false;
    QTest::newRow("unlocked again during the job") << true;
}

void TestLogin::lockDuringEncryptionUnloadsAfterTheJob()
{
    QFETCH(bool, unlockDuringJob);
    auto window = makeWindow();
    login(window.get(), kPassword);
    TAVVault *alpha = vaultNamed("Alpha");
    // 160 MiB, large enough that the job is still running when the lock comes. The first byte of
    // each 4096-byte page holds its page number, so a misplaced page shows up in the comparison.
    QByteArray bytes(160 * 1024 * 1024, '\0');
    for (int i = 0; i < bytes.size(); i += 4096)
        bytes[i] = char(i / 4096);
    QVERIFY(QDir().mkpath(dir.filePath("plain")));
    const QString plain = dir.filePath("plain/big.bin");
    QVERIFY(writeBytes(plain, bytes));

    // An add job as the operations run it, with the lock coming in its wait.
    // The job holds at its first progress until the lock has come, so that
    // a fast machine can't end it before.
    MainWindow *w = window.get();
    bool lockedWhileRunning = false;
    std::atomic<bool> lockDone{false};
    std::atomic<bool> held{false};
    // The direct connection runs the handler in the worker thread and blocks it there. exchange
    // lets only the first progress block, for at most 20 s, until the lock has been handled.
    const QMetaObject::Connection hold = QObject::connect(
        w->cryptoThread, &TAVCryptoThread::progress, w->cryptoThread, [&](int) {
            if (held.exchange(true))
                return;
            QDeadlineTimer limit(20000);
            while (!lockDone && !limit.hasExpired())
                QThread::msleep(1);
        }, Qt::DirectConnection);
    // Runs in the event loop that finishCryptoJob keeps turning, so the lock arrives while the job
    // is running.
    QTimer::singleShot(0, [&] {
        lockedWhileRunning = w->cryptoThread->isRunning();
        w->on_actionLock_triggered();
        QVERIFY(alpha->isLoaded()); // never unloaded under the job
        if (unlockDuringJob)
            login(w, kPassword);
        lockDone = true;
    });
    // Sets the busy and error flags the way the operations do before a job.
    window->busy = true;
    window->cryptoError = window->accessDenied = false;
    TAVFile *item = alpha->addFile(plain);
    item->encrypt(plain, window->cryptoThread);
    // 0 is the result of a job that ended without error.
    QCOMPARE(window->finishCryptoJob(), 0);
    QObject::disconnect(hold);
    QVERIFY(held);
    QVERIFY(lockedWhileRunning);
    QCOMPARE(vaultNamed("Alpha"), alpha);
    QVERIFY(alpha->isLoaded());
    // Finishes in the same order as the operations. An unload held back by the lock can only
    // happen once busy is cleared and the completion handler runs.
    window->onFileSystemChanged(alpha);
    window->busy = false;
    window->onCrytoWorkerCompleted();

    QCOMPARE(window->isScreenLocked(), !unlockDuringJob);
    if (unlockDuringJob) {
        QVERIFY(alpha->isLoaded());
        QCOMPARE(alpha->getItem("big.bin"), static_cast<TAVItem *>(item));
    } else {
        // Locked through the job's end, everything is unloaded and the search finds nothing.
        QCOMPARE(TAVFileSystem::getInstance()->getItemCount(), 0);
        QCOMPARE(TAVSearchIndex::getInstance()->searchItems("big"), QList<TAVItem *>());
        // The next unlock reads the list from disk again, so Alpha is a new object that must still
        // hold big.bin.
        login(window.get(), kPassword); // the list is read again
        alpha = vaultNamed("Alpha");
        QVERIFY(alpha && alpha->isLoaded());
        item = qobject_cast<TAVFile *>(alpha->getItem("big.bin"));
        QVERIFY(item);
    }
    // The body is whole.
    const QString back = dir.filePath("plain/back.bin");
    item->decrypt(back);
    // Compares with == rather than QCOMPARE on the arrays, so a failure does not try to print 160
    // MiB.
    QCOMPARE(fileBytes(back) == bytes, true);
    QCOMPARE(names(TAVSearchIndex::getInstance()->searchItems("big")), QStringList({"big.bin"}));
}

void TestLogin::damageIsNotAWrongPassword_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("file"); // relative to the drive; empty: no file named
    QTest::addColumn<QString>("text"); // when no file is named
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<bool>("alphaLoaded");
    // Path of the vault list relative to the drive; it is also the default target when a row names
    // no file.
    const QString list = "KolvaneVave Settings/filesystem.dat";
    QTest::newRow("list under another password") << "password" << "" << kWrong << 1 << false << false;
    QTest::newRow("list missing") << "remove" << "" << "Failure reading the filesystems file" << 0 << false << false;
    QTest::newRow("list not a data file") << "garbage" << "" << "Failure reading the filesystems file" << 0 << false << false;
    QTest::newRow("list cut short") << "cut" << list << "" << 0 << false << false;
    QTest::newRow("list of an unknown cipher") << "cipher" << list << "" << 0 << false << false;
    QTest::newRow("index cut short") << "cut" << "Alpha/index.dat" << "" << 0 << true << false;
    QTest::newRow("index under another key") << "foreign" << "Alpha/index.dat" << "" << 0 << true << false;
    QTest::newRow("version record damaged") << "garbage" << "Alpha/version.dat" << "" << 0 << true << true;
    // A single flipped bit in Alpha's key inside the list must be reported, not taken as a wrong
    // password.
    QTest::newRow("Alpha's key in the list, a flipped bit") << "listkey" << "" << "" << 0 << true << false;
    // Made without the key from the index's first 28 bytes.
    QTest::newRow("pending list of 28 bytes") << "splice" << "Alpha/pending.dat.damaged" << "" << 0 << true << true;
    QTest::newRow("restore journal of 24 bytes") << "journal" << "" << "" << 0 << true << true;
}

void TestLogin::damageIsNotAWrongPassword()
{
    QFETCH(QString, damage);
    QFETCH(QString, file);
    QFETCH(QString, text);
    // Rows whose file column is empty damage the vault list.
    QString target = drive + (file.isEmpty() ? "KolvaneVave Settings/filesystem.dat" : file);
    QByteArray bytes = fileBytes(target);
    if (damage == "cut")
        bytes.chop(bytes.size() > 60 ? 20 : 1);
    else if (damage == "cipher")
        bytes[8] = char(99);
    else if (damage == "garbage")
        bytes = QByteArray(64, 'x');
    else if (damage == "foreign")
        bytes = fileBytes(localFolder + "Bravo/index.dat");
    if (damage == "listkey") {
        // The list's plain content, as it is written, locates Alpha's key in
        // the enciphered file (a counter-mode stream: a flipped bit stays put).
        TAVFileSystem *root = TAVFileSystem::getInstance();
        // Reads the list with the right password to get its entries and Alpha's key.
        QCOMPARE(root->readVaultFile(target, TAVKey(kPassword)), 0);
        QByteArray payload;
        QByteArray alphaKey;
        {
            QDataStream s(&payload, QIODevice::WriteOnly);
            s.setVersion(15);
            s << qint32(root->getVaultList().size());
            for (const TAVFileSystemEntry &entry : root->getVaultList()) {
                s << entry;
                if (entry.name == "Alpha")
                    alphaKey = entry.key.key;
            }
        }
        // Empties the file system in memory so that the login reads the damaged list from disk.
        root->removeAll();
        while (!root->getVaultList().isEmpty())
            root->removeVaultItem(root->getVaultList().first().name);
        const int at = payload.indexOf(alphaKey);
        QVERIFY(at > 0 && !alphaKey.isEmpty());
        // The enciphered payload fills the end of the file, so the bytes before it are the header.
        // With a 300-byte file and a 260-byte payload the header is 40 bytes, and a key at 100
        // puts the flipped byte at 147.
        const int offset = bytes.size() - payload.size();
        bytes[offset + at + 7] = char(bytes[offset + at + 7] ^ 0x10);
    }
    if (damage == "splice") {
        // Opens under Alpha's key: the header is the index's own.
        target = drive + "Alpha/pending.dat";
        // Keeps only the index's first 28 bytes as the pending list.
        bytes = fileBytes(drive + "Alpha/index.dat").left(28);
    }
    if (damage == "journal") {
        target = drive + ".Alpha.restore-journal";
        QDataStream out(&bytes, QIODevice::WriteOnly);
        bytes.clear();
        out.setVersion(15);
        // A journal with these fields and empty strings must be reported with the journal's own
        // message.
        out << quint32(0x4b56524a) << qint32(2) << qint32(2) << QString() << QString() << quint32(0x66000000);
        text = QString("The restore journal %1 beside the vault Alpha can't be read or was not written for this vault. "
                       "Nothing was changed and the file was left as it is.")
                   .arg(target);
    }
    // The password row leaves the files alone and types another password instead.
    if (damage == "remove")
        QVERIFY(QFile::remove(target));
    else if (damage != "password")
        QVERIFY(writeBytes(target, bytes));

    auto window = makeWindow();
    ScriptedPrompter prompter;
    login(window.get(), damage == "password" ? "another password" : kPassword);
    QCoreApplication::processEvents(); // notices queued by the loads
    if (damage == "splice")
        target += ".damaged";
    if (!file.isEmpty())
        text = window->damagedFileText(target);
    if (damage == "listkey")
        text = QString("The key of the vault Alpha in %1 is damaged. The vault's own key file still opens it: "
                       "disconnect the vault and add it again with Add Existing Vault.")
                   .arg(target);
    QCOMPARE(texts(prompter), QStringList({text}));
    // Only the row with the other password may show the wrong-password box.
    QVERIFY(!texts(prompter).contains(kWrong) || damage == "password");
    // Damage must never raise the failure count; only the other password counts as one failure.
    QTEST(window->failedLogins, "failures");
    QFETCH(bool, unlocked);
    QCOMPARE(!window->isScreenLocked(), unlocked);
    if (unlocked) {
        // Whenever the login goes through, Bravo loads, whatever happened to Alpha's files.
        QVERIFY(vaultNamed("Bravo")->isLoaded());
        QTEST(vaultNamed("Alpha")->isLoaded(), "alphaLoaded");
    }
}

void TestLogin::missingVaultIsAskedForOnlyOnItsOwnDrive_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("listAfter");
    // Yes replaces Alpha by a new vault named Flash Drive.
    QTest::newRow("working drive, Yes") << "working" << QList<int>{0} << true
                                        << QStringList({"Bravo", "Flash Drive"});
    QTest::newRow("working drive, No") << "working" << QList<int>{1} << true
                                       << QStringList({"Alpha", "Bravo"});
    // An empty choice list gives no answer, as when a lock closes the question; the entry is kept.
    QTest::newRow("working drive, closed by a lock") << "working" << QList<int>{} << true
                                                     << QStringList({"Alpha", "Bravo"});
    // A vault on an unplugged stick is not asked about and stays in the list.
    QTest::newRow("another drive, unplugged") << "other" << QList<int>{0} << false
                                              << QStringList({"Alpha", "Bravo", "Charlie"});
    // A missing vault on a local disk is not asked about either.
    QTest::newRow("local disk") << "local" << QList<int>{0} << false
                                << QStringList({"Alpha", "Bravo"});
}

void TestLogin::missingVaultIsAskedForOnlyOnItsOwnDrive()
{
    QFETCH(QString, where);
    QString gone;
    if (where == "working") {
        gone = drive + "Alpha";
    } else if (where == "local") {
        gone = localFolder + "Bravo";
    } else {
        // Charlie lives on a second stick, which is now away.
        drives.plug(USBStick("SER2", otherDrive, 0x5581, 0x781));
        TAVStickManager::update();
        QVERIFY(QDir().mkpath(otherDrive));
        // Charlie's layout writes the list anew, so Alpha and Bravo are removed and laid out again
        // without files.
        QVERIFY(QDir(drive + "Alpha").removeRecursively());
        QVERIFY(QDir(localFolder + "Bravo").removeRecursively());
        QVERIFY(layOutUsedDrive(drive, kPassword,
                                {{"Alpha", vaultFolder("Alpha"), {}},
                                 {"Bravo", localFolder + "Bravo", {}},
                                 {"Charlie", otherDrive + "Charlie", {"c.txt"}}}));
        // Unplugging leaves Charlie's stick away at the login.
        drives.unplug("SER2");
    }
    if (!gone.isEmpty())
        QVERIFY(QDir(gone).removeRecursively());

    auto window = makeWindow();
    ScriptedPrompter prompter;
    QFETCH(QList<int>, answers);
    // Each answer in turn is given to the box the prompter sees; an empty list answers nothing.
    prompter.choices = answers;
    login(window.get(), kPassword);
    QVERIFY(!window->isScreenLocked());
    const QString question = "The vault on your Flash Drive is missing, do you want to create a new one?";
    QFETCH(bool, asked);
    QCOMPARE(texts(prompter), asked ? QStringList({question}) : QStringList());
    if (asked) {
        QCOMPARE(prompter.prompts.first().buttonTexts, QStringList({" Yes ", " No "}));
        // Return keeps the entry.
        QCOMPARE(prompter.prompts.first().defaultText, QString(" No "));
    }

    QStringList listed;
    for (const TAVFileSystemEntry &entry : TAVFileSystem::getInstance()->getVaultList())
        listed << entry.name;
    listed.sort();
    QTEST(listed, "listAfter");
    // Only the Yes row makes Flash Drive.
    if (listed.contains("Flash Drive")) {
        // Made anew in the same folder: new key, empty index, all on the disk.
        TAVVault *fresh = vaultNamed("Flash Drive");
        QVERIFY(fresh && fresh->isLoaded());
        QCOMPARE(fresh->getFullPhysicalVaultPath(), gone);
        QCOMPARE(fresh->getItemCount(), 0);
        for (const char *name : {"index.dat", "version.dat", "keychain.dat"})
            QVERIFY2(QFile::exists(gone + "/" + name), name);
        QVERIFY(!vaultNamed("Alpha"));
        // The saved list holds it too.
        window->on_actionLock_triggered();
        TAVFileSystem::getInstance()->removeAll();
        login(window.get(), kPassword);
        QVERIFY(vaultNamed("Flash Drive") && vaultNamed("Flash Drive")->isLoaded());
    } else if (!gone.isEmpty()) {
        // Refusing the question, or not being asked, must not recreate the missing folder.
        QVERIFY(!QFileInfo::exists(gone));
    }
    // Nothing made in the working folder (checked in cleanup) nor elsewhere.
    QVERIFY(!QFileInfo::exists(otherDrive + "Charlie") || where == "other");
}

void TestLogin::cryptoJobFailureComesFromTheWorkersEndState_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("boxes");
    // A body written straight into the temporary folder ends with result 0 and no box.
    QTest::newRow("done") << "body" << 0 << 0;
    // A body's own missing folder is made; one whose parent is missing too is not.
    QTest::newRow("destination folders missing") << "no such folder/sub/body" << 2 << 1;
}

void TestLogin::cryptoJobFailureComesFromTheWorkersEndState()
{
    QFETCH(QString, destination);
    auto window = makeWindow();
    ScriptedPrompter prompter;
    QTemporaryDir work;
    QVERIFY(writeBytes(work.filePath("plain.txt"), "some text"));
    TAVCryptoThread *worker = window->cryptoThread;
    worker->source = work.filePath("plain.txt");
    worker->destination = work.filePath(destination);
    worker->name = "plain.txt";
    worker->created = QDateTime::currentDateTime();
    worker->setKey(CryptoVectors::key(), TAV_AES256);
    worker->function = 0;
    window->cryptoError = window->accessDenied = false;
    // Runs the job in the worker thread; the window's slots are not involved until
    // finishCryptoJob.
    worker->start();
    // The run ends before its queued error reaches the window.
    QVERIFY(worker->wait(10000));
    // The worker's error is still queued, so the flag is not yet set.
    QVERIFY(!window->cryptoError);
    // The result comes from the worker's end state, not from the queued error.
    QTEST(window->finishCryptoJob(), "result");
    QFETCH(int, boxes);
    QCOMPARE(prompter.prompts.size(), boxes);
    // The flag is set exactly when a box was shown.
    QCOMPARE(window->cryptoError, boxes > 0);
    if (boxes) {
        QVERIFY2(prompter.prompts.first().text.startsWith("Cannot open file for write"),
                 qPrintable(prompter.prompts.first().text));
        QCOMPARE(prompter.prompts.first().buttonTexts, QStringList({"OK"}));
    }
    // Nothing is left queued to fall on the next file.
    window->cryptoError = false;
    // Delivers the queued error; it must not set the flag again or show a second box.
    QCoreApplication::processEvents();
    QVERIFY(!window->cryptoError);
    QCOMPARE(prompter.prompts.size(), boxes);
}

void TestLogin::errorBoxClosedByTheLockStillSetsTheFlag()
{
    auto window = makeWindow();
    login(window.get(), kPassword);
    ModalAnswerer answers;
    MainWindow *w = window.get();
    // Locks while the access-denied box is open, which closes it without an answer.
    answers.act([w](QWidget *) { w->on_actionLock_triggered(); });
    window->crypto_AccessDeny_Message("Cannot open file for read /x\nError: denied");
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    // The flag is set even though the box was closed by the lock rather than answered.
    QVERIFY(window->accessDenied);
    QVERIFY(window->isScreenLocked());
    QCOMPARE(answers.seen().first().text, QString("Cannot open file for read /x\nError: denied"));
}

// Creates the application object and runs every private slot of TestLogin.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
