// Showing a container, keeping the action states, the folder tree and the
// name index in step, saving what changed, navigation and view modes.
#include "mainwindow.h"

#include "tavexception.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilesystemtreemodel.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>

namespace {

// lupdate does not see texts passed through here: write
// Ui_MainWindowClass::tr("...") instead.
[[maybe_unused]] QString trMain(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// Gives the vault that holds item, or null when item is null, when getVault reports a nonzero
// result, or when what it returns is not a TAVVault.
TAVVault *vaultOf(TAVItem *item)
{
    TAVItem *vault = nullptr;
    if (!item || item->getVault(&vault) != 0)
        return nullptr;
    return qobject_cast<TAVVault *>(vault);
}

} // namespace

// Shows container in the content views and sets every action from what is now shown and selected.
// The root is read back from tavModel rather than taken from the argument, and a null root falls
// back to the file system singleton, so the checks below always have an object to ask.
void MainWindow::updateView(TAVItemContainer *container)
{
    // Comes first so the views use tavModel and not the search results. showFileSystemView itself
    // calls updateView, but that nested call finds the model already swapped and returns from
    // showFileSystemView at once, so the recursion goes only one level deep.
    showFileSystemView();
    tavModel->setRootItem(container);
    TAVItemContainer *shown = tavModel->rootItem();
    if (!shown)
        shown = TAVFileSystem::getInstance();

    ui->actionDecrypt_File->setEnabled(false);
    ui->actionAdd_Files->setEnabled(shown->canAddFile());
    // Cleared here and set again below from the selection, once that has been read.
    ui->actionRemove_Vault->setEnabled(false);
    ui->actionNew_Folder->setEnabled(shown->canAddFolder());
    ui->actionVaultProperty->setEnabled(shown->canAddFolder());
    ui->actionRemove_Folder->setEnabled(false);
    for (QAction *action : {ui->actionNew_Vault, ui->actionOptions, ui->actionAdd_Existing_Vault,
                            ui->actionChange_Password, ui->actionSelectAll, ui->actionLock})
        action->setEnabled(unlocked);
    ui->actionBackupVault->setVisible(unlocked);
    ui->actionBackupAllVault->setVisible(unlocked);
    ui->actionRestore_Vault->setVisible(unlocked);
    ui->actionBackupAllVault->setEnabled(shown->canAddFolder());

    // Which view the selection comes from depends on focus and on the current page; see
    // getSelectedItems.
    const QList<TAVItem *> selected = getSelectedItems();
    // Rename needs exactly one item, and the file system root itself can never be renamed.
    ui->actionRenameItem->setEnabled(selected.size() == 1
                                     && selected.first()->GetClassID() != TAV_CLASS_FILESYSTEM);
    ui->actionDeleteItem->setEnabled(!selected.isEmpty() && canDelete(selected));
    ui->actionDeleteItem->setVisible(unlocked);
    ui->actionRemove_Vault->setEnabled(selected.size() == 1
                                       && selected.first()->GetClassID() == TAV_CLASS_VAULT);
    ui->actionCopyItem->setEnabled(canCopyItems());
    ui->actionCutItem->setEnabled(canCutItems());
    ui->actionPasteItem->setEnabled(canPasteItems());
    ui->actionMoveHome->setEnabled(shown->GetClassID() != TAV_CLASS_FILESYSTEM);
    // Move copies Cut's state, so it must stay after the line that sets Cut.
    ui->actionMoveItem->setEnabled(ui->actionCutItem->isEnabled());
    // historyIndex runs from 0 to history.size(). With history [A, B] and index 2, Back is on and
    // Forward is off; after one Back the index is 1 and both are on.
    ui->actionMoveBack->setEnabled(historyIndex > 0);
    ui->actionMoveForward->setEnabled(historyIndex < history.size());

    updateSyncActions();
    // The top list of vaults has no stats; only a vault or a folder is passed on.
    if (shown->GetClassID() != TAV_CLASS_FILESYSTEM)
        updateVaultStats(shown);
    // Applies Details again on each change of folder. On the list of vaults
    // on_actionDetails_triggered falls back to icons, so entering a vault is what brings the
    // detail table back.
    if (ui->actionDetails->isChecked())
        on_actionDetails_triggered();
    // Takes focus from dirView, which getSelectedItems, getCurrentItem and getParentItem check
    // before anything else.
    ui->treeView->setFocus(Qt::OtherFocusReason);
}

// Logs the text and then shows it as a warning with a single OK button.
void MainWindow::warnSaveFailed(const QString &text)
{
    LOG_ERROR << text;
    showMessage(QMessageBox::Warning, windowTitle(), text, {Ui_MainWindowClass::tr("OK")});
}

// Saves what changed and rebuilds the folder tree and the name index. A change to the file system
// root saves the vault list and every loaded vault; any other change saves only the vault that
// holds it.
void MainWindow::onFileSystemChanged(TAVItemContainer *changed)
{
    TAVFileSystem *root = TAVFileSystem::getInstance();
    if (changed && changed->GetClassID() == TAV_CLASS_FILESYSTEM) {
        const QString listFile = settingsDir + QStringLiteral("/filesystem.dat");
        // A change that is not on the drive must not pass unnoticed: the user
        // is told once for the list and once per vault whose index stayed old.
        if (root->saveToFile(listFile, key) != 0)
            warnSaveFailed(tr("The list of vaults could not be saved to %1.")
                               .arg(QDir::toNativeSeparators(listFile)));
        // Items that are not vaults give null from qobject_cast and are skipped.
        for (int i = 0; i < root->getItemCount(); ++i) {
            auto *vault = qobject_cast<TAVVault *>(root->getItemAt(i));
            // Thanks to short-circuiting, save runs only for a vault that is loaded and whose
            // folder still exists. A vault whose folder is gone is skipped without any warning.
            if (vault && vault->isLoaded() && QDir(vault->getFullPhysicalVaultPath()).exists()
                && vault->save() != 0)
                warnSaveFailed(tr("The index of the vault %1 could not be saved.")
                                   .arg(vault->GetDisplayName()));
        }
        // Puts the views back to the icon look and clears the status line, while keeping Details
        // or List chosen.
        ChangeDefaultView();
        TAVFileSystemTreeModel::getInstance()->setRootItem(root);
        // Clearing first means the rebuild cannot leave entries for items that were removed.
        TAVSearchIndex::getInstance()->clear();
        if (unlocked)
            buildSearchIndex(root);
        else
            indexVaultsOnly(); // a job that ran on past a lock
        return;
    }

    // In Thumbnail mode the list view is held in ListMode while the tree model is reset. The flag
    // makes sure IconMode is put back only when it was switched here.
    bool listModeForRefresh = false;
    if (ui->actionThumbnail->isChecked() && ui->listView->viewMode() == QListView::IconMode) {
        ui->listView->setViewMode(QListView::ListMode);
        listModeForRefresh = true;
    }
    // Null when changed is null or lies outside any vault; in that case nothing is saved.
    TAVVault *vault = vaultOf(changed);
    if (vault && vault->isLoaded() && QDir(vault->getFullPhysicalVaultPath()).exists()
        && vault->save() != 0)
        warnSaveFailed(tr("The index of the vault %1 could not be saved.")
                           .arg(vault->GetDisplayName()));
    TAVFileSystemTreeModel::getInstance()->setRootItem(root);
    if (listModeForRefresh)
        ui->listView->setViewMode(QListView::IconMode);
    TAVSearchIndex::getInstance()->clear();
    if (unlocked)
        buildSearchIndex(root);
    else
        indexVaultsOnly(); // a job that ran on past a lock
}

// Finds the dirView node whose full path matches the shown container, then expands it, scrolls to
// it and makes it current. Top-level rows are searched in order and the first match wins. When
// nothing is shown, the file system's own path is searched for.
void MainWindow::syncDirView()
{
    QAbstractItemModel *model = ui->dirView->model();
    if (!model)
        return;
    TAVItemContainer *shown = tavModel->rootItem();
    const QString path = shown ? shown->GetFullPath() : TAVFileSystem::getInstance()->GetFullPath();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex found = findDirViewItem(model->index(row, 0), path);
        if (found.isValid()) {
            ui->dirView->expand(found);
            ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
            ui->dirView->setCurrentIndex(found);
            return;
        }
    }
}

// Depth-first search by full path. Files never match and never get descended into. Each call walks
// as many child rows as the item's getContainerItemCount, and an invalid child index is turned
// away at the top of the next call.
QModelIndex MainWindow::findDirViewItem(const QModelIndex &index, const QString &path) const
{
    if (!index.isValid())
        return QModelIndex();
    TAVItem *item = TAVFileSystemTreeModel::getInstance()->itemFromIndex(index);
    if (!item || item->GetClassID() == TAV_CLASS_FILE)
        return QModelIndex();
    if (item->GetFullPath() == path)
        return index;
    auto *container = qobject_cast<TAVItemContainer *>(item);
    if (!container)
        return QModelIndex();
    const QAbstractItemModel *model = index.model();
    for (int row = 0; row < container->getContainerItemCount(); ++row) {
        const QModelIndex found = findDirViewItem(model->index(row, 0, index), path);
        // A hit also has to map back to an item in the tree model before it is returned.
        if (found.isValid() && TAVFileSystemTreeModel::getInstance()->itemFromIndex(found))
            return found;
    }
    return QModelIndex();
}

// Goes on only when central page 0 is showing, the app is locked and no job is busy. In any other
// case the put-off unload waits for a later call.
void MainWindow::onCrytoWorkerCompleted()
{
    // Only after a lock that came during the job: the unload it put off.
    if (ui->centralStackedWidget->currentIndex() != 0 || unlocked || busy)
        return;
    TAVFileSystem *root = TAVFileSystem::getInstance();
    unloadVaults();
    // The next unlock reads the vault list again.
    root->removeAll();
    // Shows the now empty list while locked, so updateView turns off the actions that need
    // unlocking.
    updateView(root);
    indexVaultsOnly();
}

namespace {

// Adds item and everything below it to the name index, parents before children. Every item except
// the file system root is added. Files end the descent, and so does anything that is not a
// container.
void indexTree(TAVItem *item)
{
    if (!item)
        return;
    if (item->GetClassID() != TAV_CLASS_FILESYSTEM)
        TAVSearchIndex::getInstance()->addItem(item);
    if (item->GetClassID() == TAV_CLASS_FILE)
        return;
    auto *container = qobject_cast<TAVItemContainer *>(item);
    if (!container)
        return;
    for (int i = 0; i < container->getItemCount(); ++i)
        indexTree(container->getItemAt(i));
}

} // namespace

void MainWindow::buildSearchIndex(TAVItem *item) const
{
    indexTree(item);
    // Runs once after all the adds, not once per item.
    TAVSearchIndex::getInstance()->squeeze();
}

// Order of precedence: a focused dirView first, then the list view when page 1 (Thumbnail or List)
// is showing, and otherwise the detail tree.
QList<TAVItem *> MainWindow::getSelectedItems()
{
    if (ui->dirView->hasFocus())
        return ui->dirView->getSelectedTAVItems();
    if (ui->tavViewStackedWidget->currentIndex() != 0)
        return ui->listView->getSelectedTAVItems();
    return ui->treeView->getSelectedTAVItems();
}

TAVItem *MainWindow::getCurrentItem()
{
    TAVItem *shown = tavModel->rootItem();
    if (ui->dirView->hasFocus())
        return shown;
    const QList<TAVItem *> selected = getSelectedItems();
    // With no selection or with several items selected, this falls back to the shown root, which
    // may itself be null.
    return selected.size() == 1 ? selected.first() : shown;
}

// Picks the container that new items go into. With nothing selected it is the shown root; several
// selected give null; a file gives its parent; a single folder or vault gives itself.
TAVItem *MainWindow::getParentItem()
{
    TAVItem *shown = tavModel->rootItem();
    if (ui->dirView->hasFocus())
        return shown;
    const QList<TAVItem *> selected = getSelectedItems();
    if (selected.isEmpty())
        return shown;
    if (selected.size() > 1)
        return nullptr;
    TAVItem *item = selected.first();
    return item->GetClassID() == TAV_CLASS_FILE ? item->GetParent() : item;
}

bool MainWindow::canMoveHome()
{
    TAVItemContainer *shown = tavModel->rootItem();
    return shown && shown->GetClassID() != TAV_CLASS_FILESYSTEM;
}

// Points both content views back at tavModel, for example after a search has replaced it. It
// returns early when a view has no model or already shows the model named TAVFileSystemModel.
void MainWindow::showFileSystemView()
{
    QAbstractItemModel *model = ui->treeView->model();
    if (!model || model->objectName() == QLatin1String("TAVFileSystemModel"))
        return;
    ui->treeView->setModel(tavModel);
    ui->listView->setModel(tavModel);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView)}) {
        // Drag and drop come back on here, because the search results turn them off.
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
    }
    // setModel gives each view a new selection model, so the views must be connected again after
    // it. UniqueConnection keeps repeated switches from adding duplicate slot calls.
    connect(ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::tavSelectionChanged, Qt::UniqueConnection);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::tavSelectionChanged, Qt::UniqueConnection);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView)})
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MainWindow::updateSyncActions, Qt::UniqueConnection);
    updateView(tavModel->rootItem());
}

void MainWindow::on_actionThumbnail_triggered()
{
    stopTimeOut();
    ui->actionThumbnail->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionList->setChecked(false);
    tavModel->setNameWrapped(true);
    // On leaving the tree page, the tree's current index moves to the list view. Both views share
    // tavModel, so the index is valid there too. The shown root itself is not carried over.
    if (ui->tavViewStackedWidget->currentIndex() == 0) {
        ui->tavViewStackedWidget->setCurrentIndex(1);
        const QModelIndex current = ui->treeView->currentIndex();
        if (current.isValid() && tavModel->itemFromIndex(current) != tavModel->rootItem())
            ui->listView->setCurrentIndex(current);
    }
    ui->listView->setSpacing(10);
    ui->listView->setResizeMode(QListView::Adjust);
    ui->listView->setMovement(QListView::Free);
    // Icon look: 48-pixel icons, spacing of 10, free placement and rows that adjust to width.
    ui->listView->setIconSize(QSize(48, 48));
    ui->listView->setViewMode(QListView::IconMode);
    startTimeOut();
}

void MainWindow::on_actionDetails_triggered()
{
    stopTimeOut();
    ui->actionDetails->setChecked(true);
    ui->actionList->setChecked(false);
    ui->actionThumbnail->setChecked(false);
    tavModel->setNameWrapped(false);
    TAVItemContainer *shown = tavModel->rootItem();
    // A null root or an empty full path means the list of vaults is showing.
    if (!shown || shown->GetFullPath().isEmpty()) {
        // The list of vaults is always shown as icons; Details stays chosen
        // for the levels below.
        on_actionThumbnail_triggered();
        ui->actionDetails->setChecked(true);
        ui->actionList->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    } else if (ui->tavViewStackedWidget->currentIndex() == 1) {
        ui->tavViewStackedWidget->setCurrentIndex(0);
        const QModelIndex current = ui->listView->currentIndex();
        if (current.isValid() && tavModel->itemFromIndex(current) != shown)
            ui->treeView->setCurrentIndex(current);
    }
    startTimeOut();
}

void MainWindow::on_actionList_triggered()
{
    stopTimeOut();
    ui->actionList->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionThumbnail->setChecked(false);
    tavModel->setNameWrapped(false);
    TAVItemContainer *shown = tavModel->rootItem();
    // Same fallback as Details, except that List stays the checked choice.
    if (!shown || shown->GetFullPath().isEmpty()) {
        on_actionThumbnail_triggered();
        ui->actionDetails->setChecked(false);
        ui->actionList->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        startTimeOut();
        return;
    }
    if (ui->tavViewStackedWidget->currentIndex() == 0) {
        ui->tavViewStackedWidget->setCurrentIndex(1);
        const QModelIndex current = ui->treeView->currentIndex();
        if (current.isValid() && tavModel->itemFromIndex(current) != shown)
            ui->listView->setCurrentIndex(current);
    }
    // Compact list look: 16-pixel icons, no spacing, a fixed layout and snapped movement.
    ui->listView->setSpacing(0);
    ui->listView->setResizeMode(QListView::Fixed);
    ui->listView->setMovement(QListView::Snap);
    ui->listView->setIconSize(QSize(16, 16));
    ui->listView->setViewMode(QListView::ListMode);
    startTimeOut();
}

// Shows the icon look while keeping the user's checked mode. Both flags are read before
// on_actionThumbnail_triggered, because it unchecks them.
void MainWindow::ChangeDefaultView()
{
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    on_actionThumbnail_triggered();
    if (details) {
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(false);
    }
    if (list) {
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(true);
    }
    ui->lblStatusText->setText(QString());
    ui->lblStatusIcon->hide();
}

// Name is not offered here, so it cannot be hidden from the header menu.
void MainWindow::showHeaderContextMenu(const QPoint &pos)
{
    QMenu menu;
    menu.addAction(actionShowType);
    menu.addAction(actionShowDateModified);
    menu.addAction(actionShowDateCreated);
    menu.addAction(actionShowOriginalSize);
    menu.exec(ui->treeView->header()->mapToGlobal(pos));
}

void MainWindow::showColumn(int column, QAction *action)
{
    // Hides the column when its action is unchecked, and fits the width to the contents when it is
    // shown.
    ui->treeView->setColumnHidden(column, !action->isChecked());
    if (action->isChecked())
        ui->treeView->resizeColumnToContents(column);
}

void MainWindow::on_actionShowName_triggered() { showColumn(0, actionShowName); }
void MainWindow::on_actionShowType_triggered() { showColumn(1, actionShowType); }
void MainWindow::on_actionShowDateModified_triggered() { showColumn(2, actionShowDateModified); }
void MainWindow::on_actionShowDateCreated_triggered() { showColumn(3, actionShowDateCreated); }
void MainWindow::on_actionShowOriginalSize_triggered() { showColumn(4, actionShowOriginalSize); }

// History holds display paths of entered folders, and null is ignored. Entering A twice leaves [A]
// as it was with index 1. Entering D from [A, B] at index 1 appends it, giving [A, B, D] with
// index 3.
void MainWindow::enterHistory(TAVItemContainer *container)
{
    if (!container)
        return;
    const QString path = container->GetFullDisplayPath();
    if (history.isEmpty() || history.last() != path)
        history.append(path);
    // Also when the entry was already last: the position follows the user,
    // so Back leads to this folder's parent, not to one entered before.
    historyIndex = history.size();
}

// Applies Details or List again once the view has changed. The List state is passed in because it
// was read before showFileSystemView and updateView ran.
void MainWindow::restoreViewMode(bool listWasChecked)
{
    if (ui->actionDetails->isChecked()) {
        on_actionDetails_triggered();
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(false);
    }
    if (listWasChecked) {
        on_actionList_triggered();
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(true);
    }
}

void MainWindow::on_actionMoveHome_triggered()
{
    stopTimeOut();
    ChangeDefaultView();
    updateView(TAVFileSystem::getInstance());
    syncDirView();
    startTimeOut();
}

void MainWindow::on_actionMoveBack_triggered()
{
    stopTimeOut();
    // Back lowers the index and shows the parent of that entry. From [A, B] at index 2 it shows
    // B's parent; Forward then shows B again.
    if (historyIndex > 0) {
        --historyIndex;
        TAVItem *item = TAVFileSystem::getInstance()->findItemByPath(history.at(historyIndex));
        auto *parent = item ? qobject_cast<TAVItemContainer *>(item->GetParent()) : nullptr;
        if (parent) {
            const bool list = ui->actionList->isChecked();
            showFileSystemView();
            updateView(parent);
            // An empty display path is the list of vaults, which always goes back to the default
            // icon look.
            if (parent->GetFullDisplayPath().isEmpty())
                ChangeDefaultView();
            else
                restoreViewMode(list);
        }
    }
    startTimeOut();
}

void MainWindow::on_actionMoveForward_triggered()
{
    stopTimeOut();
    if (historyIndex < history.size()) {
        TAVItem *item = TAVFileSystem::getInstance()->findItemByPath(history.at(historyIndex));
        // The index moves forward only when the entry still resolves to a container.
        if (auto *container = qobject_cast<TAVItemContainer *>(item)) {
            ++historyIndex;
            const bool list = ui->actionList->isChecked();
            showFileSystemView();
            updateView(container);
            restoreViewMode(list);
        }
    }
    startTimeOut();
}

void MainWindow::qSearchLed_textChanged(const QString &text)
{
    stopTimeOut();
    // Non-empty text puts the matches in both views and turns off drag, drop and adding. Those
    // actions stay off until showFileSystemView runs updateView again.
    if (!text.isEmpty()) {
        TAVSearchModel *results = TAVSearchModel::getInstance(this);
        results->setItemList(TAVSearchIndex::getInstance()->searchItems(text));
        ui->treeView->setModel(results);
        ui->listView->setModel(results);
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                        static_cast<QAbstractItemView *>(ui->listView)}) {
            view->setDragEnabled(false);
            view->setAcceptDrops(false);
        }
        ui->actionAdd_Files->setEnabled(false);
        ui->actionNew_Folder->setEnabled(false);
        ui->actionAdd_Existing_Vault->setEnabled(false);
    } else {
        showFileSystemView();
        // Focus goes back to the search field after updateView has moved it to the tree view.
        ui->qSearchLed->setFocus(Qt::OtherFocusReason);
    }
    // Runs in both branches, since a model change can alter column widths.
    ui->treeView->setColumnWidth(0, 250);
    startTimeOut();
}

void MainWindow::on_dirView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    TAVItem *item = TAVFileSystemTreeModel::getInstance()->itemFromIndex(index);
    if (auto *vault = qobject_cast<TAVVault *>(item)) {
        if (!vault->isLoaded()) {
            // The index is cleared before the load and rebuilt from the whole file system after
            // it. The rebuild runs even when the load fails or throws.
            TAVSearchIndex::getInstance()->clear();
            try {
                if (vault->load() == 0)
                    connect(vault, &TAVVault::vaultRefresh, this, &MainWindow::vault_refresh,
                            Qt::UniqueConnection);
            } catch (const TAVException &e) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            Ui_MainWindowClass::tr("This vault could not be loaded, it may be located on another "
                                   "computer or the original vault file has been manually removed. "
                                   "The error is: %1")
                                .arg(TAVException::textOf(e)),
                            {Ui_MainWindowClass::tr("OK")});
            }
            buildSearchIndex(TAVFileSystem::getInstance());
        }
        // The view changes only if the vault really loaded. Clicking a file changes nothing.
        if (vault->isLoaded())
            updateView(vault);
    } else if (auto *container = qobject_cast<TAVItemContainer *>(item)) {
        updateView(container);
    }
    activeModel = tavModel;
    startTimeOut();
}

void MainWindow::resetDirView()
{
    TAVFileSystemTreeModel::getInstance()->setRootItem(TAVFileSystem::getInstance());
}

void MainWindow::onModelSorted()
{
    // The rebuilt tree is then synced so that the shown folder is expanded and selected again.
    resetDirView();
    syncDirView();
}

void MainWindow::showDirViewContextMenu(const QPoint &pos)
{
    stopTimeOut();
    QMenu menu;
    // The menu reuses the main actions, so it keeps the enabled states that updateView last gave
    // them.
    menu.addAction(ui->actionCopyItem);
    menu.addAction(ui->actionCutItem);
    menu.addAction(ui->actionPasteItem);
    menu.addSeparator();
    menu.addAction(ui->actionNew_Folder);
    menu.addAction(ui->actionRenameItem);
    menu.addAction(ui->actionMoveItem);
    menu.addAction(ui->actionDeleteItem);
    menu.exec(ui->dirView->mapToGlobal(pos));
    startTimeOut();
}
