/*
 * These tests drive the Change Password action of MainWindow from end to end. initTestCase places
 * the temp folder, the mount table, one fake stick and the program path inside a temporary folder.
 * init wipes the drive and local folders, answers the first run's create-password dialog and adds
 * two local vaults. cleanup drops the window and empties the search index, the file system
 * singleton and the static master key, so each test starts from a fresh first run. Each test
 * queues its dialog answers in a ModalAnswerer, collects message boxes in a ScriptedPrompter, and
 * checks the files on disk by hash or by opening them with a key.
 */
#include "filesizelimit.h"
#include "fixeddrivelocator.h"
#include "mainsettings.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "passwordanswers.h"
#include "scratchfiles.h"
#include "scriptedprompter.h"
#include "tavcryptofile.h"
#include "tavexpireddate.h"
#include "tavfilesystem.h"
#include "tavkeychain.h"
#include "tavsearchindex.h"
#include "tavsettings.h"
#include "tavstickmanager.h"
#include "tavvault.h"
#include "usbstick.h"

#include <QtTest>

#include <QAction>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QStackedWidget>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("Old pass 1");
const QString kNewPassword = QStringLiteral("N3w Password");
const QString kOwnPassword = QStringLiteral("Own vault 9");
const QString kInvalid = QStringLiteral("The current password entered is invalid. Please try again.");

// Gives the message texts in the order they were shown, so a whole sequence of prompts can be
// compared at once, with an empty list meaning none was shown.
QStringList texts(const ScriptedPrompter &prompter)
{
    QStringList all;
    for (const ScriptedPrompter::Prompt &p : prompter.prompts)
        all << p.text;
    return all;
}

// Every file below the folders, by path, with the hash of its bytes.
QMap<QString, QByteArray> hashes(const QStringList &folders)
{
    QMap<QString, QByteArray> all;
    for (const QString &folder : folders) {
        // Hidden files are included, and the map is keyed by full path, so a file that is added,
        // removed or rewritten anywhere changes the comparison.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            all.insert(path, QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256).toHex());
        }
    }
    return all;
}

// 0 opened; 4 wrong key; else another open code.
int opens(const QString &file, const TAVKey &key)
{
    TAVCryptoFile data(file);
    TAVCipher cipher = TAV_CIPHER_NONE;
    unsigned int version = 0;
    // The cipher and the version are filled in but not used; callers look only at the code.
    const int code = data.open(QIODevice::ReadOnly, &cipher, key, &version);
    data.close();
    return code;
}

// The vault key that a key file yields under a master key.
TAVKey unwrapped(const QString &folder, const TAVKey &master)
{
    TAVKey key;
    // The empty name picks the single entry that addVault stores. If that entry is missing, a key
    // made from a marker text comes back instead of a vault key.
    if (TAVKeyChain(folder + "/keychain.dat").getKey(QString(), &key) != 0)
        return TAVKey(QStringLiteral("no such entry"));
    // The key is decrypted in place. It equals the vault key only if the entry was wrapped under
    // this master.
    key.decrypt(master);
    return key;
}

TAVKey listKeyOf(const QString &name)
{
    // Looks up the key that the in-memory vault list holds for a vault name, or returns a marker
    // key when no entry has that name.
    for (const TAVFileSystemEntry &entry : TAVFileSystem::getInstance()->getVaultList())
        if (entry.name == name)
            return entry.key;
    return TAVKey(QStringLiteral("no such vault"));
}

} // namespace

// The password change on a drive set up by the program's own first run,
// with two more vaults on a local disk: "Extra" made like New Vault (its key
// file under the master key) and "Own", whose key file holds its key under
// a password of its own.
class TestChangePassword : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelChangesNoFile_data();
    void cancelChangesNoFile();
    void wrongThenRightPasswordInTheSameDialog();
    void rightPasswordRekeysListAndKeyFiles();
    void hintLeftAsItIsIsKept();
    void failedListWriteKeepsTheOldPassword();
    void keyFileThatCannotBeWrittenIsNamed();
    void damagedKeyFileIsNamed();
    void lockClosesTheDialog();

private:
    // Creates a local vault folder with a default-constructed key, saves it, stores that key
    // wrapped under wrapUnder in its key file, and rewrites the list under the current master key.
    void addVault(const QString &name, const TAVKey &wrapUnder);
    // Runs Change Password with the dialog answered by `answers`.
    void changePassword(ModalAnswerer &answers);
    // drive already ends in a slash, which is set in initTestCase, so these paths join without
    // one.
    QString listFile() const { return drive + "KolvaneVave Settings/filesystem.dat"; }
    QString settingsFile() const { return drive + "KolvaneVave Settings/config.dat"; }
    QString defaultVault() const { return drive + "KolvaneVave Vault"; }
    QString localVault(const QString &name) const { return local + name; }

    // Root of everything the tests write: the temp folder, the mount table, the drive and the
    // local vault folders.
    QTemporaryDir dir;
    // The one stick that both the stick manager and MainWindow see; it is plugged in once for the
    // whole run.
    FixedDriveLocator drives;
    QString drive;
    QString local;
    // Built in init and destroyed in cleanup, so no window state carries over between tests.
    std::unique_ptr<MainWindow> window;
};

void TestChangePassword::initTestCase()
{
    QVERIFY(dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(dir.filePath("tmp")));
    // Temporary files the program creates land under dir rather than the system temp folder.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    // A one-line mount table holding only the root mount; MainWindow is told to read this file in
    // place of the system's.
    QVERIFY(writeBytes(dir.filePath("mountinfo"), "1 25 8:1 / / rw shared:1 - ext4 /dev/sda1 rw\n"));
    MainWindow::setMountTablePath(dir.filePath("mountinfo"));
    drive = dir.filePath("drive") + "/";
    local = dir.filePath("local") + "/";
    // The stick's mount point is the drive folder. Giving the same locator to both the stick
    // manager and MainWindow keeps them agreeing on it.
    drives.plug(USBStick("SER1", drive, 0x5581, 0x781));
    TAVStickManager::setDriveLocator(&drives);
    MainWindow::setUsbDrives(&drives);
    // The program path sits on the drive, as if it were run from the stick.
    MainWindow::setProgramPath(drive + "KolvaneVave.app/kolvanevave");
    MainWindow::setArguments({"kolvanevave"});
}

void TestChangePassword::init()
{
    // Leftovers from the previous test would otherwise show up in the hash comparisons and the
    // vault count.
    for (const QString &path : {drive, local})
        QDir(path).removeRecursively();
    QVERIFY(QDir().mkpath(drive));
    // The stick manager is refreshed after the drive folder is recreated.
    TAVStickManager::update();

    ModalAnswerer answers;
    // The answer is queued before the window is built, because building it shows the
    // create-password dialog; answers.ok checks right after that the dialog was answered.
    answers.act(PasswordAnswers::createPassword(kPassword, "old hint"));
    window = std::make_unique<MainWindow>();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QVERIFY(window->unlocked);
    QCOMPARE(window->ui->centralStackedWidget->currentIndex(), 1);
    // The list file on the drive is encrypted under the password itself, which is the key the
    // tests later change.
    QCOMPARE(opens(listFile(), TAVKey(kPassword)), 0);

    addVault("Extra", TAVKey(kPassword));
    addVault("Own", TAVKey(kOwnPassword));
    // Three vaults: the drive's default one from the first run, plus Extra and Own.
    QCOMPARE(TAVFileSystem::getInstance()->getVaultList().size(), 3);
}

void TestChangePassword::cleanup()
{
    window.reset();
    TAVSearchIndex::getInstance()->clear();
    TAVFileSystem *root = TAVFileSystem::getInstance();
    root->removeAll();
    // Entries are removed by name, one at a time, until none is left, so the next init's count of
    // three holds.
    while (!root->getVaultList().isEmpty())
        root->removeVaultItem(root->getVaultList().first().name);
    // MainWindow::key is static; if it were left set, one test's password would carry into the
    // next.
    MainWindow::key = TAVKey();
}

void TestChangePassword::addVault(const QString &name, const TAVKey &wrapUnder)
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    const QString folder = localVault(name);
    QVERIFY(QDir().mkpath(folder));
    const TAVKey vaultKey;
    TAVVault *vault = root->addVault(name, folder, TAV_AES256, vaultKey);
    vault->setLoaded(true);
    QCOMPARE(root->addNewVault(vault), 0);
    QCOMPARE(vault->save(), 0);
    // Wrapping under the password gives Extra the same form as the drive's vault. Wrapping under
    // kOwnPassword gives Own a key file that the master key can't open.
    TAVKey wrapped(vaultKey);
    QCOMPARE(wrapped.encrypt(wrapUnder), 0);
    QCOMPARE(TAVKeyChain(vault->getKeyFileName()).setKey(QString(), wrapped), 0);
    // The list is rewritten so that it names the new vault; it is saved under whatever master key
    // MainWindow holds.
    QCOMPARE(root->saveToFile(listFile(), MainWindow::key), 0);
}

void TestChangePassword::changePassword(ModalAnswerer &answers)
{
    // The answers must already be queued. The dialog is answered while trigger runs, and
    // answers.ok then reports whether every queued action ran and passed.
    window->ui->actionChange_Password->trigger();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
}

void TestChangePassword::cancelChangesNoFile_data()
{
    // The last change date is set this many days back. The rows rely on 0 days being within the
    // remind period and 40 days being past it.
    QTest::addColumn<int>("daysSinceChange");
    QTest::addColumn<bool>("reminderRuns");
    QTest::newRow("reminder not due: goes on") << 0 << true;
    // One already due would ask again at once: it waits for the next unlock.
    QTest::newRow("reminder due: off until the next unlock") << 40 << false;
}

void TestChangePassword::cancelChangesNoFile()
{
    QFETCH(int, daysSinceChange);
    QFETCH(bool, reminderRuns);
    window->lastChangedPasswordDate = QDateTime::currentDateTime().addDays(-daysSinceChange);
    const QStringList folders{drive, local};
    const auto before = hashes(folders);
    // More than eight files must exist so that the comparison after Cancel has something to catch.
    QVERIFY(before.size() > 8);
    ScriptedPrompter prompter;
    ModalAnswerer answers;
    // The correct current password is typed before Cancel, to show that even a valid entry changes
    // nothing once the dialog is cancelled.
    answers.act([](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("Kolvane\u2122 vave - Change Password"));
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(kPassword);
        QVERIFY(ModalAnswerer::clickButton(dialog, "Cancel"));
    });
    changePassword(answers);

    QCOMPARE(texts(prompter), QStringList());
    QCOMPARE(hashes(folders), before);
    QVERIFY(MainWindow::key == TAVKey(kPassword));
    // QTRY_VERIFY polls, which lets the reminder stop after the dialog has returned.
    if (reminderRuns)
        QVERIFY(window->expiredDate->isRunning());
    else
        QTRY_VERIFY(!window->expiredDate->isRunning());
}

void TestChangePassword::wrongThenRightPasswordInTheSameDialog()
{
    ScriptedPrompter prompter;
    ModalAnswerer answers;
    QWidget *first = nullptr;
    QWidget *second = nullptr;
    // The first answer types a wrong current password and records the dialog in `first`.
    answers.act(PasswordAnswers::changePassword("not it", kNewPassword, "green", &first));
    answers.act([&](QWidget *dialog) {
        second = dialog;
        // What the user typed is still there.
        QCOMPARE(dialog->findChild<QLineEdit *>("lneCurPwd")->text(), QString("not it"));
        QCOMPARE(dialog->findChild<QLineEdit *>("lnePassword")->text(), kNewPassword);
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(kPassword);
        QVERIFY(ModalAnswerer::clickButton(dialog, "OK"));
    });
    changePassword(answers);

    // After the invalid-password message the same dialog object is shown again, not a new one.
    QVERIFY(first && first == second);
    // Exactly one message, shown with the information icon.
    QCOMPARE(texts(prompter), QStringList{kInvalid});
    QCOMPARE(prompter.prompts.first().icon, QMessageBox::Information);
    QVERIFY(MainWindow::key == TAVKey(kNewPassword));
    QCOMPARE(opens(listFile(), TAVKey(kNewPassword)), 0);
}

void TestChangePassword::rightPasswordRekeysListAndKeyFiles()
{
    // Own's key file is kept byte for byte so it can be compared once the change is done.
    const QByteArray ownChain = fileBytes(localVault("Own") + "/keychain.dat");
    const TAVKey defaultKey = listKeyOf("Flash Drive");
    const TAVKey extraKey = listKeyOf("Extra");
    // Before the change, both key files under the master key unwrap with the old password.
    QVERIFY(unwrapped(defaultVault(), TAVKey(kPassword)) == defaultKey);
    QVERIFY(unwrapped(localVault("Extra"), TAVKey(kPassword)) == extraKey);
    // Taken one second early, which gives the stored-date check below a one-second margin.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    ScriptedPrompter prompter;
    ModalAnswerer answers;
    answers.act(PasswordAnswers::changePassword(kPassword, kNewPassword, "green"));
    changePassword(answers);
    QCOMPARE(texts(prompter), QStringList());

    // The list opens only with the new key, and holds the same vaults.
    QCOMPARE(opens(listFile(), TAVKey(kNewPassword)), 0);
    // Code 4 is the wrong-key result, so the old password no longer opens the list.
    QCOMPARE(opens(listFile(), TAVKey(kPassword)), 4);
    QVERIFY(MainWindow::key == TAVKey(kNewPassword));
    TAVFileSystem *root = TAVFileSystem::getInstance();
    // The list is read back from disk into the singleton, so the names and keys checked next come
    // from the file itself.
    QCOMPARE(root->readVaultFile(listFile(), TAVKey(kNewPassword)), 0);
    QCOMPARE(root->getListVaultName(), QStringList({"Flash Drive", "Extra", "Own"}));
    QVERIFY(listKeyOf("Extra") == extraKey);

    // Both key files under the master key follow; the one under its own
    // password is left byte for byte.
    QVERIFY(unwrapped(defaultVault(), TAVKey(kNewPassword)) == defaultKey);
    QVERIFY(unwrapped(localVault("Extra"), TAVKey(kNewPassword)) == extraKey);
    QCOMPARE(fileBytes(localVault("Own") + "/keychain.dat"), ownChain);
    QVERIFY(unwrapped(localVault("Own"), TAVKey(kOwnPassword)) == listKeyOf("Own"));

    // The date and the hint are stored; the reminder counts from the change.
    MainSettings stored;
    stored.read(settingsFile());
    QCOMPARE(stored.passwordHint, QString("green"));
    QVERIFY(stored.lastChangedPasswordDate >= before);
    QVERIFY(stored.lastChangedPasswordDate <= QDateTime::currentDateTime());
    QCOMPARE(window->passwordHintText, QString("green"));
    QVERIFY(window->expiredDate->isRunning());
    // The reminder's due date is the stored change date plus dayOfChangePasswordRemind days.
    QCOMPARE(window->expiredDate->expiredDate(),
             stored.lastChangedPasswordDate.addDays(window->dayOfChangePasswordRemind));

    // The next unlock takes the new password, not the old one.
    window->on_actionLock_triggered();
    window->ui->ledPassword->setText(kPassword);
    window->on_ledPassword_returnPressed();
    QVERIFY(!window->unlocked);
    window->ui->ledPassword->setText(kNewPassword);
    window->on_ledPassword_returnPressed();
    QVERIFY(window->unlocked);
    QCOMPARE(texts(prompter), QStringList{"Your password is not correct. Please try again."});
}

// A list that cannot be written (a stick full up to the last byte): the
// error is shown and nothing else changes.
// The hint field opens with the current hint: a change that leaves it as
// it is keeps the hint.
void TestChangePassword::hintLeftAsItIsIsKept()
{
    ScriptedPrompter prompter;
    ModalAnswerer answers;
    QString shown;
    answers.act([&shown](QWidget *dialog) {
        // The hint field is read but never typed into; its prefilled text is what gets saved.
        auto *hint = dialog->findChild<QLineEdit *>("passwordHint");
        shown = hint->text();
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(kPassword);
        dialog->findChild<QLineEdit *>("lnePassword")->setText(kNewPassword);
        dialog->findChild<QLineEdit *>("lneRePassword")->setText(kNewPassword);
        QVERIFY(ModalAnswerer::clickButton(dialog, "OK"));
    });
    changePassword(answers);
    QCOMPARE(texts(prompter), QStringList());
    QCOMPARE(shown, QString("old hint"));
    MainSettings stored;
    stored.read(settingsFile());
    QCOMPARE(stored.passwordHint, QString("old hint"));
    QCOMPARE(window->passwordHintText, QString("old hint"));
}

void TestChangePassword::failedListWriteKeepsTheOldPassword()
{
    const QStringList folders{drive, local};
    const auto before = hashes(folders);
    ScriptedPrompter prompter;
    ModalAnswerer answers;
    answers.act(PasswordAnswers::changePassword(kPassword, kNewPassword, "green"));
    {
        // The limit ends with the block. The list is over 200 bytes, so rewriting it fails while
        // the limit is in force.
        FileSizeLimit limit(200);
        // Where no file size limit can be set, the test is skipped instead of passing without a
        // failed write.
        if (!limit.isActive())
            QSKIP("no file size limit on this system");
        QVERIFY(fileBytes(listFile()).size() > 200);
        changePassword(answers);
    }

    QCOMPARE(texts(prompter),
             QStringList{QString("The list of vaults could not be saved to %1. Your password has not been "
                                 "changed; the current password still opens your vaults.")
                             .arg(listFile())});
    // Neither folder changed, so no key file was re-wrapped ahead of the list write that failed.
    QCOMPARE(hashes(folders), before);
    QVERIFY(MainWindow::key == TAVKey(kPassword));
    QCOMPARE(window->passwordHintText, QString("old hint"));

    // The old password still unlocks after a lock.
    window->on_actionLock_triggered();
    window->ui->ledPassword->setText(kPassword);
    window->on_ledPassword_returnPressed();
    QVERIFY(window->unlocked);
}

// One key file that cannot be replaced is named; it stays whole, and the
// others are re-wrapped.
void TestChangePassword::keyFileThatCannotBeWrittenIsNamed()
{
    // Extra's key file, grown with other entries past the size the stick
    // still takes; the list stays below it.
    const QString extraChain = localVault("Extra") + "/keychain.dat";
    TAVKeyChain chain(extraChain);
    // Forty spare entries with default keys make Extra's key file grow without touching the entry
    // that the change re-wraps.
    for (int i = 0; i < 40; ++i)
        chain.keys.insert(QString("spare %1").arg(i), TAVKey());
    QCOMPARE(chain.write(), 0);
    const QByteArray extraBytes = fileBytes(extraChain);
    const int listSize = fileBytes(listFile()).size();
    QVERIFY(extraBytes.size() > listSize + 2000);
    const TAVKey defaultKey = listKeyOf("Flash Drive");

    ScriptedPrompter prompter;
    ModalAnswerer answers;
    answers.act(PasswordAnswers::changePassword(kPassword, kNewPassword, ""));
    {
        // The list fits under the limit but Extra's key file does not. For example, with a
        // 3000-byte list the limit is 4000 bytes and Extra's file is over 5000.
        FileSizeLimit limit(rlim_t(listSize + 1000));
        if (!limit.isActive())
            QSKIP("no file size limit on this system");
        changePassword(answers);
    }

    // There is one warning. It names Extra with its path and leaves out the default vault, whose
    // key file was re-wrapped.
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().icon, QMessageBox::Warning);
    QVERIFY2(prompter.prompts.first().text.contains(QString("Extra (%1)").arg(extraChain)),
             qPrintable(prompter.prompts.first().text));
    QVERIFY(!prompter.prompts.first().text.contains("Flash Drive"));
    QCOMPARE(fileBytes(extraChain), extraBytes);
    // The password still changes even though one key file was left as it was.
    QVERIFY(MainWindow::key == TAVKey(kNewPassword));
    QCOMPARE(opens(listFile(), TAVKey(kNewPassword)), 0);
    QVERIFY(unwrapped(defaultVault(), TAVKey(kNewPassword)) == defaultKey);
}

// A key file with a flipped byte can't be re-wrapped: it is left as it is,
// and the user is told which vault's key file that is.
void TestChangePassword::damagedKeyFileIsNamed()
{
    const QString extraChain = localVault("Extra") + "/keychain.dat";
    QByteArray damaged = fileBytes(extraChain);
    // Flips the lowest bit of the byte at offset 2 and writes the file back.
    damaged[2] = char(damaged[2] ^ 0x01);
    QVERIFY(writeBytes(extraChain, damaged));

    ScriptedPrompter prompter;
    ModalAnswerer answers;
    answers.act(PasswordAnswers::changePassword(kPassword, kNewPassword, ""));
    changePassword(answers);

    QVERIFY(MainWindow::key == TAVKey(kNewPassword));
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().icon, QMessageBox::Warning);
    QCOMPARE(prompter.prompts.first().text,
             QString("Your password has been changed, but the key files of these vaults are damaged and were "
                     "left as they are:\nExtra (%1)\n\nThe vaults open as before, but such a folder can't be "
                     "added again as an existing vault.")
                 .arg(extraChain));
    // The damaged key file is left byte for byte as it was written.
    QCOMPARE(fileBytes(extraChain), damaged);
}

void TestChangePassword::lockClosesTheDialog()
{
    const auto before = hashes({drive, local});
    ModalAnswerer answers;
    // The lock is triggered from inside the answer, while the dialog is still up.
    answers.act([this](QWidget *dialog) {
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(kPassword);
        window->on_actionLock_triggered();
    });
    changePassword(answers);
    QVERIFY(!window->unlocked);
    // The dialog closes without writing anything, and the master key keeps the old password.
    QCOMPARE(hashes({drive, local}), before);
    QVERIFY(MainWindow::key == TAVKey(kPassword));
    // A reminder never runs behind the login page.
    QTRY_VERIFY(!window->expiredDate->isRunning());
}

QTEST_MAIN(TestChangePassword)
#include "tst_changepassword.moc"
