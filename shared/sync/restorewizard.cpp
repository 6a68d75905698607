/*
 * Runs the restore of a vault from one of its backups as a page-by-page dialog. The chosen vault
 * (by identifier) or the unlisted mode decides which backup rows getListBackup() builds and how
 * on_btnRestoreSelectedItem_clicked() gets restoreKey. After confirmation, on_btnRestore_clicked()
 * hands the vault to VaultRestore, which runs to its end before returning, and then updates the
 * vault tree and list. The flags copying, lockedWhileCopying, succeeded and listWritten, shared by
 * reject(), closeEvent() and locked(), keep the wizard open during the copy and send
 * updateRestore() once after a success.
 */
#include "restorewizard.h"
#include "ui_restorewizard.h"

#include "backup.h"
#include "clock.h"
#include "fileutils.h"
#include "locknotifier.h"
#include "masterkey.h"
#include "pagefitter.h"
#include "platformutils.h"
#include "productinfo.h"
#include "prompter.h"
#include "tavfilesystem.h"
#include "tavfiledialog.h"
#include "tavitemnamevalidator.h"
#include "tavkeychain.h"
#include "tavlogging.h"
#include "tavmessagebox.h"
#include "tavvault.h"
#include "vaultrestore.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPushButton>

#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initRestoreResources()
{
    // Registers the restore resources so the ":/res" icons used by the combo and the backup rows
    // resolve.
    Q_INIT_RESOURCE(restore);
}

namespace {

// Marks the "Other unlisted vault" combo entry; on_btnIntroNext_clicked() reads it instead of
// comparing texts.
constexpr int kUnlistedRole = Qt::UserRole + 1;
// A backup row whose header can't be read: no password would open it.
constexpr int kDamagedRole = Qt::UserRole + 2;
// The backup list's columns: name, age, size, date.
constexpr int kColumnWidths[] = {90, 60, 70, 150};

// Lists only direct subfolders, skipping "." and ".." and symbolic links; QDir::Time puts the
// newest first.
QFileInfoList subFolders(const QString &folder, QDir::SortFlags sort)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, sort);
}

} // namespace

RestoreWizard::RestoreWizard(QWidget *parent)
    : TAVDialog(parent), vaultKey(TAVKey::fromHex(QString())), ui(new Ui_RestoreWizard),
      restoreKey(TAVKey::fromHex(QString())), engine(new VaultRestore(this))
{
    // Must come before setupUi so that the form's resources are already registered.
    initRestoreResources();
    ui->setupUi(this);
    // The form is laid out for English; other languages need more room.
    fitter = std::make_unique<PageFitter>(this, ui->stackedWidget);
    // The combo starts empty here; the owner fills it with addVaultToCombo().
    showPage(ChooseVault);
    connect(ui->cboListVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RestoreWizard::cboListVaultChanged);
    // Index 0 is the prompt entry, so Next stays off until cboListVaultChanged() sees a real
    // choice.
    ui->btnIntroNext->setEnabled(false);
    for (int column = 0; column < 4; ++column)
        ui->restoreTreeWidget->setColumnWidth(column, kColumnWidths[column]);
    ui->restoreTreeWidget->setRootIsDecorated(false);
    // setProgress() runs while engine->run() blocks inside on_btnRestore_clicked().
    connect(engine, &VaultRestore::progress, this, &RestoreWizard::setProgress);
    connect(engine, &VaultRestore::vaultReleased, this, &RestoreWizard::restoreStarting);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this, &RestoreWizard::restoreItemClicked);
    // A row chosen with the arrow keys counts as well: without a mouse the
    // wizard could otherwise never get past this page.
    connect(ui->restoreTreeWidget, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { restoreItemClicked(current, 0); });
    // A lock closes the wizard, but not in the middle of a copy: see locked().
    disconnect(LockNotifier::getInstance(), &LockNotifier::locked, this, nullptr);
    // The disconnect just above removes every earlier connection from the lock signal to this
    // wizard, so a lock reaches only locked() and can be deferred during a copy.
    connect(LockNotifier::getInstance(), &LockNotifier::locked, this, &RestoreWizard::locked);
    // Typing in either field is passed on as userAction, as is activity in the message boxes and
    // file dialog opened later.
    connect(ui->ledPassword, &QLineEdit::textEdited, this, &RestoreWizard::userAction);
    connect(ui->ledTargetFolder, &QLineEdit::textEdited, this, &RestoreWizard::userAction);

    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // close() in cancel() or the title bar then also frees the wizard; restoredVault() is a
    // QPointer for the same reason.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("%1 - Restore Wizard").arg(ProductInfo::title()));
    // Fitted after every text is set, including the title.
    fitter->fit();
}

RestoreWizard::~RestoreWizard()
{
    // engine is a child of this dialog and fitter is a unique_ptr, so only ui needs deleting by
    // hand.
    delete ui;
}

int RestoreWizard::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void RestoreWizard::showPage(Page page)
{
    // Each Page value equals its index in stackedWidget.
    ui->stackedWidget->setCurrentIndex(page);
}

void RestoreWizard::addVaultToCombo()
{
    // The prompt at index 0 carries no data.
    ui->cboListVault->addItem(tr("Select the vault to restore"));
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    for (const TAVFileSystemEntry &entry : TAVFileSystem::getInstance()->getVaultList())
        ui->cboListVault->addItem(icon, entry.name, entry.id.toString());
    ui->cboListVault->addItem(icon, tr("Other unlisted vault"));
    // The last entry has no identifier, only this role set to true.
    ui->cboListVault->setItemData(ui->cboListVault->count() - 1, true, kUnlistedRole);
}

void RestoreWizard::cboListVaultChanged(int index)
{
    ui->btnIntroNext->setEnabled(index > 0);
}

// Searches the live tree, not the saved vault list; a null identifier returns nullptr without
// searching.
TAVVault *RestoreWizard::vaultById(const QUuid &id) const
{
    if (id.isNull())
        return nullptr;
    TAVFileSystem *root = TAVFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = qobject_cast<TAVVault *>(root->getItemAt(i));
        if (vault && vault->GetId() == id)
            return vault;
    }
    return nullptr;
}

void RestoreWizard::on_btnIntroNext_clicked()
{
    // A second visit starts from an empty list with Restore disabled.
    ui->restoreTreeWidget->clear();
    ui->btnRestoreSelectedItem->setEnabled(false);
    const int index = ui->cboListVault->currentIndex();
    // By identifier: names may differ in case only, or read like the unlisted entry.
    const QUuid id(ui->cboListVault->itemData(index).toString());
    // The unlisted entry has no identifier, so vaultById() would also return nullptr; the role
    // check keeps that case from being logged as an error.
    TAVVault *vault = ui->cboListVault->itemData(index, kUnlistedRole).toBool() ? nullptr : vaultById(id);
    // A listed vault that is no longer in the tree falls back to unlisted mode, so its backups can
    // only become a new vault.
    if (!vault) {
        if (!ui->cboListVault->itemData(index, kUnlistedRole).toBool())
            LOG_ERROR << "vault not found in filesystem";
        unlisted = true;
        vaultId = QUuid();
        vaultName.clear();
        getListBackup();
    } else {
        unlisted = false;
        vaultId = id;
        vaultName = vault->GetName();
        // Kept for Backup::checkKey() when a backup row is picked.
        vaultKey = vault->getKey();
        getListBackup(id.toString());
    }
    // With no row built, for example when the backup location is empty, the NoBackups page is
    // shown.
    showPage(ui->restoreTreeWidget->topLevelItemCount() == 0 ? NoBackups : ChooseBackup);
}

void RestoreWizard::getListBackup(const QString &id)
{
    // Clock supplies "today", so the age column follows that clock, not the system one.
    const QDate today = Clock::getInstance()->currentDateTime().date();
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    const QFileInfoList folders = subFolders(backupPath + QLatin1Char('/') + id, QDir::Time);
    for (const QFileInfo &folder : folders) {
        const QString path = folder.absoluteFilePath();
        // A backup killed before its header was written is no backup: no
        // password would ever open it.
        if (!QFileInfo(path + QStringLiteral("/vaultinfo.dat")).isFile())
            continue;
        QString name;
        // Any non-zero result marks the row as damaged; on_btnRestoreSelectedItem_clicked() then
        // skips the key check.
        const bool damaged = Backup::getVaultNameFromFile(path, name) != 0;
        if (damaged)
            name = tr("Damaged backup");
        // Ages by calendar date. A folder modified the day before gives 1, "Yesterday"; the same
        // day gives 0, "Today"; five days back gives "5 Days ago". A date after today gives a
        // negative count and also reads "Today".
        const qint64 days = folder.lastModified().date().daysTo(today);
        QString age;
        if (days == 1)
            age = tr("Yesterday");
        else if (days < 2)
            age = tr("Today");
        else
            age = tr("%1 Days ago").arg(days);
        auto *row = new QTreeWidgetItem(ui->restoreTreeWidget);
        row->setText(0, name);
        row->setIcon(0, icon);
        // The absolute backup path, read back as backupFolder when the row is chosen.
        row->setData(0, Qt::UserRole, path);
        row->setData(0, kDamagedRole, damaged);
        row->setToolTip(0, path);
        row->setText(1, age);
        // Sums the whole backup folder on disk, so each row costs a walk of its files.
        row->setText(2, FileUtils::FileSizeToString(quint64(FileUtils::getDirSize(path))));
        row->setText(3, folder.lastModified().toString(QStringLiteral("dd/MM/yyyy HH mm ss AP")));
    }
    // A name longer than the column ("Damaged backup" above all) shows whole.
    ui->restoreTreeWidget->resizeColumnToContents(0);
    // Never narrower than the 90-pixel default, even if every name is short.
    ui->restoreTreeWidget->setColumnWidth(0, std::max(kColumnWidths[0], ui->restoreTreeWidget->columnWidth(0)));
}

// Unlisted mode: only the identifier folders that neither the saved list nor the tree knows are
// shown. For example, with folders A, B and C, A in the list and B in the tree, only C's backups
// are listed.
void RestoreWizard::getListBackup()
{
    QHash<QString, QString> folders;
    for (const QFileInfo &folder : subFolders(backupPath, QDir::Name))
        folders.insert(folder.fileName(), folder.absoluteFilePath());
    for (const TAVFileSystemEntry &entry : TAVFileSystem::getInstance()->getVaultList())
        folders.remove(entry.id.toString());
    // A vault of the tree that the list lacks is no unlisted vault either.
    TAVFileSystem *root = TAVFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i)
        folders.remove(root->getItemAt(i)->GetId().toString());
    QStringList ids = folders.keys();
    // Groups follow identifier order; inside each group the rows come newest first.
    ids.sort();
    for (const QString &id : qAsConst(ids))
        getListBackup(id);
}

void RestoreWizard::restoreItemClicked(QTreeWidgetItem *item, int)
{
    // The currentItemChanged connection passes nullptr after clear(), so a cleared list keeps
    // Restore disabled.
    if (item)
        ui->btnRestoreSelectedItem->setEnabled(true);
}

void RestoreWizard::on_btnRestoreSelectedItem_clicked()
{
    QTreeWidgetItem *row = ui->restoreTreeWidget->currentItem();
    if (!row)
        return;
    backupFolder = row->data(0, Qt::UserRole).toString();
    // Starts as 1, the damaged result, so a damaged row goes straight to the warning without a key
    // check.
    int rc = 1;
    if (!row->data(0, kDamagedRole).toBool()) {
        if (!unlisted) {
            // Listed vault: the backup is checked with the master key and the vault's own key; on
            // success restoreKey is used for the restore.
            rc = Backup::checkKey(backupFolder, MasterKey::key, vaultKey, restoreKey);
        } else {
            // Unlisted backups have no vault record, so the name read from the backup's header
            // becomes the new vault's name.
            vaultName = row->text(0);
            rc = Backup::checkKey(backupFolder, MasterKey::key, restoreKey);
        }
    }
    // A header that can't be read is damage, not a wrong password.
    if (rc == 1) {
        LOG_ERROR << "the backup's header can't be read:" << backupFolder;
        ask(QMessageBox::Warning,
            tr("The backup %1 is damaged: its file %2 can't be read, so it can't be restored. Choose another backup.")
                .arg(QDir::toNativeSeparators(backupFolder),
                     QDir::toNativeSeparators(backupFolder + QStringLiteral("/vaultinfo.dat"))),
            {QCoreApplication::translate("MainWindowClass", "OK")});
        return;
    }
    // 0 means the key opened the backup; any value other than 0 or 1 means it didn't, so the
    // password page is shown.
    if (rc == 0) {
        LOG_DEBUG << "the key is correct";
        showConfirm();
    } else {
        LOG_ERROR << "the key is incorrect";
        showPage(Password);
        ui->ledPassword->setFocus(Qt::OtherFocusReason);
    }
}

void RestoreWizard::on_btnPasswordNext_clicked()
{
    // The typed text is tried as the backup's key. 0 leads on to confirmation; anything else shows
    // WrongPassword, whose button returns to the password page.
    const TAVKey typed(ui->ledPassword->text());
    if (Backup::checkKey(backupFolder, typed, restoreKey) == 0)
        showConfirm();
    else
        showPage(WrongPassword);
}

void RestoreWizard::showConfirm()
{
    // Only a new vault needs a target folder; label_11 is the counterpart shown for a listed
    // vault.
    ui->lblTargetFolder->setVisible(unlisted);
    ui->ledTargetFolder->setVisible(unlisted);
    ui->btnBrowseTarget->setVisible(unlisted);
    ui->label_11->setVisible(!unlisted);
    if (unlisted)
        ui->label_5->setText(tr("<html><head/><body><p>By clicking 'Restore' the backup becomes a new vault in "
                                "the new, empty folder below. No existing vault is changed.</p></body></html>"));
    else
        ui->label_5->setText(tr("<html><head/><body><p>By clicking 'Restore' you will replace all data in the "
                                "selected vault with data from the backup.</p><p>Click 'Back' if any changes are "
                                "needed before proceeding.</p><p><br/></p></body></html>"));
    // The page text has just changed length, so the pages are fitted again before showing it.
    fitter->fit();
    showPage(Confirm);
}

void RestoreWizard::on_btnBrowseTarget_clicked()
{
    TAVFileDialog dialog(this, tr("Choose a new, empty folder for the vault"), QDir::homePath(), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    connect(&dialog, &TAVFileDialog::userAction, this, &RestoreWizard::userAction);
    // Cancelling or selecting nothing leaves the typed folder as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ui->ledTargetFolder->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

int RestoreWizard::ask(QMessageBox::Icon icon, const QString &text, const QStringList &buttons, int defaultIndex)
{
    // NoButton, then one ActionRole button per caption, so the result from Prompter::choose() can
    // be read as an index into buttons.
    TAVMessageBox box(icon, windowTitle(), text, QMessageBox::NoButton, this);
    for (const QString &caption : buttons)
        box.addButton(caption, QMessageBox::ActionRole);
    // Return presses the button holding the focus: the one named here.
    if (defaultIndex >= 0 && defaultIndex < box.buttons().size())
        box.setDefaultButton(qobject_cast<QPushButton *>(box.buttons().at(defaultIndex)));
    connect(&box, &TAVMessageBox::userAction, this, &RestoreWizard::userAction);
    return Prompter::instance()->choose(&box);
}

QString RestoreWizard::newVaultFolder(bool *made)
{
    *made = false;
    // Cleaning first makes "a/b/../c" and "a/c" the same path for the overlap checks below.
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(ui->ledTargetFolder->text().trimmed()));
    const QFileInfo info(folder);
    QString refusal;
    if (folder.isEmpty() || QDir::isRelativePath(folder) || folder == QLatin1String("/")) {
        refusal = tr("Please choose a new, empty folder for the restored vault.");
    } else if (info.isSymLink() || (info.exists() && !info.isDir())) {
        refusal = tr("%1 is not a folder. Please choose a new, empty folder for the restored vault.")
                      .arg(QDir::toNativeSeparators(folder));
    } else if (info.exists() && !QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                                      | QDir::NoDotAndDotDot)) {
        refusal = tr("The folder %1 is not empty. Please choose a new, empty folder for the restored vault.")
                      .arg(QDir::toNativeSeparators(folder));
    } else {
        TAVFileSystem *root = TAVFileSystem::getInstance();
        // Stops at the first vault whose folder overlaps the target; vaults with an empty path are
        // skipped.
        for (int i = 0; i < root->getItemCount() && refusal.isEmpty(); ++i) {
            auto *vault = qobject_cast<TAVVault *>(root->getItemAt(i));
            if (vault && !vault->getFullPhysicalVaultPath().isEmpty()
                && FileUtils::pathsOverlap(folder, vault->getFullPhysicalVaultPath()))
                refusal = tr("The folder %1 belongs to the vault %2. Please choose a new, empty folder for the "
                             "restored vault.")
                              .arg(QDir::toNativeSeparators(folder), vault->GetName());
        }
        if (refusal.isEmpty() && !backupPath.isEmpty() && FileUtils::pathsOverlap(folder, backupPath))
            refusal = tr("The folder %1 lies in the backup location. Please choose another folder.")
                          .arg(QDir::toNativeSeparators(folder));
    }
    // Only after every check passes is a missing folder made, parents included. *made then tells
    // on_btnRestore_clicked() it may remove the folder after a failure.
    if (refusal.isEmpty() && !info.exists()) {
        if (!QDir().mkpath(folder))
            refusal = tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
        else
            *made = true;
    }
    if (!refusal.isEmpty()) {
        // The refusal is told here, so callers only test for an empty result.
        ask(QMessageBox::Information, refusal, {QCoreApplication::translate("MainWindowClass", "OK")});
        return QString();
    }
    return folder;
}

void RestoreWizard::on_btnRestore_clicked()
{
    // doneBytes is reset for this run; setProgress() fills it from totalBytes.
    doneBytes = 0;
    TAVFileSystem *root = TAVFileSystem::getInstance();
    TAVVault *vault = nullptr;
    bool madeFolder = false;
    if (!unlisted) {
        // Looked up again by identifier, because the tree may have changed since the vault was
        // chosen.
        vault = vaultById(vaultId);
        if (!vault) {
            LOG_ERROR << "vault not found in filesystem";
            return;
        }
    } else {
        const QString folder = newVaultFolder(&madeFolder);
        if (folder.isEmpty())
            return;
        QString name = vaultName.trimmed();
        // A name from the backup that is unsafe as a path falls back to the generic one;
        // generateVaultName() then gives it a form not already taken.
        if (!TAVItemNameValidator::isPathSafe(name))
            name = tr("Restored vault");
        vault = new TAVVault(root, root->generateVaultName(name), folder, TAV_AES256, restoreKey);
    }
    vaultPath = vault->getFullPhysicalVaultPath();
    // Measured before the copy; setProgress() scales it by the percentage.
    totalBytes = FileUtils::getDirSize(backupFolder);

    engine->setSyncLock(syncLock);
    // The first run must stage its copy; a direct copy over the vault is allowed only after the
    // user agrees below.
    engine->setAllowDirect(false);
    ui->progressBar->setValue(0);
    showPage(Restoring);
    // From here until the run returns, close, reject and lock are held back.
    copying = true;
    VaultRestore::Result result = engine->run(vault, backupFolder, restoreKey);
    if (result == VaultRestore::NoRoomToStage) {
        copying = false;
        // Default index 1 makes Return choose "No". The risky direct copy needs an explicit "Yes".
        const int answer = ask(QMessageBox::Warning,
                               engine->message() + QStringLiteral("\n\n")
                                   + tr("The backup can be copied straight over the vault's files instead. If that "
                                        "fails part-way, the vault can't be put back as it was. Restore anyway?"),
                               {tr(" Yes "), tr(" No ")}, 1);
        // A lock that arrived during the first run prevents the second, so the deferred close
        // below comes sooner.
        if (answer == 0 && !lockedWhileCopying) {
            copying = true;
            engine->setAllowDirect(true);
            result = engine->run(vault, backupFolder, restoreKey);
        }
    }
    // Cleared before any message box or page change, so the user can close the wizard from the
    // result pages.
    copying = false;

    if (result == VaultRestore::Restored) {
        // Done before the vault is added, so the key file on disk matches the current password.
        rewrapKeyFile(vault);
        if (unlisted) {
            // A second vault of the same identifier would share its backups and sync states.
            bool taken = false;
            for (int i = 0; i < root->getItemCount(); ++i)
                taken = taken || root->getItemAt(i)->GetId() == vault->GetId();
            for (const TAVFileSystemEntry &entry : root->getVaultList())
                taken = taken || entry.id == vault->GetId();
            if (taken || vault->GetId().isNull()) {
                vault->SetId(QUuid::createUuid());
                vault->saveVaultVersion();
            }
            // A folder that already has a ".directory" file keeps its own icon.
            if (!QFileInfo::exists(vaultPath + QStringLiteral("/.directory")))
                PlatformUtils::setVaultDirIcon(vaultPath);
            root->addItem(vault);
        } else {
            // The record takes the key the vault is now under.
            for (const TAVFileSystemEntry &entry : root->getVaultList()) {
                if (entry.id == vaultId) {
                    // Removes the old record by identifier, so addVaultItem() below writes it
                    // again with the key the vault now has.
                    root->removeVaultItem(entry.name);
                    break;
                }
            }
        }
        root->addVaultItem(vault);
        restored = vault;
        // reject() reads this to emit updateRestore() once.
        succeeded = true;
        showPage(Done);
        emit restoreFinished(vault);
    } else {
        const QString text = engine->message();
        if (unlisted) {
            // The new vault object was never added to the tree, so it is freed here.
            delete vault;
            // What this wizard made, and only when nothing is left in it.
            if (madeFolder)
                QDir().rmdir(vaultPath);
        } else {
            // A listed vault was released through restoreStarting() and is loaded again, so
            // listeners are told even on failure.
            emit restoreFinished(vault);
        }
        // These two results leave the vault untouched, so the confirm page lets the user try
        // again. A declined direct copy gets no second message, because the question already
        // showed the engine's text.
        if (result == VaultRestore::SyncRunning || result == VaultRestore::NoRoomToStage) {
            // Nothing changed: the user may try again.
            showPage(Confirm);
            if (result == VaultRestore::SyncRunning)
                ask(QMessageBox::Information, text, {QCoreApplication::translate("MainWindowClass", "OK")});
        } else {
            fail(text);
        }
    }
    // The lock that locked() deferred during the copy takes effect now.
    if (lockedWhileCopying)
        cancel();
}

void RestoreWizard::rewrapKeyFile(TAVVault *vault)
{
    // The key file came back as the backup held it, wrapped under the
    // password of its day: it is wrapped again under the current one, as a
    // password change does, or the folder could not be added again with it.
    TAVKeyChain chain(vault->getKeyFileName());
    TAVKey current;
    // If the stored key decrypts under the current master key to the vault's key, the file is
    // already correct and is left alone.
    if (chain.read() == 0 && chain.getKey(QString(), &current) == 0 && current.decrypt(MasterKey::key) == 0
        && current == vault->getKey())
        return;
    TAVKey wrapped = vault->getKey();
    // Any failure to encrypt or write leaves the vault restored; it only changes which password a
    // later re-adding will ask for.
    if (wrapped.encrypt(MasterKey::key) != 0 || chain.setKey(QString(), wrapped) != 0) {
        LOG_ERROR << "the restored key file could not be written:" << chain.fileName;
        ask(QMessageBox::Warning,
            tr("The vault was restored, but its key file %1 could not be written under your current password: "
               "adding its folder again as an existing vault will ask for the password in use when the backup "
               "was made.")
                .arg(QDir::toNativeSeparators(chain.fileName)),
            {QCoreApplication::translate("MainWindowClass", "OK")});
    }
}

void RestoreWizard::fail(const QString &text)
{
    // Error texts vary in length, so the page is fitted again.
    ui->lblRestoreError->setText(text);
    fitter->fit();
    showPage(Failed);
}

void RestoreWizard::setProgress(int percent)
{
    // The percentage is clamped to 0..100 first. For example, totalBytes 2,000,000 at 25 gives
    // doneBytes 500,000.
    doneBytes = totalBytes * qBound(0, percent, 100) / 100;
    ui->progressBar->setValue(qBound(0, percent, 100));
    // engine->run() blocks the event loop, so events are pumped here. This is also why close,
    // reject and lock must check copying.
    QCoreApplication::processEvents();
}

void RestoreWizard::locked()
{
    // Called from processEvents() in setProgress() while a run is in progress.
    if (copying) {
        // Closed once the copy is done: stopping it half-way would leave a vault in pieces.
        lockedWhileCopying = true;
        return;
    }
    cancel();
}

void RestoreWizard::reject()
{
    // Escape or Cancel during the copy does nothing.
    if (copying) {
        LOG_DEBUG << "restore wizard stays open while the copy runs";
        return;
    }
    // After a success, whichever path leaves first emits updateRestore(), after the dialog is
    // hidden. listWritten keeps a later reject, such as from cancel() or the title bar, from
    // emitting it again.
    if (succeeded && !listWritten) {
        listWritten = true;
        QDialog::reject();
        emit updateRestore();
        return;
    }
    QDialog::reject();
}

void RestoreWizard::closeEvent(QCloseEvent *event)
{
    // The title bar's close button is ignored while copying.
    if (copying) {
        event->ignore();
        return;
    }
    TAVDialog::closeEvent(event);
}

void RestoreWizard::cancel()
{
    // reject() does the one-time list update; close() then closes the window, which frees it
    // through WA_DeleteOnClose.
    reject();
    close();
}

void RestoreWizard::on_btnClose_clicked() { cancel(); }
void RestoreWizard::on_btnFailedClose_clicked() { cancel(); }
void RestoreWizard::on_btnIntroCancel_clicked() { cancel(); }
void RestoreWizard::on_btnSelectVaultCancel_clicked() { cancel(); }
void RestoreWizard::on_btnPasswordCancel_clicked() { cancel(); }
void RestoreWizard::on_btnRestoreCancel_clicked() { cancel(); }
void RestoreWizard::on_btnRestoreErrorCancel_clicked() { cancel(); }
void RestoreWizard::on_cancel_4_clicked() { cancel(); }

void RestoreWizard::on_btnSelectVaultBack_clicked() { showPage(ChooseVault); }
void RestoreWizard::on_btnRestoreErrorBack_clicked() { showPage(ChooseVault); }

void RestoreWizard::on_btnPasswordBack_clicked()
{
    showPage(ChooseBackup);
    // The row must be picked again before Restore is enabled, so its key is checked anew.
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnRestoreBack_clicked()
{
    showPage(ChooseBackup);
    // As on the password page, returning to the list requires a fresh pick before continuing.
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnIncorrectPassword_clicked() { showPage(Password); }
