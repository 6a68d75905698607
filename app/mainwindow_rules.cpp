// Which item actions the selection allows, the context menus of the two file
// panes, the click in the contents views and the vault statistics line.
#include "mainwindow.h"

#include "fileutils.h"
#include "mainwindowform.h"
#include "platformutils.h"
#include "tavassert.h"
#include "tavfilesystemmodel.h"
#include "tavlistview.h"
#include "tavlogging.h"
#include "tavtreeview.h"
#include "tavvault.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>
#include <QTextCodec>

namespace {

// Clipboard formats that canPasteItems looks for; a payload in either is read as UTF-16 text
// holding item paths separated by '|'.
const QString copyFormat = QStringLiteral("application/x-qt-windows-mime;value='Copy'");
const QString cutFormat = QStringLiteral("application/x-qt-windows-mime;value='Cut'");

// The item must not be null, because callers test for null before calling this.
bool isVaultOrRoot(const TAVItem *item)
{
    return item->GetClassID() == TAV_CLASS_VAULT || item->GetClassID() == TAV_CLASS_FILESYSTEM;
}

} // namespace

// An empty selection is refused; otherwise every item must be non-null and allow deletion, so one
// refusing item disables Delete for the whole selection.
bool MainWindow::canDelete(const QList<TAVItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (TAVItem *item : items)
        if (!item || !item->canDelete())
            return false;
    return true;
}

// Same shape as canDelete: any null item, vault or filesystem root in the selection refuses it.
// Copy, cut and move reuse this rule.
bool MainWindow::canDecrypt(const QList<TAVItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (TAVItem *item : items)
        if (!item || isVaultOrRoot(item))
            return false;
    return true;
}

bool MainWindow::canCopyItems()
{
    return canDecrypt(getSelectedItems());
}

bool MainWindow::canCutItems()
{
    return canCopyItems();
}

// Pasting needs four things: a matching cipher, a copy or cut payload, a current item that is a
// container other than the root, and a target outside every copied path.
bool MainWindow::canPasteItems()
{
    // Items copied under one cipher are not pasted into a vault of another.
    if (clipboardCipher != vaultCipher)
        return false;
    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return false;
    // When the clipboard offers both formats, the copy one is used.
    const QString format = data->hasFormat(copyFormat) ? copyFormat
        : data->hasFormat(cutFormat)                   ? cutFormat
                                                       : QString();
    if (format.isEmpty())
        return false;
    TAVItem *current = getCurrentItem();
    if (!current || current->GetClassID() == TAV_CLASS_FILE
        || current->GetClassID() == TAV_CLASS_FILESYSTEM)
        return false;

    const QString target = current->GetFullPath();
    // Without a UTF-16 codec the text is empty, and the loop below sees a single empty path.
    QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    const QString text = codec ? codec->toUnicode(data->data(format)) : QString();
    // Example: a copied path "/V/a/b" refuses the target "/V/a" as its parent, "/V/a/b" as itself
    // and "/V/a/b/c" as its subtree, but allows "/V/x". A path with no slash counts as its own
    // parent.
    for (const QString &path : text.split(QLatin1Char('|'))) {
        // Not into itself, its own subtree or the container it is in.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const QString parentPath = slash < 0 ? path : path.left(slash);
        if (target == path || target.startsWith(path + QLatin1Char('/')) || target == parentPath)
            return false;
    }
    return true;
}

// The menu always lists the same actions; their enabled and visible states were set by
// on_treeView_clicked.
void MainWindow::showContextMenu(const QPoint &pos)
{
    // The inactivity timer keeps running while the menu is open; the lock
    // closes it.
    startTimeOut();
    QMenu menu;
    connect(this, &MainWindow::appLocked, &menu, &QMenu::close);
    menu.addAction(ui->actionCopyItem);
    menu.addAction(ui->actionCutItem);
    menu.addAction(ui->actionPasteItem);
    menu.addAction(ui->actionMoveItem);
    menu.addSeparator();
    menu.addAction(ui->actionOpenInFinder);
    menu.addAction(ui->actionBackupVault);
    menu.addAction(ui->actionAdd_Files);
    menu.addAction(ui->actionAddSyncPeer);
    menu.addAction(ui->actionDecrypt_File);
    menu.addSeparator();
    menu.addAction(ui->actionNew_Folder);
    menu.addSeparator();
    menu.addAction(ui->actionRenameItem);
    menu.addSeparator();
    menu.addAction(ui->actionDeleteItem);
    menu.addAction(ui->actionRemove_Folder);
    menu.addAction(ui->actionRemove_Vault);
    // A vault is disconnected, never deleted, from here: its Delete goes
    // until the next view refresh.
    const QList<TAVItem *> selected = getSelectedItems();
    // Only the first selected item decides this: Delete is hidden when that item has no parent
    // path.
    if (!selected.isEmpty())
        ui->actionDeleteItem->setVisible(!selected.first()->GetParentPath().isEmpty());
    menu.addAction(ui->actionVaultProperty);
    // Stacked page 0 is the tree view and any other page is the list view, so pos is mapped from
    // the view that raised the menu.
    QWidget *view = ui->tavViewStackedWidget->currentIndex() == 0
        ? static_cast<QWidget *>(ui->treeView)
        : static_cast<QWidget *>(ui->listView);
    menu.exec(view->mapToGlobal(pos));
    startTimeOut();
}

// Menu for the local files pane, which offers only rename and delete.
void MainWindow::localShowContextMenu(const QPoint &pos)
{
    startTimeOut();
    QMenu menu;
    connect(this, &MainWindow::appLocked, &menu, &QMenu::close);
    menu.addAction(ui->actionLocalRenameItem);
    menu.addAction(ui->actionLocalDeleteItem);
    menu.exec(ui->fsTreeView->mapToGlobal(pos));
    startTimeOut();
}

// Sends selection changes into the click handler. That handler ignores the index and reads the
// selection from the views again.
void MainWindow::tavSelectionChanged()
{
    on_treeView_clicked(ui->treeView->selectionModel()
                            ? ui->treeView->selectionModel()->currentIndex()
                            : QModelIndex());
}

void MainWindow::on_listView_clicked(const QModelIndex &index)
{
    on_treeView_clicked(index);
}

// Every item action is switched off first and then enabled again from the current selection, so no
// state is left over from an earlier selection. The local pane's selection is cleared, leaving a
// selection in only one pane.
void MainWindow::on_treeView_clicked(const QModelIndex &)
{
    stopTimeOut();
    for (QAction *action : {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder,
                            ui->actionRenameItem, ui->actionDeleteItem, ui->actionCopyItem,
                            ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        action->setEnabled(false);
    ui->actionCopyItem->setEnabled(canCopyItems());
    ui->actionCutItem->setEnabled(canCutItems());
    ui->actionPasteItem->setEnabled(canPasteItems());
    // Move follows Cut, which follows Copy.
    ui->actionMoveItem->setEnabled(ui->actionCutItem->isEnabled());
    if (ui->fsTreeView->selectionModel())
        ui->fsTreeView->selectionModel()->clearSelection();

    const QList<TAVItem *> selected = ui->tavViewStackedWidget->currentIndex() == 0
        ? ui->treeView->getSelectedTAVItems()
        : ui->listView->getSelectedTAVItems();
    // A null model root counts as the filesystem root.
    TAVItemContainer *shown = tavModel->rootItem();
    const bool shownIsRoot = !shown || shown->GetClassID() == TAV_CLASS_FILESYSTEM;

    // With nothing selected, the actions follow the container being shown. Properties and the
    // status line appear only when files can be added to it.
    if (selected.isEmpty()) {
        const bool files = shown && shown->canAddFile();
        const bool folders = shown && shown->canAddFolder();
        ui->actionNew_Folder->setEnabled(folders);
        ui->actionAdd_Files->setEnabled(files);
        ui->actionVaultProperty->setEnabled(files);
        ui->actionBackupVault->setEnabled(folders);
        ui->actionBackupAllVault->setEnabled(folders);
        ui->actionOpenInFinder->setVisible(false);
        ui->lblStatusText->setVisible(files);
        ui->lblStatusIcon->setVisible(files);
    } else if (selected.size() > 1) {
        // In the contents model, Decrypt depends only on whether the shown container is the root.
        // Otherwise the per-item rule of canDecrypt applies.
        const bool contents = ui->treeView->model()
            && ui->treeView->model()->objectName() == QLatin1String("TAVFileSystemModel");
        ui->actionDecrypt_File->setEnabled(contents ? !shownIsRoot : canDecrypt(selected));
        ui->actionDeleteItem->setEnabled(canDelete(selected));
        for (QAction *action : {ui->actionNew_Folder, ui->actionAdd_Files, ui->actionVaultProperty,
                                ui->actionBackupVault, ui->actionBackupAllVault})
            action->setEnabled(false);
        ui->actionOpenInFinder->setVisible(false);
    } else {
        TAVItem *item = selected.first();
        const int kind = item->GetClassID();
        const bool isVault = kind == TAV_CLASS_VAULT;
        ui->actionDecrypt_File->setEnabled(!isVault
                                           && (kind == TAV_CLASS_FILE || kind == TAV_CLASS_FOLDER));
        ui->actionRemove_Folder->setEnabled(!isVault && kind == TAV_CLASS_FOLDER);
        ui->actionDeleteItem->setEnabled(item->canDelete());
        removeAction(ui->actionLocalRenameItem);
        removeAction(ui->actionLocalDeleteItem);
        ui->actionNew_Folder->setEnabled(item->canAddFolder());
        ui->actionAdd_Files->setEnabled(item->canAddFile());
        ui->actionVaultProperty->setEnabled(isVault);
        if (!shownIsRoot) {
            ui->actionNew_Folder->setEnabled(shown->canAddFolder());
            ui->actionAdd_Files->setEnabled(shown->canAddFile());
            ui->actionVaultProperty->setEnabled(isVault || shown->canAddFile());
        }
        ui->actionBackupVault->setEnabled(true);
        ui->actionBackupAllVault->setEnabled(true);
        // A vault offers Remove Vault instead of Delete, can be renamed only when loaded, and
        // refreshes the statistics line.
        if (isVault) {
            auto *vault = static_cast<TAVVault *>(item);
            ui->actionRemove_Vault->setEnabled(item->canDelete());
            ui->actionRenameItem->setEnabled(vault->isLoaded());
            ui->actionOpenInFinder->setVisible(true);
            ui->actionOpenInFinder->setEnabled(vault->hasFUSEAvailable());
            updateVaultStats(item);
            ui->actionDeleteItem->setVisible(false);
        } else {
            ui->actionRenameItem->setEnabled(kind != TAV_CLASS_FILESYSTEM);
            ui->actionOpenInFinder->setVisible(false);
            ui->actionVaultProperty->setEnabled(false);
        }
    }
    activeModel = tavModel;
    startTimeOut();
}

// Resolves the vault that holds item. A failed lookup is logged and leaves the labels as they
// were.
void MainWindow::updateVaultStats(TAVItem *item)
{
    if (!item)
        __tavassert("mainwindow", __LINE__, "updateVaultStats", "container");
    TAVItem *found = nullptr;
    if (item->getVault(&found) != 0) {
        LOG_ERROR << "getVault failed";
        return;
    }
    auto *vault = static_cast<TAVVault *>(found);
    // Central stacked page 0 hides the line, as does an unloaded vault.
    if (!vault->isLoaded() || ui->centralStackedWidget->currentIndex() == 0) {
        ui->lblStatusText->hide();
        ui->lblStatusIcon->hide();
        return;
    }

    QString text = vault->GetDisplayName()
        + tr(", Vault Protection: %1").arg(TAVCipherProps(vault->getCipher()).toString())
        + QLatin1Char('\n');
    const QString folder = vault->getFullPhysicalVaultPath();
    const quint64 used = vault->GetCurrentSize();
    // A totalDiskSpace function set on the window takes the place of the platform query.
    const quint64 total = totalDiskSpace ? totalDiskSpace(folder) : PlatformUtils::getTotalDisk(folder);
    // A total of zero drops the Size part, and the share then shows as "0.00% used".
    if (total != 0)
        text += tr("Size") + QStringLiteral(": ") + FileUtils::FileSizeToString(used)
            + QStringLiteral(" / ") + FileUtils::FileSizeToString(total);
    double share = 0;
    int precision = 2;
    // Worked example: 5,000,000 bytes used of 10,000,000,000 gives a ratio of 0.0005. That is at
    // most 0.001, so three decimals are used and the text reads "0.050% used".
    if (total != 0 && used != 0) {
        // Single precision, as the figure has always been computed.
        const double ratio = double(float(used) / float(total));
        share = ratio * 100;
        precision = ratio <= 0.001 ? 3 : 2;
    }
    text += tr(" (%1% used)").arg(share, 0, 'f', precision);
    const int items = vault->getVaultItemCount();
    // Exactly one item takes the singular wording; zero and larger counts use the plural.
    text += items == 1 ? tr(" (1 item)") : tr(" (%1 items)").arg(items);
    ui->lblStatusText->setText(text);
    ui->lblStatusText->show();
    ui->lblStatusIcon->show();
}
