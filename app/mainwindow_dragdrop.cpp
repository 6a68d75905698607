// Drops onto the vault and local views: vault items copied or moved between
// vault containers, local files encrypted into a vault, vault items
// decrypted onto the disk and local files copied on the disk; the copy onto
// the disk itself and the question before the sources of a move go.
//
// The views decide what may be dropped where (TAVView); the work, its
// progress dialog and its questions are here.
#include "mainwindow.h"
#include "trcontext.h"

#include "confirmfiledeletedialog.h"
#include "fileutils.h"
#include "localfilesystemmodel.h"
#include "productinfo.h"
#include "tavcryptothread.h"
#include "tavexception.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilesystemtreemodel.h"
#include "tavitemcontainer.h"
#include "tavlogging.h"
#include "mainwindowform.h"
#include "tavprogressdialog.h"
#include "tavsearchindex.h"
#include "tavvault.h"
#include "tavview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>

namespace {


// Joins with exactly one slash unless the folder already ends in one: "/tmp" and "a" give
// "/tmp/a", and so do "/tmp/" and "a".
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Null for a null item, for a nonzero status from getVault, or when what it finds is not a
// TAVVault.
TAVVault *vaultOf(TAVItem *item)
{
    TAVItem *vault = nullptr;
    if (!item || item->getVault(&vault) != 0)
        return nullptr;
    return qobject_cast<TAVVault *>(vault);
}

// The entries of a folder a copy takes: visible files and folders, links
// that lead somewhere, in the order of the disk.
QStringList copiedEntries(const QString &folder)
{
    // copyEntry and removeCopiedSource share this filter, so a move removes only the entries its
    // copy walked; hidden entries are left out because QDir::Hidden is not asked for.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// canonicalFilePath is empty for a path that does not exist yet, such as the top of a copy not yet
// made, so the cleaned absolute path is used instead and the comparison in copyEntry still has a
// path to test.
QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

} // namespace

bool MainWindow::confirmFileDelete()
{
    // A lock rejects it: the sources stay.
    return ConfirmFileDeleteDialog::confirm(this, [this](ConfirmFileDeleteDialog *dialog) {
        connect(this, &MainWindow::appLocked, dialog, &QDialog::reject);
        // Any use of the dialog restarts the inactivity timer, so the lock waits while the user
        // works in the dialog.
        connect(dialog, &TAVDialog::userAction, this, &MainWindow::startTimeOut);
    });
}

// Moves the views off an item about to be deleted, replaced or moved. It walks up from the shown
// container, and if the doomed item is that container or one of its parents, the doomed item's
// parent is shown instead: showing /V/a/b while /V/a goes leaves /V shown. The tree model always
// goes back to the file system root.
void MainWindow::releaseViewsOf(TAVItem *doomed)
{
    TAVItemContainer *shown = tavModel->rootItem();
    for (TAVItem *up = shown; up; up = up->GetParent()) {
        if (up == doomed) {
            shown = qobject_cast<TAVItemContainer *>(doomed->GetParent());
            break;
        }
    }
    tavModel->setRootItem(shown);
    TAVFileSystemTreeModel::getInstance()->setRootItem(TAVFileSystem::getInstance());
    // Rebuilt by the save that follows every change.
    TAVSearchIndex::getInstance()->clear();
}

// Common end of both vault drops. The target is saved only when asked and still alive, and the
// view falls back from the shown container to the target, then to the file system root. busy is
// cleared, the dropped URLs are reported as changed on the local side, and the inactivity timer
// the drop stopped is restarted.
void MainWindow::finishVaultDrop(TAVItemContainer *target, TAVItemContainer *shown, bool save,
                                 const QList<QUrl> &urls)
{
    if (save && target)
        onFileSystemChanged(target);
    TAVItemContainer *show = shown ? shown : target;
    updateView(show ? show : TAVFileSystem::getInstance());
    busy = false;
    onCrytoWorkerCompleted();
    for (const QUrl &url : urls)
        onLocalFileSystemChanged(url.toString());
    syncDirView();
    startTimeOut();
}

// Copies or moves items already in the vaults into targetContainer, one path at a time.
// targetContainer is dereferenced before any check, so it must not be null. Events run inside the
// loop and in each question, and a lock or refresh there can delete the target or the shown
// container; both are held by QPointer and checked before use.
void MainWindow::dropItemsOnVault(QWidget *view, TAVItemContainer *targetContainer, const QStringList &paths,
                                  bool move, const QList<QUrl> &urls)
{
    stopTimeOut();
    QPointer<TAVItemContainer> target = targetContainer;
    QPointer<TAVItemContainer> shown = tavModel->rootItem();
    busy = true;
    cryptoThread->stop = false;
    TAVFileSystem *root = TAVFileSystem::getInstance();
    const QString targetPath = target->GetFullPath();

    QString refused;
    const TAVView::Refusal refusal =
        TAVView::vaultDropRefusal(target, paths, shown ? shown->GetFullPath() : QString(), &refused);
    // Only InsideSource shows a message; any refusal other than Accepted ends silently, still
    // through finishVaultDrop.
    if (refusal == TAVView::InsideSource) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    QStringLiteral("%1 '%2' to '%3'!").arg(MainFormText::tr("Can not move"), refused, targetPath),
                    {MainFormText::tr("OK")});
    } else if (refusal == TAVView::Accepted) {
        const int n = paths.size();
        // One step per path: with 3 paths the value goes 0, 1, 2 inside the loop and 3 after it,
        // which fills the bar.
        QProgressDialog dialog(MainFormText::tr("Processing Items..."), MainFormText::tr("Cancel"), 0, n, view);
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setFixedSize(400, 100);
        // A lock cancels the dialog, and the next check leaves the loop.
        connect(this, &MainWindow::appLocked, &dialog, &QProgressDialog::cancel);
        dialog.show();
        bool askBeforeReplace = true;
        for (int i = 0; i < n; ++i) {
            const QString &path = paths.at(i);
            dialog.setValue(i);
            // Checked again after processEvents below: those events can cancel, lock or delete the
            // target.
            if (dialog.wasCanceled() || !target || !unlocked)
                break;
            dialog.setLabelText((move ? MainFormText::tr("Moving Item...") : MainFormText::tr("Copying Item...")) + path);
            QCoreApplication::processEvents();
            if (dialog.wasCanceled() || !target || !unlocked)
                break;
            // Found by path each time, since earlier moves change the tree; a path no longer found
            // is skipped without a word.
            TAVItem *item = root->findItemByPath(path);
            if (!item)
                continue;
            // Answers: 0 is Yes; 1 is Yes to All, which stops the asking for the rest of this
            // drop; 2 is No, which skips this path; a negative one means the box was closed.
            if (target->getItem(item->GetDisplayName()) && askBeforeReplace) {
                const int answer = showMessage(
                    QMessageBox::Question, windowTitle(),
                    MainFormText::tr("There is already an item with the same name in this location. Do you want to "
                           "replace it?"),
                    {MainFormText::tr(" Yes "), MainFormText::tr("Yes to All"), MainFormText::tr(" No ")});
                if (answer == 2)
                    continue;
                // Closed by the lock: nothing is replaced, and the drop ends.
                if (answer < 0)
                    break;
                if (answer == 1)
                    askBeforeReplace = false;
                // Events ran while the question was open.
                item = root->findItemByPath(path);
                if (!item || !target)
                    continue;
            }
            // The source container is kept before the move so it can be saved once the item has
            // left it.
            QPointer<TAVItemContainer> parent = qobject_cast<TAVItemContainer *>(item->GetParent());
            // The item of the same name in the target is about to be replaced, and a moved item
            // leaves its place, so views showing either of them or anything inside them move off
            // first.
            if (TAVItem *existing = target->getItem(item->GetDisplayName()))
                releaseViewsOf(existing);
            if (move)
                releaseViewsOf(item);
            bool done = false;
            try {
                // A false result and a TAVException both end in the same warning; the exception is
                // only logged.
                done = move ? root->moveItem(path, targetPath) : root->copyItem(path, targetPath);
            } catch (const TAVException &e) {
                LOG_ERROR << "drop of" << path << "into" << targetPath << "failed:" << e.what();
            }
            if (!done) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            QStringLiteral("%1 '%2' to '%3'!")
                                .arg(move ? MainFormText::tr("Failed to move") : MainFormText::tr("Failed to copy"), path,
                                     targetPath),
                            {MainFormText::tr("OK")});
                continue;
            }
            // The target itself is saved once, by finishVaultDrop with save set.
            if (parent)
                onFileSystemChanged(parent);
        }
        dialog.setValue(n);
        QCoreApplication::processEvents();
        dialog.close();
    }
    // Reached on a refusal too, so the views, the busy flag and the timer are restored in every
    // case.
    finishVaultDrop(target, shown, true, urls);
}

// Encrypts local files and folders into targetContainer inside one add job (beginAddJob, then
// commitAddJob), then, for a move, may remove the sources. Paths run in order until a cancel, a
// crypto error, an access refusal, a lost target or an exception stops the loop.
void MainWindow::dropFilesOnVault(QWidget *view, TAVItemContainer *targetContainer, const QStringList &paths,
                                  bool move, const QList<QUrl> &urls)
{
    Q_UNUSED(view)
    stopTimeOut();
    QPointer<TAVItemContainer> target = targetContainer;
    QPointer<TAVItemContainer> shown = tavModel->rootItem();
    busy = true;
    cryptoThread->stop = false;
    activateWindow();
    raise();
    // Without a vault above the target, vaultCipher keeps its earlier value.
    if (TAVVault *vault = vaultOf(target))
        vaultCipher = vault->getCipher();
    // Cleared here; the loop stops at the next path once either flag is set during the job.
    cryptoError = false;
    accessDenied = false;
    beginAddJob();

    const quint64 total = quint64(FileUtils::getListFileSize(paths));
    progressDialog->reset();
    showProgress(ui->actionAdd_Files->text());
    progressDialog->setTotalSize(total);
    progressDialog->setRemainSize(total);
    // The main bar is hidden only for one plain file: one folder, or two files, show it.
    progressDialog->setMainProgressVisible(!(paths.size() == 1 && !QFileInfo(paths.first()).isDir()));

    bool askBeforeReplace = true;
    // last holds only the latest path's result: a failed path followed by a successful one still
    // lets a move remove the sources listed in added.
    bool last = false;
    QStringList added;
    for (const QString &path : paths) {
        QCoreApplication::processEvents();
        if (progressDialog->wasCanceled || cryptoError || accessDenied || !target)
            break;
        progressDialog->setCurItemSize(quint64(FileUtils::getListFileSize({path})));
        progressDialog->setItemValue(0);
        try {
            const QFileInfo info(path);
            last = info.isDir() ? encryptDir(target, path, askBeforeReplace, FileUtils::getFileName(path))
                                : encryptFile(target, path, askBeforeReplace, FileUtils::getFileName(path), info);
        } catch (const std::exception &e) {
            // Told as itself: a full disk is caught and told where it is found.
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("%1 could not be added: %2").arg(QDir::toNativeSeparators(path), TAVException::textOf(e)),
                        {MainFormText::tr("OK")});
            // Any exception ends the drop with last false, so no source is removed.
            last = false;
            break;
        } catch (...) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("%1 could not be added: %2").arg(QDir::toNativeSeparators(path), tr("unknown error")),
                        {MainFormText::tr("OK")});
            last = false;
            break;
        }
        // Only paths whose encryption reported success can later be removed.
        if (last)
            added << path;
    }
    progressDialog->setMainValue(100);
    const bool cancelled = progressDialog->wasCanceled;

    // The bodies are made durable and the index saved before any source goes.
    // A failed save reads the tree back from the disk: what was shown is
    // found again by its path.
    const QString shownPath = shown ? shown->GetFullPath() : QString();
    TAVItemContainer *committedTarget = target;
    const bool committed = committedTarget && commitAddJob(committedTarget);
    // commitAddJob may hand back another container when a failed save reloaded the tree. target
    // and shown then point to the reloaded objects, with shown found by its saved path; when that
    // path is gone, shown is null and finishVaultDrop shows the target.
    if (!committed && committedTarget != target.data()) {
        target = committedTarget;
        shown = qobject_cast<TAVItemContainer *>(TAVFileSystem::getInstance()->findItemByPath(shownPath));
    }
    progressDialog->close();
    QCoreApplication::processEvents();
    // Every other condition must hold before the question is asked: confirmFileDelete comes last,
    // so nobody is asked about a removal that would not happen.
    if (move && last && !cancelled && committed && unlocked && !added.isEmpty() && confirmFileDelete()) {
        for (const QString &path : added)
            removeDroppedSource(path);
    }
    // removeDroppedSource consults storedSources; it is emptied here so nothing carries over to
    // the next drop.
    storedSources.clear();
    // save is false because commitAddJob has already saved.
    finishVaultDrop(target, shown, false, urls);
}

// Removes what a move stored, depth first. A real folder is emptied of every entry, hidden and
// system ones too, then removed with rmdir. A file, or a link of any kind, goes only when
// storedSources holds its exact path.
void MainWindow::removeDroppedSource(const QString &path)
{
    const QFileInfo info(path);
    // A folder reached through a link is not the user's dropped tree.
    if (info.isDir() && !info.isSymLink()) {
        const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                       | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            removeDroppedSource(path + QLatin1Char('/') + name);
        // Goes only once empty: what was not stored keeps its folder.
        QDir().rmdir(path);
        return;
    }
    if (storedSources.contains(path) && !FileUtils::remove(path, false))
        LOG_ERROR << "the source" << path << "could not be removed";
}

// Decrypts vault items into the local folder and, for a move, deletes from the vault those that
// came out whole. Paths not found in the tree are dropped before the job starts, and items are
// held by QPointer since decryptItem may delete one.
void MainWindow::dropItemsOnDisk(QWidget *view, const QStringList &paths, const QString &folder, bool move)
{
    Q_UNUSED(view)
    stopTimeOut();
    QPointer<TAVItemContainer> shown = tavModel->rootItem();
    TAVFileSystem *root = TAVFileSystem::getInstance();
    QList<QPointer<TAVItem>> items;
    for (const QString &path : paths)
        if (TAVItem *item = root->findItemByPath(path))
            items << item;

    busy = true;
    cryptoThread->stop = false;
    progressDialog->reset();
    showProgress(ui->actionDecrypt_File->text());
    progressDialog->setMainProgressVisible(
        !(items.size() == 1 && items.first()->GetClassID() != TAV_CLASS_FOLDER));
    quint64 total = 0;
    for (const QPointer<TAVItem> &item : items)
        total += item->GetOriginalSize();
    progressDialog->setTotalSize(total);
    quint64 remaining = total;
    bool askBeforeReplace = true;
    QList<QPointer<TAVItem>> decrypted;
    for (const QPointer<TAVItem> &item : items) {
        if (!item)
            continue;
        const quint64 size = item->GetOriginalSize();
        progressDialog->setRemainSize(remaining);
        progressDialog->setCurItemSize(size);
        progressDialog->setItemValue(0);
        progressDialog->setTaskInformation(MainFormText::tr("Decrypting Item..."), item->GetFullDisplayPath());
        // The item may be gone afterwards (a damaged body the user dropped).
        const bool ok = decryptItem(item, folder, askBeforeReplace, item ? item->GetDisplayName() : QString());
        // Recorded only when decryptItem reports success and the item still exists.
        if (ok && item)
            decrypted << item;
        QCoreApplication::processEvents();
        // A cancel leaves after the item in progress, which keeps its place in decrypted.
        if (progressDialog->wasCanceled)
            break;
        // Clamped at zero: with 100 bytes left and an item of 150, remaining becomes 0 and does
        // not wrap.
        remaining -= qMin(remaining, size);
    }
    progressDialog->setItemValue(100);
    progressDialog->setMainValue(100);
    QCoreApplication::processEvents();
    busy = false;
    onCrytoWorkerCompleted();
    progressDialog->close();

    // Only what was written whole leaves the vault, and never after a lock.
    if (move && !decrypted.isEmpty() && unlocked && confirmFileDelete()) {
        for (const QPointer<TAVItem> &item : decrypted) {
            // A lock during the deletions skips every item after it.
            if (!item || !unlocked)
                continue;
            QPointer<TAVItemContainer> parent = qobject_cast<TAVItemContainer *>(item->GetParent());
            if (!parent)
                continue;
            const QString name = item->GetDisplayName();
            releaseViewsOf(item);
            try {
                // A TAVException leaves the item in place; it is logged and its parent is not
                // saved.
                parent->deleteItem(name);
            } catch (const TAVException &e) {
                LOG_ERROR << "the item" << name << "could not be deleted:" << e.what();
                continue;
            }
            // Each parent is saved after each of its items goes: three items from one folder save
            // it three times.
            onFileSystemChanged(parent);
        }
        updateView(shown ? shown.data() : root);
    }
    // Reported and synced whether or not anything was written.
    onLocalFileSystemChanged(folder);
    syncDirView();
    startTimeOut();
}

// Copies local files and folders into folder. It returns false, with nothing done, for no paths or
// for a drop that localDropRefused refuses, and true otherwise, including after failures and
// cancels. For a move the deletion question is asked once per copied path, and a source goes only
// when its whole copy succeeded.
bool MainWindow::dropFilesOnDisk(QWidget *view, const QStringList &paths, const QString &folder, bool move)
{
    Q_UNUSED(view)
    if (paths.isEmpty() || TAVView::localDropRefused(folder, paths))
        return false;
    stopTimeOut();
    busy = true;
    cryptoThread->stop = false;
    QStringList todo = paths;
    quint64 remaining = quint64(FileUtils::getListFileSize(todo));
    bool askBeforeReplace = true;
    progressDialog->reset();
    showProgress(ui->actionCopyItem->text());
    progressDialog->setTotalSize(remaining);
    progressDialog->setMainProgressVisible(!(paths.size() == 1 && !QFileInfo(paths.first()).isDir()));

    for (const QString &path : paths) {
        progressDialog->setRemainSize(remaining);
        progressDialog->setCurItemSize(quint64(FileUtils::getListFileSize({path})));
        progressDialog->setItemValue(0);
        progressDialog->setTaskInformation(move ? MainFormText::tr("Moving file...") : MainFormText::tr("Copying  file..."), path);
        const QFileInfo info(path);
        // A path gone since the drag is neither copied nor removed.
        const bool there = info.exists();
        const bool copied = there && copyDir(path, folder, askBeforeReplace, info.fileName());
        QCoreApplication::processEvents();
        // A cancel leaves before the source of the path in progress could be removed.
        if (progressDialog->wasCanceled)
            break;
        todo.removeFirst();
        remaining = quint64(FileUtils::getListFileSize(todo));
        if (move && copied && unlocked && confirmFileDelete()) {
            // Each path gets a new walk set, so removeCopiedSource starts from an empty one.
            QSet<QString> walk;
            removeCopiedSource(path, walk);
        }
        onLocalFileSystemChanged(folder);
    }
    progressDialog->setItemValue(100);
    progressDialog->setMainValue(100);
    QCoreApplication::processEvents();
    busy = false;
    onCrytoWorkerCompleted();
    progressDialog->close();
    syncDirView();
    onLocalFileSystemChanged(folder);
    startTimeOut();
    return true;
}

// name is unused. The top of the copy is the destination joined with the source's last part:
// "/home/u/docs/" copied into "/mnt/x" gives "/mnt/x/docs". copyEntry gets it to spot links that
// lead into the copy.
bool MainWindow::copyDir(QString source, QString destination, bool &askBeforeReplace, QString name)
{
    Q_UNUSED(name)
    QSet<QString> walk;
    const QString top = joined(destination, QFileInfo(QDir::cleanPath(source)).fileName());
    return copyEntry(QDir::cleanPath(source), destination, askBeforeReplace, walk, top);
}

// Copies one entry, recursing into folders. It returns false on a cancel, on " No " or a closed
// box, and on any failed copy or folder; a source gone since the drop and a skipped link count as
// done. A single false anywhere makes copyDir false, so a move then leaves that whole source in
// place.
bool MainWindow::copyEntry(const QString &source, const QString &destination, bool &askBeforeReplace,
                           QSet<QString> &walk, const QString &topTarget)
{
    if (progressDialog->wasCanceled)
        return false;
    const QFileInfo info(source);
    if (!info.exists())
        return true; // gone since the drop: nothing to do
    const QString target = joined(destination, info.fileName());

    if (!info.isDir()) {
        const QFileInfo existing(target);
        // isSymLink also catches a link whose end is missing, which exists() reports as absent.
        if ((existing.exists() || existing.isSymLink()) && askBeforeReplace) {
            const int answer = showMessage(QMessageBox::Question, ProductInfo::title(),
                                           QStringLiteral("The file '") + target
                                               + QStringLiteral("' already exist. Would you like to replace "
                                                                "the existing file?"),
                                           {MainFormText::tr(" Yes "), MainFormText::tr("Yes to All"), MainFormText::tr(" No ")});
            if (answer < 0) {
                // Closed by the lock: nothing is replaced and the job stops.
                progressDialog->cancel();
                return false;
            }
            if (answer == 2)
                return false;
            if (answer == 1)
                askBeforeReplace = false;
            QCoreApplication::processEvents();
        }
        progressDialog->setCurItemSize(quint64(info.size()));
        progressDialog->setTaskInformation(MainFormText::tr("Copying  file..."), source);
        QCoreApplication::processEvents();
        const bool copied = FileUtils::copy(source, target);
        progressDialog->setItemValue(100);
        if (!copied)
            LOG_ERROR << "copyDir: could not copy" << source << "to" << target;
        return copied;
    }

    // A link that leads back into the walk, or into the copy being made,
    // would never end.
    const QString canonical = info.canonicalFilePath();
    if (walk.contains(canonical) || TAVView::isSameOrInside(canonical, canonicalOrClean(topTarget))) {
        LOG_INFO << "copyDir: skipping" << source << ": it leads back into the folder being copied";
        // A skipped link counts as copied.
        return true;
    }
    const QFileInfo existing(target);
    const bool there = existing.exists() || existing.isSymLink();
    if (there && askBeforeReplace) {
        const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                       QStringLiteral("The folder '") + target
                                           + QStringLiteral("' is exisitng. Would you like to replace the "
                                                            "existing folder?"),
                                       {MainFormText::tr(" Yes "), MainFormText::tr("Yes to All"), MainFormText::tr(" No ")});
        if (answer < 0) {
            progressDialog->cancel();
            return false;
        }
        if (answer == 2)
            return false;
        if (answer == 1)
            askBeforeReplace = false;
        QCoreApplication::processEvents();
    }
    // mkdir makes only the last level, so the destination must exist; a folder already there is
    // merged into.
    if (!there && !QDir().mkdir(target)) {
        LOG_ERROR << "copyDir: could not create" << target;
        return false;
    }
    // A file standing where the folder goes, even after a Yes, ends this entry with false: nothing
    // replaces it.
    if (!QFileInfo(target).isDir()) {
        LOG_ERROR << "copyDir:" << target << "is not a folder";
        return false;
    }
    progressDialog->setCurItemSize(0);
    progressDialog->setTaskInformation(MainFormText::tr("Copy folder..."), info.fileName());
    progressDialog->setItemValue(100);
    QCoreApplication::processEvents();

    // walk holds the canonical paths of the folders on the current chain only. A folder reached
    // twice through sibling links is copied twice; only a way back to an ancestor is cut.
    walk.insert(canonical);
    bool all = true;
    // Every entry is tried even after one fails.
    for (const QString &entry : copiedEntries(source))
        if (!copyEntry(source + QLatin1Char('/') + entry, target, askBeforeReplace, walk, topTarget))
            all = false;
    walk.remove(canonical);
    return all;
}

// Undoes a finished copy of path depth first, with the same entry filter as the copy. Real folders
// are emptied and then removed with rmdir, which keeps a folder while anything stays in it; files
// and links are removed as themselves. walk holds the folders being descended, as in copyEntry.
void MainWindow::removeCopiedSource(const QString &path, QSet<QString> &walk)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        walk.insert(canonical);
        // Only what the copy took: hidden entries stay, and so does their folder.
        for (const QString &entry : copiedEntries(path))
            removeCopiedSource(path + QLatin1Char('/') + entry, walk);
        walk.remove(canonical);
        QDir().rmdir(path);
        return;
    }
    // A link to a folder the walk skipped was not copied: it stays.
    if (info.isSymLink() && info.isDir() && walk.contains(info.canonicalFilePath()))
        return;
    if (!FileUtils::remove(path, false))
        LOG_ERROR << "the source" << path << "could not be removed";
}
