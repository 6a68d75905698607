// First run on a drive: a new default vault, or the adoption of the default
// vault folder already there. A run that fails or is given up leaves the
// drive as it found it.
#include "mainwindow.h"

#include "fileutils.h"
#include "kvvavecreatepassworddialog.h"
#include "mainsettings.h"
#include "productinfo.h"
#include "tavcryptofile.h"
#include "tavexception.h"
#include "tavfilesystem.h"
#include "tavinputdialog.h"
#include "tavkeychain.h"
#include "tavlogging.h"
#include "tavsettings.h"
#include "tavvault.h"
#include "mainwindowform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>

#include <exception>

namespace {

// lupdate does not see texts passed through here: write
// Ui_MainWindowClass::tr("...") instead.
[[maybe_unused]] QString mainFormText(const char *text)
{
    // Looks the text up under the form's own translation context, so it shares the translations of
    // the form's strings.
    return QCoreApplication::translate("MainWindowClass", text);
}

bool isCipher(TAVCipher cipher)
{
    // Accepts only cipher values that lie between TAV_AES128 and TAV_AES1024 inclusive; it is used
    // to check cipher values read back from files on the drive.
    return cipher >= TAV_AES128 && cipher <= TAV_AES1024;
}

} // namespace

// Tries the base name first, then appends 1, 2, 3 with no space until the root has no item by that
// name. For example, if "Flash Drive" and "Flash Drive1" are taken, the result is "Flash Drive2".
QString MainWindow::genAutoUniqueVaultName() const
{
    const QString base = Ui_MainWindowClass::tr("Flash Drive");
    TAVFileSystem *root = TAVFileSystem::getInstance();
    QString name = base;
    for (int n = 1; root->getItem(name); ++n)
        name = base + QString::number(n);
    return name;
}

// Only records the request and its exit code; nothing in this file acts on the flag itself.
void MainWindow::requestQuit(int code)
{
    quitAtStart = true;
    startExitCode = code;
}

// Clears the lists of what this run made, so that an undo touches only the paths created from here
// on. The settings folder is listed only if this call creates it, so a folder that was already
// there survives an undo. A default vault folder that already exists goes straight to adoption
// without a new password. Cancelling the password dialog is treated as giving up: the drive is
// restored and the exit code is 0.
void MainWindow::firstRun()
{
    firstRunCreated.clear();
    previousVaultList.clear();
    if (!QFileInfo(settingsDir).isDir()) {
        if (!QDir().mkpath(settingsDir)) {
            failFirstRun(tr("Please make sure that your flash drive is formatted and that it is "
                            "not write-protected."));
            return;
        }
        firstRunCreated << settingsDir;
    }

    if (QFileInfo::exists(defaultVaultDir)) {
        connectVault();
        return;
    }
    if (!kvVaveCreatePassword()) {
        undoFirstRun();
        requestQuit(0);
        return;
    }
    // On failure registerStick has already undone the run, shown the message and asked to quit, so
    // this returns without doing more.
    if (!registerStick(password))
        return;
    tellPreviousVaultList();
    loadVault();
}

void MainWindow::tellPreviousVaultList()
{
    // The field is set only when writeFirstVaultList moved an existing list aside during this run.
    if (previousVaultList.isEmpty())
        return;
    showMessage(QMessageBox::Information, ProductInfo::title(),
                tr("An earlier list of vaults was found on the drive. It was kept as %1.")
                    .arg(QDir::toNativeSeparators(previousVaultList)),
                {Ui_MainWindowClass::tr("OK")});
}

// Returns false on cancel without touching the password or hint fields. On accept, both are stored
// for registerStick and writeFirstSettings.
bool MainWindow::kvVaveCreatePassword()
{
    KVVaveCreatePasswordDialog dialog(this);
    dialog.setWindowTitle(ProductInfo::title() + Ui_MainWindowClass::tr(" - Create Password"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Used exactly as typed: a blank at either end is part of the password.
    password = dialog.password;
    passwordHintText = dialog.getPasswordHint();
    return true;
}

bool MainWindow::registerStick(const QString &newPassword)
{
    // The folder came into being while the password was being chosen.
    if (QFileInfo::exists(defaultVaultDir))
        return adoptDefaultVault(newPassword);

    // fail captures vault by reference, so it sees the vault once addVault has assigned it. It
    // removes the vault from the root's item lists by name before failFirstRun deletes the files
    // this run created.
    const QString structureText = tr("Unable to write vault structure. This program cannot continue.");
    TAVFileSystem *root = TAVFileSystem::getInstance();
    TAVVault *vault = nullptr;
    auto fail = [&](const QString &text) {
        if (vault) {
            root->removeVaultItem(vault->GetName());
            root->removeItem(vault->GetName());
        }
        failFirstRun(text);
        return false;
    };

    try {
        if (!QDir().mkpath(defaultVaultDir))
            return fail(tr("Please make sure that your flash drive is formatted and that it is "
                           "not write-protected."));
        firstRunCreated << defaultVaultDir;
        // The folder is listed before anything is written into it, so any later failure removes it
        // together with its contents.
        FileUtils::setVaultDirIcon(defaultVaultDir);

        const TAVKey vaultKey;
        vault = root->addVault(genAutoUniqueVaultName(), defaultVaultDir,
                               TAVCiphers::platform_preferred_cipher(), vaultKey);
        connect(vault, &TAVVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
        vault->setLoaded(true);

        // The vault key is wrapped with a key made from the password, and only the wrapped form is
        // written to the key file. The same password key later becomes the window's key and
        // encrypts the vault list.
        const TAVKey master(newPassword);
        TAVKey wrapped(vaultKey);
        if (wrapped.encrypt(master) != 0) {
            LOG_ERROR << "unable to wrap the vault key";
            return fail(structureText);
        }
        // Without its key file the folder could never be adopted again.
        if (TAVKeyChain(vault->getKeyFileName()).setKey(QString(), wrapped) != 0) {
            LOG_ERROR << "unable to write key file";
            return fail(structureText);
        }
        if (root->addNewVault(vault) != 0)
            return fail(structureText);
        if (vault->save() != 0)
            return fail(structureText);
        if (!writeFirstVaultList(master))
            return fail(structureText);
        // The settings file last: its presence means the drive is set up.
        if (!writeFirstSettings(true))
            return fail(structureText);
        // key is set only after every write has succeeded; a failure leaves it as it was.
        key = master;
    } catch (const TAVException &e) {
        LOG_ERROR << "Exception:" << e.what();
        return fail(TAVException::textOf(e));
    } catch (const std::exception &e) {
        LOG_ERROR << "Exception:" << e.what();
        return fail(tr("Please make sure that your flash drive is formatted and that it is not "
                       "write-protected."));
    }

    // Both success paths end the same way, switching the central stack to page 1 and marking the
    // window unlocked.
    unlocked = true;
    ui->centralStackedWidget->setCurrentIndex(1);
    return true;
}

void MainWindow::connectVault()
{
    // The null string tells adoptDefaultVault that no new password was chosen, so the vault's own
    // password becomes the master key.
    if (!adoptDefaultVault(QString()))
        return;
    tellPreviousVaultList();
    loadVault();
}

// Decryption alone is not taken as proof of the password. The unwrapped key must also open the
// index with a valid cipher in its header. The outputs are written only on success, so a failed
// candidate leaves the caller's values unchanged.
bool MainWindow::unwrapDefaultVaultKey(const QString &candidate, TAVKey *vaultKey,
                                       TAVCipher *cipher) const
{
    const TAVKeyChain chain(defaultVaultDir + QStringLiteral("/keychain.dat"));
    TAVKey unwrapped;
    if (chain.getKey(QString(), &unwrapped) != 0) {
        LOG_ERROR << "unable to get key";
        return false;
    }
    if (unwrapped.decrypt(TAVKey(candidate)) != 0)
        return false;
    TAVCryptoFile index(defaultVaultDir + QStringLiteral("/index.dat"));
    TAVCipher indexCipher = TAV_CIPHER_NONE;
    unsigned int version = 0;
    const int code = index.open(QIODevice::ReadOnly, &indexCipher, unwrapped, &version);
    index.close();
    if (code != 0 || !isCipher(indexCipher))
        return false;
    *vaultKey = unwrapped;
    *cipher = indexCipher;
    return true;
}

// A null newPassword means adoption at start-up through connectVault. A non-null one comes from
// registerStick, after a new password was chosen.
bool MainWindow::adoptDefaultVault(const QString &newPassword)
{
    const QString title = ProductInfo::title();
    const QStringList yesNo{Ui_MainWindowClass::tr(" Yes "), Ui_MainWindowClass::tr(" No ")};
    // showMessage returns the index of the chosen button, where 0 is Yes. Any other result refuses
    // adoption.
    if (showMessage(QMessageBox::Warning, title,
                    tr("A vault already exists on the flash drive. Do you want to use that vault?"),
                    yesNo) != 0)
        return refuseAdoption();

    // A key file that can't be read is damage: no password would help.
    {
        TAVKeyChain chain(defaultVaultDir + QStringLiteral("/keychain.dat"));
        TAVKey wrapped;
        // The vault is left as it is: nothing tells the user to remove it.
        if (chain.read() != 0 || chain.getKey(QString(), &wrapped) != 0) {
            failFirstRun(damagedFileText(chain.fileName));
            return false;
        }
    }
    // So is an index whose header can't be read: any key gets as far as the
    // check of the key itself (4) when the header is whole.
    {
        const QString indexFile = defaultVaultDir + QStringLiteral("/index.dat");
        TAVCryptoFile index(indexFile);
        TAVCipher indexCipher = TAV_CIPHER_NONE;
        unsigned int version = 0;
        const int code = index.open(QIODevice::ReadOnly, &indexCipher, TAVKey(), &version);
        index.close();
        if (code != 0 && code != 4) {
            failFirstRun(damagedFileText(indexFile));
            return false;
        }
    }
    const QString label = newPassword.isNull()
        ? tr("Please enter a new password to decrypt the key:")
        : tr("Enter your password to unlock the vault:");
    TAVKey vaultKey;
    TAVCipher cipher = TAV_CIPHER_NONE;
    QString vaultPassword;
    // A cancelled dialog counts the same as a wrong password: the user is asked whether to try
    // again, and No refuses adoption.
    for (;;) {
        TAVInputDialog dialog(this, title, label, QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Password);
        bool opened = false;
        if (dialog.exec() == QDialog::Accepted) {
            // As typed first, then without blanks at the ends: key chains
            // have been written either way.
            const QString typed = dialog.textValue();
            // For example, "  abc " tries "  abc " first and then "abc", while "abc" is tried
            // once. The candidate that opens the vault is kept as vaultPassword.
            QStringList candidates{typed};
            if (typed.trimmed() != typed)
                candidates << typed.trimmed();
            for (const QString &candidate : qAsConst(candidates)) {
                if (unwrapDefaultVaultKey(candidate, &vaultKey, &cipher)) {
                    vaultPassword = candidate;
                    opened = true;
                    break;
                }
            }
        }
        if (opened)
            break;
        if (showMessage(QMessageBox::Warning, title,
                        tr("That is not the correct password for this vault. Do you want to try again?"),
                        yesNo) != 0)
            return refuseAdoption();
    }

    // The folder's own record names its identifier and cipher; the index
    // header, which has just been opened, vouches for the cipher otherwise.
    QUuid id;
    QString storedName;
    TAVCipher storedCipher = TAV_CIPHER_NONE;
    // Both the identifier and the stored cipher are used only when the record was read. On a
    // mismatch the cipher proved by the index wins and the disagreement is only logged.
    const bool hasVersion =
        TAVFileSystem::getVaultInfo(defaultVaultDir, id, storedName, storedCipher) == 0;
    if (hasVersion && isCipher(storedCipher) && storedCipher != cipher)
        LOG_WARNING << "version record names cipher" << int(storedCipher) << "but the index is"
                    << int(cipher) << "; the index's is used";

    TAVFileSystem *root = TAVFileSystem::getInstance();
    TAVVault *vault = nullptr;
    // On start-up adoption the vault's own password becomes the master; otherwise the newly chosen
    // password does. That master encrypts the vault list and is kept in key.
    const TAVKey master(newPassword.isNull() ? vaultPassword : newPassword);
    auto fail = [&](const QString &text) {
        if (vault) {
            root->removeVaultItem(vault->GetName());
            root->removeItem(vault->GetName());
        }
        failFirstRun(text);
        return false;
    };
    try {
        vault = root->addVault(genAutoUniqueVaultName(), defaultVaultDir, cipher, vaultKey);
        if (hasVersion && !id.isNull())
            vault->SetId(id);
        root->addVaultItem(vault);
        connect(vault, &TAVVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
        // A load failure is only logged and does not stop adoption.
        const int loaded = vault->load();
        if (loaded != 0)
            LOG_WARNING << "adopted vault not loaded:" << loaded;
        if (!writeFirstVaultList(master))
            return fail(tr("Unable to write vault structure. This program cannot continue."));
        // A hint exists only when a password was created through the dialog, so start-up adoption
        // writes no hint.
        if (!writeFirstSettings(!newPassword.isNull()))
            return fail(tr("Unable to write vault structure. This program cannot continue."));
    } catch (const TAVException &e) {
        LOG_ERROR << "Exception:" << e.what();
        return fail(TAVException::textOf(e));
    }
    key = master;
    unlocked = true;
    ui->centralStackedWidget->setCurrentIndex(1);
    return true;
}

// The existing vault folder was not created by this run, so undoFirstRun leaves it in place.
// Returning false lets callers return this result directly.
bool MainWindow::refuseAdoption()
{
    showMessage(QMessageBox::Information, ProductInfo::title(),
                tr("%1 cannot continue as there is already a vault on the flash drive. Please "
                   "remove it and try again.")
                    .arg(QStringLiteral("KolvaneVave")),
                {Ui_MainWindowClass::tr("OK")});
    undoFirstRun();
    requestQuit(0);
    return false;
}

bool MainWindow::writeFirstVaultList(const TAVKey &master)
{
    const QString list = settingsDir + QStringLiteral("/filesystem.dat");
    // A list already there (its settings file lost) holds the keys of other
    // vaults: it is set aside, never replaced.
    if (QFileInfo::exists(list) && !firstRunCreated.contains(list)) {
        // The aside name is the list's name followed by ".previous-" and the current local date
        // and time, formatted as yyyyMMdd-hhmmss.
        const QString aside = list + QStringLiteral(".previous-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        if (!QFile::rename(list, aside)) {
            LOG_ERROR << "can't set the earlier vault list aside:" << list;
            return false;
        }
        LOG_WARNING << "earlier vault list kept as" << aside;
        previousVaultList = aside;
    }
    // The list is registered before it is written, so a partial or failed write is deleted by an
    // undo.
    firstRunCreated << list;
    return TAVFileSystem::getInstance()->saveToFile(list, master) == 0;
}

bool MainWindow::writeFirstSettings(bool withHint)
{
    TAVSettings::getInstance()->setFileName(settingsFileName);
    // Registered before any write, so a settings file left half-written by a failed store is
    // removed on undo.
    firstRunCreated << settingsFileName;
    MainSettings settings;
    if (withHint) {
        settings.passwordHint = passwordHintText;
        if (settings.storePasswordHint() != TAVSettings::WriteOk)
            return false;
    }
    if (settings.storeNewPasswordDefaults() != TAVSettings::WriteOk)
        return false;
    // The window copies the stored defaults only after both stores report WriteOk.
    lastChangedPasswordDate = settings.lastChangedPasswordDate;
    dayOfChangePasswordRemind = settings.dayOfChangePasswordRemind;
    minuteOfTimeOut = settings.minuteOfTimeOut;
    return true;
}

// The drive is restored before the message is shown. Exit code 1 marks a failure, while giving up
// uses 0.
void MainWindow::failFirstRun(const QString &text)
{
    undoFirstRun();
    showMessage(QMessageBox::Information, ProductInfo::title(), text, {Ui_MainWindowClass::tr("OK")});
    requestQuit(1);
}

void MainWindow::undoFirstRun()
{
    // Paths are undone newest first, so files are removed before the folders that were created
    // earlier in the run. A symbolic link is removed as a link and is never recursed into.
    for (int i = firstRunCreated.size() - 1; i >= 0; --i) {
        const QString path = firstRunCreated.at(i);
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else if (info.exists() || info.isSymLink())
            QFile::remove(path);
    }
    firstRunCreated.clear();
    // A list can be set aside only if it already sat in a settings folder that existed before the
    // run; that folder is therefore not in firstRunCreated and is still there for this rename.
    if (!previousVaultList.isEmpty()) {
        QFile::rename(previousVaultList, settingsDir + QStringLiteral("/filesystem.dat"));
        previousVaultList.clear();
    }
}

void MainWindow::loadVault()
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    // The item pointers are copied first, so the loop runs over the items present when loading
    // began.
    QList<TAVItem *> children;
    for (int i = 0; i < root->getItemCount(); ++i)
        children << root->getItemAt(i);
    for (TAVItem *child : qAsConst(children)) {
        auto *vault = qobject_cast<TAVVault *>(child);
        if (!vault || vault->GetClassID() != 3)
            continue;
        try {
            LOG_INFO << "Index file read succesful";
            // Qt::UniqueConnection keeps this from doubling the connection already made in
            // registerStick or adoptDefaultVault.
            connect(vault, &TAVVault::vaultRefresh, this, &MainWindow::vault_refresh,
                    Qt::UniqueConnection);
            updateVaultStats(vault);
        } catch (const TAVException &e) {
            // An exception from one vault is shown as a warning, and the loop goes on to the next
            // vault.
            showMessage(QMessageBox::Warning, windowTitle(), TAVException::textOf(e),
                        {Ui_MainWindowClass::tr("OK")});
        }
    }
}
