// Creating, disconnecting and adopting vaults; deleting items and vaults;
// new folders, folder removal and renaming.
#include "mainwindow.h"

#include "fileutils.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "tavcryptofile.h"
#include "tavexception.h"
#include "tavfile.h"
#include "tavfiledialog.h"
#include "tavfolder.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavinputdialog.h"
#include "tavitemnamevalidator.h"
#include "tavkeychain.h"
#include "tavlistview.h"
#include "tavlogging.h"
#include "tavsearchindex.h"
#include "tavsearchmodel.h"
#include "tavtreeview.h"
#include "tavvault.h"
#include "mainwindowform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>

namespace {

// lupdate does not see texts passed through here: write
// Ui_MainWindowClass::tr("...") instead.
[[maybe_unused]] QString trMain(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// Gives the two buttons of every yes-or-no question in this file; callers treat a return of 1, the
// index of Yes here, as consent and anything else as a refusal.
QStringList noYes()
{
    return {Ui_MainWindowClass::tr(" No "), Ui_MainWindowClass::tr(" Yes ")};
}

// Every ending of an operation starts the inactivity timer again.
class TimerRestart
{
public:
    // The window must outlive the guard. Declared as a const local, it calls startTimeOut on every
    // return path of the handler, including a return after a caught exception.
    explicit TimerRestart(MainWindow *window) : window(window) {}
    ~TimerRestart() { window->startTimeOut(); }
    // Copies are forbidden so that each guard restarts the timer exactly once.
    TimerRestart(const TimerRestart &) = delete;
    TimerRestart &operator=(const TimerRestart &) = delete;

private:
    MainWindow *window;
};

// The three files that mark a folder as a vault. New vaults refuse a folder holding any one of
// them; adoption needs all three.
const char *const kVaultFiles[] = {"index.dat", "version.dat", "keychain.dat"};

// Any existing path counts, even a directory named index.dat. This keeps a new index or key chain
// from replacing one that is already there.
bool holdsVaultFile(const QString &folder)
{
    for (const char *name : kVaultFiles)
        if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(name)))
            return true;
    return false;
}

// Needs every name to be a regular file. A folder with index.dat and version.dat but no
// keychain.dat, or with a directory named keychain.dat, gives false.
bool holdsWholeVault(const QString &folder)
{
    for (const char *name : kVaultFiles)
        if (!QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).isFile())
            return false;
    return true;
}

// The folder's icon entry as the vault icon writes it; one the user made is not ours.
const QByteArray kIconEntry = "[Desktop Entry]\nIcon=./vault.png\n";

// The size is compared before reading, so a large file the user made is never read whole. An entry
// that matches apart from one added line differs in size and is left alone.
bool isOurIconEntry(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == kIconEntry.size()
        && file.readAll() == kIconEntry;
}

// Recurses through the tree. Every item whose class is not TAV_CLASS_FILE is taken to be a
// TAVItemContainer. A file whose physical name is empty adds nothing.
void collectBodies(const TAVItemContainer *container, QStringList &bodies)
{
    for (int i = 0; i < container->getItemCount(); ++i) {
        const TAVItem *item = container->getItemAt(i);
        if (item->GetClassID() == TAV_CLASS_FILE) {
            const QString body = static_cast<const TAVFile *>(item)->getFullPhysicalFileName();
            if (!body.isEmpty())
                bodies << body;
        } else {
            collectBodies(static_cast<const TAVItemContainer *>(item), bodies);
        }
    }
}

// What a vault owns in its folder: the files of its own formats placed there
// and the bodies its index lists (or that wait for its next save). Anything
// else the folder holds belongs to the user. Read while the vault is loaded.
QStringList ownedFiles(TAVVault *vault)
{
    QStringList files;
    // A vault that is not available owns nothing here, so deleting it leaves its folder untouched.
    if (!vault->isAvailable())
        return files;
    const QString folder = vault->getFullPhysicalVaultPath();
    const QDir dir(folder);
    // Of these fixed names, and of the *.sync files (hidden ones included), only those that exist
    // as regular files are kept.
    QStringList names{QFileInfo(vault->getVaultIdxFileName()).fileName(),
                      QFileInfo(vault->getVaultVersionFileName()).fileName(),
                      QFileInfo(vault->getKeyFileName()).fileName(),
                      QFileInfo(vault->getVaultSyncFileName()).fileName(),
                      QStringLiteral("vault.png"), QStringLiteral("vault.icns")};
    names += dir.entryList({QStringLiteral("*.sync")}, QDir::Files | QDir::Hidden);
    for (const QString &name : qAsConst(names))
        if (QFileInfo(dir.filePath(name)).isFile())
            files << dir.filePath(name);
    // Index backups and discarded bodies are added without an existence check; removeVaultFiles
    // skips paths that are already gone.
    files += vault->getIndexBackupFiles();
    if (isOurIconEntry(dir.filePath(QStringLiteral(".directory"))))
        files << dir.filePath(QStringLiteral(".directory"));
    collectBodies(vault, files);
    files += vault->discardedBodies();
    return files;
}

// Removes the files, then the body folders they leave empty and the vault
// folder when nothing else is left in it.
void removeVaultFiles(const QString &folder, const QStringList &files)
{
    // A file that cannot be removed is logged and the rest still go. Its body folder then stays,
    // because the folder is not empty.
    for (const QString &file : files)
        if (QFileInfo::exists(file) && !QFile::remove(file))
            LOG_ERROR << "could not remove" << file;
    QDir dir(folder);
    // Body folders are named by two lowercase hexadecimal digits. Any other subfolder is never
    // touched, and one that still holds files fails rmdir and stays.
    const QRegularExpression bodyFolder(QStringLiteral("^[0-9a-f]{2}$"));
    const QStringList subFolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : subFolders)
        if (bodyFolder.match(name).hasMatch())
            dir.rmdir(name); // only when empty
    // The vault folder goes only when rmdir finds it empty, so user files kept beside the vault
    // preserve it.
    if (!folder.isEmpty() && QDir(folder).exists())
        QDir().rmdir(folder); // only when empty
}

// The folder and its owned files are captured while the vault is still loaded. They are removed
// only after the vault list has been saved without it.
struct DeletedVault
{
    QString folder;
    QStringList files;
};

} // namespace

// A name must pass both the item validator and the portability check. Failing either refuses it
// before anything is created or renamed.
bool MainWindow::isAllowedItemName(const QString &name)
{
    return TAVItemNameValidator::validate(name) && FileUtils::isPortableFileName(name);
}

bool MainWindow::saveVaultList()
{
    // The list is encrypted under the master key. Save results are integers where 0 means written;
    // on any other value the user is warned with the native path and false tells callers to keep
    // the vault folders.
    const QString listFile = settingsDir + QStringLiteral("/filesystem.dat");
    if (TAVFileSystem::getInstance()->saveToFile(listFile, key) == 0)
        return true;
    warnSaveFailed(tr("The list of vaults could not be saved to %1.")
                       .arg(QDir::toNativeSeparators(listFile)));
    return false;
}

// Returns whether the dialog was accepted. The text is written only on acceptance, so after a
// cancel or a lock the caller's string keeps its previous value.
bool MainWindow::askText(const QString &label, QString *text, bool password, const QString &initial)
{
    TAVInputDialog dialog(this, windowTitle(), label, QInputDialog::TextInput);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(initial);
    // A lock rejects the dialog, which makes exec return as cancelled instead of leaving the
    // prompt over the locked screen.
    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
    connect(&dialog, &TAVInputDialog::userAction, this, &MainWindow::startTimeOut);
    connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    connect(&dialog, &QInputDialog::textValueChanged, this, &MainWindow::startTimeOut);
    connect(&dialog, &QInputDialog::textValueSelected, this, &MainWindow::startTimeOut);
    // The timer runs while the prompt is open, so an idle prompt still leads to a lock. Each
    // signal connected above restarts it.
    startTimeOut();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Stopped again after exec, since the calling handler stops the timer while it works and
    // restarts it at its end.
    stopTimeOut();
    if (accepted)
        *text = dialog.textValue();
    return accepted;
}

// Returns the cleaned absolute path of the first selected entry. A cancel, an empty selection or
// an empty first entry gives false and leaves *folder unchanged.
bool MainWindow::pickFolder(const QString &caption, bool acceptSave, QString *folder)
{
    TAVFileDialog dialog(this, caption, QStringLiteral("/"), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    // Saving lets a new folder name be typed.
    dialog.setAcceptMode(acceptSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
    connect(&dialog, &TAVFileDialog::userAction, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut);
    connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    startTimeOut();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    stopTimeOut();
    if (!accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    *folder = QDir::cleanPath(QFileInfo(chosen.first()).absoluteFilePath());
    return true;
}

void MainWindow::refreshSearchResults()
{
    // An empty search box clears the result list instead of matching everything.
    const QString text = ui->qSearchLed->text();
    TAVSearchModel::getInstance(this)->setItemList(
        text.isEmpty() ? QList<TAVItem *>() : TAVSearchIndex::getInstance()->searchItems(text));
}

// ---- Creating vaults ------------------------------------------------------

void MainWindow::on_actionNew_Vault_triggered()
{
    // Only a cipher value within the AES128 to AES1024 range creates a vault; any other setting
    // makes the action do nothing.
    if (encryptionMethod >= TAV_AES128 && encryptionMethod <= TAV_AES1024)
        newVault(TAVCipher(encryptionMethod));
}

bool MainWindow::refuseVaultOverlap(const QString &folder)
{
    // Compared with links resolved: a folder reached through a link into a
    // vault's folder is inside it.
    TAVFileSystem *root = TAVFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        // Root items that are not vaults, or vaults without a physical path, are skipped. The
        // first overlap found shows its warning and returns true.
        auto *vault = qobject_cast<TAVVault *>(root->getItemAt(i));
        const QString other = vault ? vault->getFullPhysicalVaultPath() : QString();
        if (other.isEmpty() || !FileUtils::pathsOverlap(folder, other))
            continue;
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The folder %1 lies inside the folder of the vault %2, or holds it. Please choose "
                       "another folder.")
                        .arg(QDir::toNativeSeparators(folder), vault->GetDisplayName()),
                    {Ui_MainWindowClass::tr("OK")});
        return true;
    }
    return false;
}

void MainWindow::newVault(TAVCipher cipher)
{
    // The timer is stopped for the whole operation, and the guard below restarts it at every exit.
    stopTimeOut();
    const TimerRestart restart(this);
    QString folder;
    if (!pickFolder(tr("Please select a location for the new vault:"), true, &folder))
        return;
    TAVFileSystem *root = TAVFileSystem::getInstance();

    // A new index and key chain there would take the place of that vault's.
    if (holdsVaultFile(folder)) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The selected folder already contains a vault. Use Add Existing Vault to "
                       "connect it."),
                    {Ui_MainWindowClass::tr("OK")});
        return;
    }
    if (refuseVaultOverlap(folder))
        return;
    // Recorded before makePath, so a failed write below removes the folder only when this call
    // created it.
    const bool folderExisted = QFileInfo::exists(folder);
    FileUtils::makePath(folder);
    // baseName stops at the first dot: a folder /home/u/My.Vault gives the name "My". A folder
    // such as ".x" gives an empty name, which fails validation, and the message then shows the
    // full folder name instead.
    const QString name = QFileInfo(folder).baseName();
    if (!isAllowedItemName(name)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The filename %1 contains characters that are not allowed on all platforms.")
                        .arg(name.isEmpty() ? QFileInfo(folder).fileName() : name),
                    {Ui_MainWindowClass::tr("OK")});
        return;
    }
    // Vault names are unique among the root's items; a second vault with the same name is refused
    // here.
    if (root->getItem(name)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("A Vault with the name you specified already exists. Specify a different "
                       "vault name and try again."),
                    {Ui_MainWindowClass::tr("OK")});
        return;
    }

    const QString iconImage = folder + QStringLiteral("/vault.png");
    const QString iconEntry = folder + QStringLiteral("/.directory");
    // Whether the icon files existed is recorded before setVaultDirIcon writes them, so the
    // rollback removes only icon files this call made.
    const bool hadIconImage = QFileInfo::exists(iconImage);
    const bool hadIconEntry = QFileInfo::exists(iconEntry);
    try {
        TAVVault *vault = root->addVault(name, folder, cipher, TAVKey());
        FileUtils::setVaultDirIcon(folder);
        connect(vault, &TAVVault::vaultRefresh, this, &MainWindow::vault_refresh,
                Qt::UniqueConnection);
        // Marked loaded before the writes below, so save() writes its index.
        vault->setLoaded(true);
        // The key chain keeps the vault key wrapped under the master key,
        // never bare. Without it the folder could never be added again, so a
        // vault whose key file, index or version can't be written is not made.
        TAVKey wrapped = vault->getKey();
        // The wrapped key is stored under an empty name in the key chain; adoption reads it back
        // under that same empty name.
        TAVKeyChain chain(vault->getKeyFileName());
        // Results are integers where save() fails when it returns more than 0 and the other three
        // fail on any non-zero value. The chain is evaluated left to right, so the first failure
        // skips the later writes.
        if (vault->save() > 0 || vault->saveVaultVersion() != 0 || wrapped.encrypt(key) != 0
            || chain.setKey(QString(), wrapped) != 0) {
            LOG_ERROR << "new vault not written in" << folder;
            // Nothing half-made stays: not the item, not what it put in the
            // folder (which held no vault file before).
            for (const QString &file : {vault->getKeyFileName(), vault->getVaultIdxFileName(),
                                        vault->getVaultVersionFileName()})
                QFile::remove(file);
            // The item is taken out of the root before it is deleted, so the tree holds no
            // dangling pointer.
            root->removeItem(vault);
            delete vault;
            if (!hadIconImage)
                QFile::remove(iconImage);
            if (!hadIconEntry)
                QFile::remove(iconEntry);
            // rmdir succeeds only on an empty folder, so anything else left there keeps the
            // folder.
            if (!folderExisted)
                QDir().rmdir(folder);
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("Unable to write vault structure. The vault was not created."),
                        {Ui_MainWindowClass::tr("OK")});
            return;
        }
        // The vault enters the vault list only after every file has been written.
        root->addVaultItem(vault);
    } catch (const TAVException &e) {
        // An exception from addVault or the writes is shown and the view is still refreshed below.
        showMessage(QMessageBox::Warning, windowTitle(), TAVException::textOf(e),
                    {Ui_MainWindowClass::tr("OK")});
    }
    onFileSystemChanged(root);
    updateView(root);
    syncDirView();
}

// ---- Disconnecting vaults -------------------------------------------------

void MainWindow::on_actionRemove_Vault_triggered()
{
    const TimerRestart restart(this);
    // The question comes before the selection is checked, so a Yes with nothing or a non-vault
    // selected ends with nothing or with the warning.
    if (showMessage(QMessageBox::Question, windowTitle(),
                    tr("Do you really want to remove the selected vault?"), noYes())
        != 1)
        return;
    TAVItem *item = getCurrentItem();
    if (!item)
        return;
    auto *vault = qobject_cast<TAVVault *>(item);
    if (!vault) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a vault."),
                    {Ui_MainWindowClass::tr("OK")});
        return;
    }
    TAVFileSystem *root = TAVFileSystem::getInstance();
    // The vault object is destroyed below: a synchronisation or scan still
    // working on it (a run the user left running) must end first.
    cancelSyncRuns();
    // Unloaded first: its index is not written again; the folder stays as it is.
    vault->unload();
    // The name is read before removal, because both removals below look the vault up by its
    // display name.
    const QString name = vault->GetDisplayName();
    root->removeItem(name);
    root->removeVaultItem(name);
    onFileSystemChanged(root);
    refreshSearchResults();
    updateView(root);
}

// ---- Adopting a vault folder ----------------------------------------------

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
    // Checks run in order: whole vault present, identifier not already listed, no overlap, an
    // acceptable name, a readable key chain, and finally the password.
    stopTimeOut();
    const TimerRestart restart(this);
    const QString ok = Ui_MainWindowClass::tr("OK");
    const QString alreadyThere = tr("A Vault with the name you specified already exists. Specify "
                                    "a different vault name and try again.");
    QString folder;
    if (!pickFolder(tr("Please choose the folder of your existing vault(s):"), false, &folder))
        return;
    if (!holdsWholeVault(folder)) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The selected folder does not contain a vault."), {ok});
        return;
    }
    TAVFileSystem *root = TAVFileSystem::getInstance();
    QUuid id;
    QString name;
    // The platform's preferred cipher stays in use if getVaultInfo does not set one from the
    // folder.
    TAVCipher cipher = TAVCiphers::platform_preferred_cipher();
    TAVFileSystem::getVaultInfo(folder, id, name, cipher);
    // A folder whose identifier cannot be read skips the duplicate-identifier check and is still
    // adopted.
    if (!id.isNull()) {
        for (const TAVFileSystemEntry &entry : root->getVaultList()) {
            if (entry.id == id) {
                showMessage(QMessageBox::Information, windowTitle(), alreadyThere, {ok});
                return;
            }
        }
    }
    if (refuseVaultOverlap(folder))
        return;
    // A name that is not allowed or already taken is replaced by one the user types. The typed
    // name goes through the same two checks again, and an empty answer ends the adoption.
    if (!isAllowedItemName(name) || root->getItem(name)) {
        QString typed;
        if (!askText(tr("A vault with the same name already exists.\nPlease enter a new name"),
                     &typed))
            return;
        name = typed.trimmed();
        if (name.isEmpty())
            return;
        if (!isAllowedItemName(name)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The filename %1 contains characters that are not allowed on all "
                           "platforms.")
                            .arg(name),
                        {ok});
            return;
        }
        if (root->getItem(name)) {
            showMessage(QMessageBox::Information, windowTitle(), alreadyThere, {ok});
            return;
        }
    }

    // A key file that can't be read is damage, never a wrong password: told
    // before any password is asked for.
    TAVKeyChain chain(folder + QStringLiteral("/keychain.dat"));
    TAVKey wrapped;
    // Either a failed read or the missing entry under the empty name counts as damage.
    if (chain.read() != 0 || chain.getKey(QString(), &wrapped) != 0) {
        LOG_ERROR << "unable to get key";
        showMessage(QMessageBox::Warning, windowTitle(), damagedFileText(chain.fileName), {ok});
        return;
    }

    QString password;
    // The accept result is not used: a cancel leaves the password empty, which gives the try-again
    // message below.
    askText(tr("Enter your password to unlock the vault:"), &password, true);
    if (password.trimmed().isEmpty()) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("Please try again and enter a password"),
                    {ok});
        return;
    }

    // The password as typed first: it may end in a blank on purpose.
    QStringList candidates{password};
    // A password such as "pw " is tried as typed first, then as "pw".
    if (password.trimmed() != password)
        candidates << password.trimmed();
    const QString index = folder + QStringLiteral("/index.dat");
    TAVKey vaultKey;
    bool found = false;
    for (const QString &candidate : qAsConst(candidates)) {
        // Each candidate decrypts a fresh copy, so a failed attempt never alters the wrapped key.
        TAVKey unwrapped = wrapped;
        if (unwrapped.decrypt(TAVKey(candidate)) != 0)
            continue;
        TAVCryptoFile file(index);
        TAVCipher indexCipher = TAV_CIPHER_NONE;
        unsigned int version = 0;
        // Opening the index is what proves the key. Success stops the search; a result of 4 lets
        // the next candidate be tried; any result other than 0, 1 or 4 ends the adoption as not a
        // vault.
        const int opened = file.open(QIODevice::ReadOnly, &indexCipher, unwrapped, &version);
        file.close();
        if (opened == 0) {
            vaultKey = unwrapped;
            found = true;
            break;
        }
        if (opened == 1)
            return; // the index went away meanwhile
        if (opened != 4) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The selected folder does not contain a vault."), {ok});
            return;
        }
    }
    // Every candidate either failed to unwrap the key or opened the index with result 4.
    if (!found) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The password is not correct for this vault."), {ok});
        return;
    }

    // Nothing is written before the vault has loaded under the key and its
    // index has been saved: a failure leaves the folder and the list as they were.
    TAVVault *vault = nullptr;
    try {
        // The vault is created with the unwrapped key. A load result greater than 0 removes it
        // from the root and deletes it again.
        vault = root->addVault(name, folder, cipher, vaultKey);
        if (vault->load() > 0) {
            root->removeItem(vault);
            delete vault;
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The selected folder does not contain a vault."), {ok});
            return;
        }
    } catch (const TAVException &e) {
        // vault is still null when addVault itself threw, so there is nothing to remove.
        if (vault) {
            root->removeItem(vault);
            delete vault;
        }
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Unable to add this Vault. A Vault with the same name already exists. The "
                       "error is: %1")
                        .arg(TAVException::textOf(e)),
                    {ok});
        return;
    }
    // Sets the name the user confirmed, which may differ from the one stored in the folder.
    vault->SetName(name);
    root->addVaultItem(vault);
    // If the index cannot be saved, the vault is taken out of both the list and the tree before it
    // is deleted.
    if (vault->save() > 0) {
        root->removeVaultItem(vault->GetName());
        root->removeItem(vault);
        delete vault;
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("Unable to write vault structure. The vault was not added."), {ok});
        return;
    }
    // The new identifier is written, so the folder is known as listed from now on.
    vault->saveVaultVersion();
    connect(vault, &TAVVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
    // An icon is written only when the folder lacks vault.png, so an existing icon is kept.
    if (!QFileInfo::exists(folder + QStringLiteral("/vault.png")))
        FileUtils::setVaultDirIcon(folder);
    onFileSystemChanged(root);
    updateView(root);
    syncDirView();
}

// ---- Deleting items and vaults --------------------------------------------

void MainWindow::on_actionDeleteItem_triggered()
{
    stopTimeOut();
    const TimerRestart restart(this);
    const QList<TAVItem *> selection = getSelectedItems();
    // With nothing selected the cursor is reset and nothing changes.
    if (selection.isEmpty()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(Qt::WaitCursor);
    repaint();

    TAVFileSystem *root = TAVFileSystem::getInstance();
    // Deleting a folder or a vault destroys the items below it, which the
    // selection (search results) may list as well.
    QList<QPointer<TAVItem>> items;
    // QPointer lets the loop skip items that deleting an earlier folder or vault already
    // destroyed. For example, a search selection holding both a folder and a file inside it
    // deletes the folder, and the file's pointer becomes null.
    for (TAVItem *item : selection)
        items << item;
    // Each touched vault is listed once, so its change handling runs a single time however many of
    // its items went.
    QList<QPointer<TAVVault>> changedVaults;
    QList<DeletedVault> deletedVaults;
    QPointer<TAVItemContainer> lastContainer;
    bool asked = false;
    bool deleted = false;

    for (const QPointer<TAVItem> &item : qAsConst(items)) {
        if (!item)
            continue;
        // Items whose parent is not a container are skipped.
        auto *parent = qobject_cast<TAVItemContainer *>(item->GetParent());
        if (!parent)
            continue;
        const QString name = item->GetDisplayName();
        // Each vault gets its own question; vaults that are not deletable are skipped without one.
        if (parent == root) {
            auto *vault = qobject_cast<TAVVault *>(item.data());
            if (!vault || !vault->canDelete())
                continue;
            // Asked even when its folder is missing: its list entry holds its key.
            if (showMessage(QMessageBox::Question, windowTitle(),
                            tr("You have choosen to delete the vault titled [%1]. All files within "
                               "this vault will also be deleted. Do you wish to continue?")
                                .arg(name),
                            noYes())
                != 1)
                continue;
            lastContainer = root;
            // Captured before unload, while the vault's index still lists its bodies.
            deletedVaults.append({vault->getFullPhysicalVaultPath(), ownedFiles(vault)});
            vault->unload();
            root->removeVaultItem(name);
            root->removeItem(name);
            root->SetModifiedDate(QDateTime::currentDateTime());
            deleted = true;
            continue;
        }
        // Other items share one question. A No ends the whole loop, so a vault listed after them
        // in the selection is never asked about.
        if (!asked) {
            asked = true;
            if (showMessage(QMessageBox::Question, windowTitle(),
                            tr("Do you really want to delete the selected item(s)?"), noYes())
                != 1)
                break;
        }
        TAVItem *vault = nullptr;
        // The vault lookup is made before the item is deleted, while its parent chain still
        // exists.
        if (item->getVault(&vault) == 0 && !changedVaults.contains(qobject_cast<TAVVault *>(vault)))
            changedVaults << qobject_cast<TAVVault *>(vault);
        lastContainer = parent;
        // The bodies go once the index that no longer lists them is saved.
        parent->deleteItem(name);
        parent->SetModifiedDate(QDateTime::currentDateTime());
        deleted = true;
    }

    if (deleted) {
        for (const QPointer<TAVVault> &vault : qAsConst(changedVaults))
            if (vault)
                onFileSystemChanged(vault);
        // Removed vaults invalidate the folder tree and the search index, so both are rebuilt from
        // the remaining root.
        if (!deletedVaults.isEmpty()) {
            // Their files go only once the list no longer holds them; else
            // the vault folders stay whole and can be adopted again.
            if (saveVaultList())
                for (const DeletedVault &gone : qAsConst(deletedVaults))
                    removeVaultFiles(gone.folder, gone.files);
            resetDirView();
            TAVSearchIndex::getInstance()->clear();
            buildSearchIndex(root);
        }
        refreshSearchResults();
        // The view returns to the container of the last deleted item when it still exists, and
        // otherwise to the root.
        updateView(lastContainer ? lastContainer.data() : root);
        syncDirView();
    }
    setCursor(Qt::ArrowCursor);
}

// ---- New folder and folder removal ----------------------------------------

void MainWindow::on_actionNew_Folder_triggered()
{
    stopTimeOut();
    const TimerRestart restart(this);
    const QString ok = Ui_MainWindowClass::tr("OK");
    const QString label = tr("Please enter a name for your new folder:                    ");
    const auto refuseName = [&](const QString &name) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The filename %1 contains characters that are not allowed on all platforms.")
                        .arg(name),
                    {ok});
    };

    // In the local file model the folder is created directly on disk, beneath the listed folder,
    // and no vault is involved.
    if (activeModel && activeModel->objectName() == QLatin1String("LocalFileSystemModel")) {
        QString name;
        if (!askText(label, &name))
            return;
        name = name.trimmed();
        if (name.isEmpty())
            return;
        if (!isAllowedItemName(name)) {
            refuseName(name);
            return;
        }
        // The folder listed: the folder tree's current entry may be another
        // (Computer collapses the tree and leaves it behind).
        const QString parentDir = localFileModel->rootPath();
        // An empty root path, an existing name or a refused mkdir all show the same failure
        // message.
        if (parentDir.isEmpty() || !QDir(parentDir).mkdir(name)) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("Failed to create the '%1' directory").arg(name), {ok});
            return;
        }
        localFileModel->setRootPath(localFileModel->rootPath());
        return;
    }

    // Held as a QPointer because the prompt below can outlast the item when a lock comes
    // meanwhile.
    QPointer<TAVItem> target = getParentItem();
    auto *container = qobject_cast<TAVItemContainer *>(target.data());
    if (!container)
        return; // several items selected: no one place to create it
    if (!container->canAddFolder()) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("You cannot create a folder here."),
                    {ok});
        return;
    }
    try {
        QString name;
        if (!askText(label, &name))
            return;
        name = name.trimmed();
        // Gone or unloaded while the prompt was open (a lock): nothing to add to.
        if (name.isEmpty() || !target || !container->canAddFolder())
            return;
        if (!isAllowedItemName(name)) {
            refuseName(name);
            return;
        }
        // Names are checked against the container's existing items before addFolder is called.
        if (container->getItem(name)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("A folder with the name you specified already exists. Specify a "
                           "different folder name and try again."),
                        {ok});
            return;
        }
        TAVFolder *folder = container->addFolder(name);
        // The container's path is added to the navigation history once, and the history index is
        // set one past the last entry.
        if (!history.contains(container->GetFullDisplayPath())) {
            history.append(container->GetFullDisplayPath());
            historyIndex = history.size();
        }
        const QDateTime now = QDateTime::currentDateTime();
        folder->SetCreatedDate(now);
        folder->SetModifiedDate(now);
        onFileSystemChanged(container);
        updateView(container);
        syncDirView();
    } catch (const TAVException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), TAVException::textOf(e), {ok});
    }
}

void MainWindow::on_actionRemove_Folder_triggered()
{
    const TimerRestart restart(this);
    if (showMessage(QMessageBox::Question, windowTitle(),
                    tr("Do you really want to remove the selected folder?"), noYes())
        != 1)
        return;
    // The item behind the current row of the model the view really shows:
    // the container's contents or the search results.
    QAbstractItemView *view = ui->tavViewStackedWidget->currentIndex() == 0
        ? static_cast<QAbstractItemView *>(ui->treeView)
        : static_cast<QAbstractItemView *>(ui->listView);
    const QModelIndex current = view->currentIndex();
    TAVItem *item = nullptr;
    // The search model is recognised by its object name; any other model is read through tavModel.
    if (view->model() && view->model()->objectName() == QLatin1String("TAVSearchModel"))
        item = TAVSearchModel::getInstance(this)->itemFromIndex(current);
    else
        item = tavModel->itemFromIndex(current);
    if (!item)
        return;
    // Only folders are removed here; files and vaults are refused with a warning.
    if (item->GetClassID() != TAV_CLASS_FOLDER) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a folder."),
                    {Ui_MainWindowClass::tr("OK")});
        return;
    }
    auto *container = qobject_cast<TAVItemContainer *>(item->GetParent());
    if (!container)
        return;
    // The folder is deleted by name from its parent, together with everything below it.
    container->deleteItem(item->GetDisplayName());
    onFileSystemChanged(container);
    refreshSearchResults();
    updateView(container);
    syncDirView();
}

// ---- Renaming -------------------------------------------------------------

void MainWindow::on_actionRenameItem_triggered()
{
    stopTimeOut();
    const TimerRestart restart(this);
    const QString ok = Ui_MainWindowClass::tr("OK");
    // Held as a QPointer and checked again after each dialog, since a lock while a prompt is open
    // can destroy the item.
    QPointer<TAVItem> item = getCurrentItem();
    if (!item)
        return;
    const QString oldName = item->GetDisplayName();
    try {
        QString newName;
        if (!askText(tr("Please enter a new name:                                        "),
                     &newName, false, oldName))
            return;
        newName = newName.trimmed();
        if (newName.isEmpty() || !item)
            return;
        if (!isAllowedItemName(newName)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The filename %1 contains characters that are not allowed on all "
                           "platforms.")
                            .arg(newName),
                        {ok});
            return;
        }
        // Only files are asked about a new extension. Renaming "a.txt" to "a.doc" asks first;
        // renaming it to "b.txt" does not.
        if (item->GetClassID() == TAV_CLASS_FILE
            && FileUtils::getFileExtention(oldName) != FileUtils::getFileExtention(newName)
            && showMessage(QMessageBox::Question, windowTitle(),
                           tr("The file name extension is going to be changed. Do you really want "
                              "to rename it?"),
                           noYes())
                != 1)
            return;
        if (!item)
            return;
        TAVItem *vaultItem = nullptr;
        // Every item, the vault itself included, must resolve to a vault, whose version file is
        // rewritten below.
        if (item->getVault(&vaultItem) != 0) {
            LOG_ERROR << "getVault failed";
            return;
        }
        auto *vault = qobject_cast<TAVVault *>(vaultItem);
        auto *parent = qobject_cast<TAVItemContainer *>(item->GetParent());
        if (!vault || !parent)
            return;
        // A change of case only, such as "Notes" to "notes", skips the duplicate check that would
        // otherwise find the item itself.
        if (QString::compare(oldName, newName, Qt::CaseInsensitive) != 0 && parent->getItem(newName)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("An item with the name you specified already exists. Please try again."),
                        {ok});
            return;
        }
        parent->renameItem(oldName, newName);
        // The version file carries the vault's name; the list entry too.
        vault->saveVaultVersion();
        // When the vault itself was renamed, its list entry moves from the old name to the vault's
        // new GetName().
        if (item == vault)
            TAVFileSystem::getInstance()->renameVaultItem(oldName, vault->GetName());
        item->SetModifiedDate(QDateTime::currentDateTime());
        onFileSystemChanged(parent);
        refreshSearchResults();
        updateView(parent);
        syncDirView();
    } catch (const TAVException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), TAVException::textOf(e), {ok});
    }
}
