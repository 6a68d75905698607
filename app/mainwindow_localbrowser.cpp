// The browser of the local disk beside the vaults: the folder tree, the
// listing of one folder, the Desktop, Documents and Computer actions,
// opening a local file in its application, and the listing's own rename and
// delete.
#include "mainwindow.h"
#include "trcontext.h"

#include "fileopener.h"
#include "fileutils.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "localrename.h"
#include "mainwindowform.h"
#include "productinfo.h"
#include "tavfiledialog.h"
#include "tavlistview.h"
#include "tavlogging.h"
#include "tavtreeview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QSet>
#include <QStandardPaths>

namespace {


// A name the disk would take as something else than one new name in the
// same folder: a path, the folder itself or its parent, or a name the
// system cuts short at a NUL.
bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

// Something stands at the path, a dangling link included.
bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

// ---- The folder tree and the listing ---------------------------------------

void MainWindow::on_fsDirView_clicked(const QModelIndex &index)
{
    // An invalid index returns before stopTimeOut, so the inactivity timer is paused and resumed
    // only around work that runs, as in every handler here.
    if (!index.isValid() || !index.model())
        return;
    stopTimeOut();
    const QFileInfo info = localDirModel->fileInfo(index);
    // Only an existing folder becomes the listing's root; a file or a folder gone from disk still
    // moves focus to the listing.
    if (info.exists() && info.isDir()) {
        localFileModel->setRootPath(info.absoluteFilePath());
        syncLocalDirView();
    }
    // Marks the local listing as the model the window last worked with, and the vault views lose
    // their selection.
    activeModel = localFileModel;
    ui->fsTreeView->setFocus(Qt::OtherFocusReason);
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    startTimeOut();
}

void MainWindow::syncLocalDirView()
{
    // The tree model is searched by the listing's root path. If the tree has no entry for it, the
    // tree is left as it is and only the vault selections are cleared.
    const QModelIndex index = localDirModel->index(localFileModel->rootPath(), 0);
    if (index.isValid()) {
        ui->fsDirView->expand(index);
        ui->fsDirView->scrollTo(index, QAbstractItemView::EnsureVisible);
        ui->fsDirView->setCurrentIndex(index);
    }
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
}

void MainWindow::onLocalFileSystemChanged(const QString &)
{
    // Setting the same root path again makes the listing read its folder anew. Without a model,
    // the change is ignored.
    if (localFileModel)
        localFileModel->setRootPath(localFileModel->rootPath());
}

void MainWindow::on_fsTreeView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    // With the local listing in use, the actions that work on vault items are off.
    for (QAction *action : {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder,
                            ui->actionRenameItem, ui->actionDeleteItem, ui->actionCopyItem,
                            ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        action->setEnabled(false);
    ui->treeView->clearSelection();
    ui->listView->clearSelection();

    QModelIndexList selected;
    // The selection comes from the detail view when it has focus, otherwise from the icon view.
    // Only column 0 is counted there, so a row with several columns counts once.
    if (ui->fsTreeView->hasFocus()) {
        selected = ui->fsTreeView->getSelectedModelIndexes();
    } else if (QItemSelectionModel *icons = ui->fsListView->selectionModel()) {
        for (const QModelIndex &at : icons->selectedIndexes())
            if (at.column() == 0)
                selected << at;
    }
    // With no root folder, the local rename and delete actions are hidden, though they may still
    // be enabled below.
    const QString root = localFileModel->rootPath();
    ui->actionLocalDeleteItem->setVisible(!root.isEmpty());
    ui->actionLocalRenameItem->setVisible(!root.isEmpty());
    // Two or more entries can only be deleted together; rename is for a single entry. addAction
    // adds an action the window already has only once, so repeated clicks do not stack it.
    if (selected.size() >= 2) {
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalDeleteItem->setEnabled(true);
        ui->actionLocalRenameItem->setEnabled(false);
    } else if (selected.size() == 1) {
        addAction(ui->actionLocalRenameItem);
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalRenameItem->setEnabled(true);
        ui->actionLocalDeleteItem->setEnabled(true);
    } else if (!root.isEmpty() && canAddFile(QFileInfo(root))) {
        ui->actionNew_Folder->setEnabled(true);
    }
    activeModel = localFileModel;
    startTimeOut();
}

void MainWindow::on_fsListView_clicked(const QModelIndex &index)
{
    on_fsTreeView_clicked(index);
}

void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    // Asked anew: the entry may have gone or changed since it was listed.
    const QFileInfo info(localFileModel->fileInfo(index).absoluteFilePath());
    // An empty path means the index names no entry of the listing, so nothing is opened.
    if (localFileModel->fileInfo(index).filePath().isEmpty()) {
        // Not an entry of the listing.
    } else if (info.isDir()) {
        localFileModel->setRootPath(info.absoluteFilePath());
        syncLocalDirView();
    } else if (info.isFile()) {
        const QString path = info.absoluteFilePath();
        setCursor(Qt::WaitCursor);
        // Started with the path as its one argument: no shell reads the name.
        bool opened = FileOpener::instance()->open(path);
        setCursor(Qt::ArrowCursor);
        if (!opened) {
            const int answer = showMessage(
                QMessageBox::Information, windowTitle(),
                noOpenerText(path),
                {QStringLiteral("Choose application..."), MainFormText::tr("Cancel")});
            // Index 0 is "Choose application...". Cancel, or a box closed with no answer, leaves
            // the file unopened.
            if (answer == 0) {
                // The timer runs again while the picker is open. The picker's userAction restarts
                // it, and appLocked closes the picker when the window locks.
                startTimeOut();
                QString program;
                {
                    // The dialog lives only in this block, so it is gone before the chosen program
                    // is started.
                    TAVFileDialog dialog(this, windowTitle(), QStringLiteral("/usr/bin"), QString());
                    dialog.setFileMode(QFileDialog::ExistingFile);
                    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
                    connect(&dialog, &TAVFileDialog::userAction, this, &MainWindow::startTimeOut);
                    if (dialog.exec() == QDialog::Accepted)
                        program = dialog.selectedFiles().value(0);
                }
                // An empty program means the picker was cancelled, so nothing is started and no
                // warning is shown.
                if (!program.isEmpty() && !FileOpener::instance()->openWith(program, path))
                    showMessage(QMessageBox::Warning, windowTitle(),
                                tr("%1 could not be started.").arg(program), {MainFormText::tr("OK")});
            }
        }
    }
    activeModel = localFileModel;
    startTimeOut();
}

void MainWindow::on_fsListView_doubleClicked(const QModelIndex &index)
{
    on_fsTreeView_doubleClicked(index);
}

// ---- Browse actions ---------------------------------------------------------

namespace {

QString standardFolder(QStandardPaths::StandardLocation location)
{
    // writableLocation can give an empty string or a folder that does not exist. Both become an
    // empty string, and the Desktop and Documents handlers then leave the listing's root
    // unchanged.
    const QString folder = QStandardPaths::writableLocation(location);
    // A location the system names but that is not there lists nothing.
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

void MainWindow::on_actionBrowseDesktop_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    const QString folder = standardFolder(QStandardPaths::DesktopLocation);
    // The tree is synced only after a real change of root; otherwise only the vault selections are
    // cleared.
    if (!folder.isEmpty()) {
        localFileModel->setRootPath(folder);
        ui->fsTreeView->setFocus(Qt::OtherFocusReason);
        syncLocalDirView();
    }
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    const QString folder = standardFolder(QStandardPaths::DocumentsLocation);
    if (!folder.isEmpty()) {
        localFileModel->setRootPath(folder);
        ui->fsTreeView->setFocus(Qt::OtherFocusReason);
        syncLocalDirView();
    }
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionBrowseComputer_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    // Computer lists "/" and collapses the whole folder tree instead of calling syncLocalDirView,
    // so the tree's current entry is not moved.
    localFileModel->setRootPath(QStringLiteral("/"));
    ui->fsDirView->collapseAll();
    ui->fsTreeView->setFocus(Qt::OtherFocusReason);
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

// ---- Rename and delete --------------------------------------------------------

void MainWindow::on_actionLocalRenameItem_triggered()
{
    stopTimeOut();
    // Fixed before the first prompt: the listing may be read again while a
    // prompt is open.
    QList<QFileInfo> items;
    // Each selected row yields several indexes. Column 0 is kept, and an index on the same row as
    // the one before it is skipped, so one entry is asked about once.
    int lastRow = -1;
    for (const QModelIndex &index : ui->fsTreeView->getSelectedModelIndexes()) {
        if (index.column() != 0 || index.row() == lastRow)
            continue;
        lastRow = index.row();
        const QFileInfo info = localFileModel->fileInfo(index);
        // An index with an empty path names no file and is left out.
        if (!info.filePath().isEmpty())
            items << info;
    }

    const QString title = ProductInfo::title();
    const QString ok = MainFormText::tr("OK");
    const QString label = tr("Please enter a new name:                                        ");
    for (const QFileInfo &item : qAsConst(items)) {
        QString name;
        // A cancelled prompt skips this entry and goes on to the next.
        if (!askText(label, &name, false, item.fileName()))
            continue;
        // The new name stays in the entry's own folder. An empty name makes the target the folder
        // plus "/", which exists, so the check below reports the name as taken.
        const QString target = item.absolutePath() + QLatin1Char('/') + name;
        // For example, "a/b" or ".." is refused, while "notes.txt" passes.
        if (!name.isEmpty() && !isPlainName(name)) {
            showMessage(QMessageBox::Information, title, tr("The application can not rename a file"), {ok});
            continue;
        }
        // A name already in use, a dangling link included, is refused before any rename is tried.
        if (isTaken(target)) {
            showMessage(QMessageBox::Information, title,
                        tr("An item with the name you specified already exists. Please try again."), {ok});
            continue;
        }
        // If renameNoReplace returns false, a failure message is shown and the loop goes on to the
        // next entry.
        if (!LocalRename::renameNoReplace(item.absoluteFilePath(), target))
            showMessage(QMessageBox::Information, title, tr("The application can not rename a file"), {ok});
    }
    // The listing is read again once, after all the entries, so its rows change only when every
    // prompt is done.
    localFileModel->setRootPath(localFileModel->rootPath());
    startTimeOut();
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    stopTimeOut();
    QStringList paths;
    QSet<QString> seen;
    // The same path reached through several columns or views is kept once. The order of first
    // appearance is held in paths.
    for (const QModelIndex &index : ui->fsTreeView->getSelectedModelIndexes()) {
        if (index.column() != 0)
            continue;
        const QString path = localFileModel->fileInfo(index).absoluteFilePath();
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            paths << path;
        }
    }

    const QStringList yesNo = {MainFormText::tr(" Yes "), MainFormText::tr(" No ")};
    // One entry gets a question that says whether it is a folder or a file. More entries get a
    // question with their count.
    if (paths.size() == 1) {
        const QFileInfo info(paths.first());
        const QString question = info.isDir()
            ? tr("Are you sure you want to permanently delete this folder?")
            : tr("Are you sure you want to permanently delete this file?");
        // A box closed by the lock (-1) deletes nothing. A link goes alone,
        // never what it points to.
        // Return answers " No ": the files are kept.
        if (showMessage(QMessageBox::Question, windowTitle(), question, yesNo, 1) == 0)
            FileUtils::remove(paths.first(), false);
    } else {
        // For example, three selected files give "delete these 3 items". Here too the default
        // button is " No ", and only answer 0 deletes.
        const QString question = tr("Are you sure you want to permanently delete these %1 items?")
                                     .arg(paths.size());
        if (showMessage(QMessageBox::Question, windowTitle(), question, yesNo, 1) == 0)
            FileUtils::remove(paths, false);
    }
    // The listing is read again whatever the answer was, so deleted entries disappear.
    localFileModel->setRootPath(localFileModel->rootPath());
    startTimeOut();
}
