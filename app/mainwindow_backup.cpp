// Backing up a vault and restoring one from its backups.
#include "mainwindow.h"

#include "restorejournal.h"

#include "restorewizard.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilesystemtreemodel.h"
#include "tavsearchindex.h"
#include "tavlogging.h"
#include "tavsync.h"
#include "tavvault.h"
#include "vaultbackup.h"
#include "mainwindowform.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QSet>
#include <QStackedWidget>

namespace {

// lupdate does not see texts passed through here: write
// Ui_MainWindowClass::tr("...") instead.
[[maybe_unused]] QString trMain(const char *text)
{
    // Looks the text up at run time in the MainWindowClass context; a text with no entry there
    // comes back unchanged.
    return QCoreApplication::translate("MainWindowClass", text);
}

// Gives nullptr when the item is null, when getVault reports a non-zero result, or when what it
// found is not a TAVVault.
TAVVault *vaultOf(TAVItem *item)
{
    TAVItem *vault = nullptr;
    if (!item || item->getVault(&vault) != 0)
        return nullptr;
    return qobject_cast<TAVVault *>(vault);
}

} // namespace

// With no single parent item, the vault comes from the selection. Every path that returns nullptr
// also fills the refusal. Example: three items all in vault A make the set {A}, so A is returned.
// An item whose vault can't be found adds nullptr, so the set has two entries and the backup is
// refused.
TAVVault *MainWindow::backupTarget(QString *refusal)
{
    TAVItem *item = getParentItem();
    if (!item) {
        // Several items selected: they say which vault when they all lie in one.
        QSet<TAVVault *> vaults;
        for (TAVItem *selected : getSelectedItems())
            vaults.insert(vaultOf(selected));
        if (vaults.size() == 1 && *vaults.begin())
            return *vaults.begin();
        *refusal = tr("The selected items lie in more than one vault. Please select the one vault to back up.");
        return nullptr;
    }
    TAVVault *vault = vaultOf(item);
    if (!vault) {
        LOG_ERROR << "getVault failed";
        *refusal = tr("Please select the vault to back up.");
    }
    return vault;
}

// The time-out stays stopped through the whole modal backup, including its closing message.
void MainWindow::on_actionBackupVault_triggered()
{
    stopTimeOut();
    runBackup();
    startTimeOut();
}

void MainWindow::on_actionBackupAllVault_triggered()
{
    // on_actionBackupVault_triggered stops the time-out again at once. This action backs up only
    // the vault backupTarget picks.
    startTimeOut();
    LOG_DEBUG << "Starting backup....";
    on_actionBackupVault_triggered();
}

void MainWindow::runBackup()
{
    QString refusal;
    TAVVault *vault = backupTarget(&refusal);
    if (!vault) {
        if (!refusal.isEmpty())
            showMessage(QMessageBox::Information, windowTitle(), refusal, {Ui_MainWindowClass::tr("OK")});
        return;
    }

    VaultBackup engine;
    engine.setBackupPath(backupPath);
    engine.setRetention(retentionBackup, numberOfBackups);
    engine.setSyncLock(&sync_running);
    // The engine and the dialog live on the stack, so progress reports can only come while run()
    // below is executing.
    connect(&engine, &VaultBackup::progress, this, &MainWindow::backupVaultProgress);

    QProgressDialog dialog(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint
                                     | Qt::CustomizeWindowHint);
    dialog.setFixedSize(400, 110);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(windowTitle());
    dialog.setLabelText(tr("Backing up..."));
    // The copy always runs to its end: a Cancel button would promise otherwise.
    dialog.setCancelButton(nullptr);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setMaximum(100);
    // Shown with the first report: a backup refused before it copies shows only its message.
    backupProgress = &dialog;

    // Blocks until the backup ends. Progress reaches the dialog through backupVaultProgress, which
    // pumps events itself.
    const VaultBackup::Result result = engine.run(VaultBackup::sourceOf(vault));
    backupProgress = nullptr;
    if (dialog.isVisible()) {
        dialog.setValue(100);
        dialog.close();
    }
    // Its timer, started with the minimum duration, would otherwise show it
    // empty over the message below (a refusal that copied nothing).
    dialog.reset();
    // Done is reported as information and every other result as a warning, with the engine's own
    // text in both cases.
    showMessage(result == VaultBackup::Done ? QMessageBox::Information : QMessageBox::Warning, windowTitle(),
                engine.message(), {Ui_MainWindowClass::tr("OK")});
}

// The engine reports percentages, 0 to 100, never past it and never divided by an empty total.
void MainWindow::backupVaultProgress(qlonglong percent)
{
    // Reports that come outside runBackup have no dialog and are dropped.
    if (!backupProgress)
        return;
    if (!backupProgress->isVisible())
        backupProgress->show();
    // Clamps the value, so 130 shows as 100 and -5 as 0.
    backupProgress->setValue(int(qBound<qlonglong>(0, percent, 100)));
    // run() holds the event loop, so the dialog repaints only when events are pumped here.
    QCoreApplication::processEvents();
}

void MainWindow::on_actionRestore_Vault_triggered()
{
    stopTimeOut();
    // Only real subdirectories count. Plain files and symlinks are ignored, and a missing backup
    // folder lists nothing and takes this branch.
    if (QDir(backupPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks).isEmpty()) {
        showMessage(QMessageBox::Information, windowTitle(), tr("You don't have any backup file in backup location"),
                    {Ui_MainWindowClass::tr("OK")});
        startTimeOut();
        return;
    }
    auto *wizard = new RestoreWizard(this);
    wizard->setBackupPath(backupPath);
    wizard->setSyncLock(&sync_running);
    wizard->addVaultToCombo();
    connect(wizard, &RestoreWizard::updateRestore, this, &MainWindow::updateRestore);
    connect(wizard, &RestoreWizard::restoreStarting, this, &MainWindow::restoreStarting);
    connect(wizard, &RestoreWizard::restoreFinished, this, &MainWindow::restoreFinished);
    // Any action the user takes in the wizard restarts the time-out.
    connect(wizard, &RestoreWizard::userAction, this, &MainWindow::startTimeOut);
    // Set only while exec() runs, so other code can see whether a restore wizard is open.
    restoreWizard = wizard;
    startTimeOut();
    wizard->exec(); // deletes itself when closed
    restoreWizard = nullptr;
    LOG_DEBUG << "Finished restore wizard";
    // A lock that came during the copy left the vaults to the restore.
    if (isScreenLocked())
        unloadVaultsWhileLocked();
    startTimeOut();
}

void MainWindow::updateRestore()
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    const QString listFile = settingsDir + QStringLiteral("/filesystem.dat");
    // A failed save is reported, but the view is refreshed anyway from the list held in memory.
    if (root->saveToFile(listFile, key) != 0)
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The list of vaults could not be saved to %1.").arg(QDir::toNativeSeparators(listFile)),
                    {Ui_MainWindowClass::tr("OK")});
    updateView(root);
}

void MainWindow::restoreStarting(TAVVault *)
{
    // The vault's items are detached now and deleted when it loads again.
    TAVFileSystem *root = TAVFileSystem::getInstance();
    // The view is refreshed and the search index and tree model are reset, so none of them keeps
    // pointing at the vault's detached items.
    updateView(root);
    TAVSearchIndex::getInstance()->clear();
    TAVFileSystemTreeModel::getInstance()->setRootItem(root);
}

void MainWindow::restoreFinished(TAVVault *vault)
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    if (vault)
        connect(vault, &TAVVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
    TAVFileSystemTreeModel::getInstance()->setRootItem(root);
    TAVSearchIndex::getInstance()->clear();
    // The index was cleared when the restore started and is rebuilt here from the whole tree, not
    // only from this vault.
    buildSearchIndex(root);
    updateView(root);
    // The status bar told the vault's size and count before the restore.
    if (vault && vault->isLoaded())
        updateVaultStats(vault);
}

void MainWindow::restoreRecovered(const QString &vaultFolder, int outcome, const QString &journal)
{
    // The folder path is the fallback name. It is replaced by the display name of any vault whose
    // cleaned path equals the folder text exactly, and the last such vault wins.
    QString name = QDir::toNativeSeparators(vaultFolder);
    TAVFileSystem *root = TAVFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = qobject_cast<TAVVault *>(root->getItemAt(i));
        if (vault && QDir::cleanPath(vault->getFullPhysicalVaultPath()) == vaultFolder)
            name = vault->GetDisplayName();
    }
    QString text;
    switch (outcome) {
    case RestoreJournal::Finished:
        text = tr("A restore of the vault %1 was interrupted after all its files were in place; it has now been "
                  "completed.")
                   .arg(name);
        break;
    case RestoreJournal::RolledBack:
        text = tr("A restore of the vault %1 was interrupted; the vault has been put back as it was before the "
                  "restore.")
                   .arg(name);
        break;
    case RestoreJournal::Stuck:
        text = tr("A restore of the vault %1 was interrupted and could not be undone completely. Its replaced files "
                  "are kept beside the vault's folder; the journal %2 is kept for the next try.")
                   .arg(name, QDir::toNativeSeparators(journal));
        break;
    case RestoreJournal::Refused:
        text = tr("The restore journal %1 beside the vault %2 can't be read or was not written for this vault. "
                  "Nothing was changed and the file was left as it is.")
                   .arg(QDir::toNativeSeparators(journal), name);
        break;
    default:
        // Any other outcome shows no message.
        return;
    }
    // Finished and RolledBack left the vault whole, so they are information; Stuck and Refused are
    // warnings.
    showMessage(outcome == RestoreJournal::RolledBack || outcome == RestoreJournal::Finished ? QMessageBox::Information
                                                                                            : QMessageBox::Warning,
                windowTitle(), text, {Ui_MainWindowClass::tr("OK")});
}

void MainWindow::unloadVaultsWhileLocked()
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = qobject_cast<TAVVault *>(root->getItemAt(i));
        // Only loaded vaults are unloaded; the view is refreshed once after the loop.
        if (vault && vault->isLoaded())
            vault->unload();
    }
    updateView(root);
}
