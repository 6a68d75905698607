/*
 * Gives the vault's sync peers a single entry point and runs the two passes over them. Peer-list
 * calls pass through to SyncPeerList, and run control passes through to SyncRun. syncFolders and
 * scanVault both follow the same steps. Each takes sync_running through RunLock, checks through
 * run.onVault that the vault is still reachable on its owning thread, and reads the peer list. It
 * then walks the entries, handling only those of this host. syncFolders hands each peer to
 * PeerSync and ends with one vault signal. scanVault lists the vault and disk trees, compares them
 * against the peer's known state and reports a change count per peer.
 */
#include "tavsync.h"

#include "disklisting.h"
#include "fileutils.h"
#include "folderhandle.h"
#include "mounttable.h"
#include "peersync.h"
#include "syncpeerlist.h"
#include "syncrun.h"
#include "tavfile.h"
#include "tavfolder.h"
#include "tavlogging.h"
#include "tavvault.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>

// The property dialog's repair engine also takes this lock, so a repair and a run exclude each
// other.
QMutex sync_running;

namespace {

// Guards only mountInfoPath. hasCoarseTimes copies the path out and reads the mount table after
// releasing the lock, so a slow read never holds up setMountInfoPath.
QMutex settingsMutex;
QString mountInfoPath; // under settingsMutex

// Returns false when no QCoreApplication exists, so in that case a run always blocks on
// sync_running rather than trying it.
bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Holds sync_running: waits for it on a pool thread, only tries it on the
// GUI thread. Released on every way out.
class RunLock
{
public:
    // The comma expression blocks in lock() and then yields true, so on a pool thread m_locked is
    // always true. Only the GUI path can come back without the lock.
    RunLock() : m_locked(onGuiThread() ? sync_running.tryLock() : (sync_running.lock(), true)) {}
    ~RunLock()
    {
        if (m_locked)
            sync_running.unlock();
    }
    bool locked() const { return m_locked; }

private:
    bool m_locked;
};

// An empty type, meaning no mount entry held the path, is not coarse.
bool isCoarseType(const QString &type)
{
    return type == QLatin1String("vfat") || type == QLatin1String("msdos") || type == QLatin1String("fat")
        || type == QLatin1String("umsdos") || type == QLatin1String("exfat");
}

} // namespace

// ---------------------------------------------------------------------------
// Peer list

int TAVSync::readSyncList(QList<TAVSyncEntry> *list, TAVVault *vault)
{
    // Both Missing and Damaged map to 1, so callers can't tell an absent list from a damaged one.
    // The runs call SyncPeerList::read directly for that reason.
    return SyncPeerList::read(list, vault) == SyncPeerList::Read ? 0 : 1;
}

int TAVSync::saveSyncList(QList<TAVSyncEntry> list, TAVVault *vault)
{
    return SyncPeerList::save(list, vault);
}

int TAVSync::addSyncPeer(TAVVault *vault, QString host, QString diskFolder, QString vaultFolder)
{
    return SyncPeerList::add(vault, host, diskFolder, vaultFolder);
}

int TAVSync::delSyncPeer(TAVVault *vault, QString host, QString diskFolder, QString vaultFolder)
{
    return SyncPeerList::remove(vault, host, diskFolder, vaultFolder);
}

// Any number outside the enum, including results from other calls, gets the generic text.
QString TAVSync::addSyncPeerMessage(int result)
{
    switch (result) {
    case PeerOk:
        return QString();
    case ListUnreadable:
        return tr("The list of synchronization peers of this vault can't be read. Nothing was changed.");
    case PeerExists:
        return tr("These folders are already synchronized.");
    case ListNotWritten:
        return tr("The list of synchronization peers could not be written. The folder was not added.");
    case VaultFolderPeer:
        return tr("This folder can't be synchronized: it is the vault's own folder, lies inside it or holds it.");
    case ProtectedFolder:
        return tr("This folder can't be synchronized: the application keeps its own files there.");
    case NestedPeer:
        return tr("This folder can't be synchronized: it holds or lies inside a folder already synchronized "
                  "with this vault.");
    default:
        return tr("The folder could not be added.");
    }
}

int TAVSync::checkDiskFolder(TAVVault *vault, const QString &diskFolder)
{
    return SyncPeerList::checkDiskFolder(vault, diskFolder);
}

void TAVSync::setProtectedFolders(const QStringList &folders)
{
    SyncPeerList::setProtectedFolders(folders);
}

QStringList TAVSync::protectedFolders()
{
    return SyncPeerList::protectedFolders();
}

void TAVSync::cancelRuns()
{
    SyncRun::cancelAll();
}

bool TAVSync::waitForRuns(int msecs)
{
    return SyncRun::waitForAll(msecs);
}

void TAVSync::setMountInfoPath(const QString &path)
{
    QMutexLocker lock(&settingsMutex);
    mountInfoPath = path;
}

// Example: with mounts "/" (ext4) and "/media/usb" (vfat), the path "/media/usb/photos" first
// matches "/" and then "/media/usb". The second is longer, so the type becomes vfat and the result
// is true. "/media/usbx" does not match the USB mount because a '/' must follow it.
bool TAVSync::hasCoarseTimes(const QString &path)
{
    QString table;
    {
        QMutexLocker lock(&settingsMutex);
        table = mountInfoPath;
    }
    // An empty setting falls back to the process's own table. The path is resolved first, so a
    // link is judged by the volume it points into.
    const QList<MountEntry> mounts = MountTable::read(table.isEmpty() ? MountTable::defaultPath() : table);
    const QString target = FileUtils::resolvedPath(path);
    QString best;
    QString type;
    for (const MountEntry &entry : mounts) {
        const QString &mount = entry.mountPoint;
        const bool holds =
            mount == QLatin1String("/") || target == mount || target.startsWith(mount + QLatin1Char('/'));
        // The last of equal mount points is the one on top.
        if (holds && mount.size() >= best.size()) {
            best = mount;
            type = entry.fileSystemType;
        }
    }
    return isCoarseType(type);
}

QString TAVSync::stateFilePath(TAVVault *vault, const QUuid &id)
{
    return vault->getFullPhysicalVaultPath() + QLatin1Char('/') + UuidToSyncFileName(id);
}

QStringList TAVSync::stateFiles(const QString &vaultFolder)
{
    // Compiled once. It is anchored and takes only lowercase hex, so names like "X.sync" or
    // "a.sync.bak" are skipped. Hidden and System are listed too, so flagged files are not missed.
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{32}\\.sync$"));
    QStringList found;
    const QStringList names = QDir(vaultFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        if (pattern.match(name).hasMatch())
            found << vaultFolder + QLatin1Char('/') + name;
    return found;
}

// ---------------------------------------------------------------------------
// The runs

int TAVSync::syncFolders(TAVVault *vault)
{
    // A null vault returns 1 without any progress line or signal.
    if (!vault)
        return 1;
    // Declared before the lock, so it is destroyed after it: sync_running is released before the
    // run object goes away.
    SyncRun run(vault);
    RunLock lock;
    run.line(tr("Starting..."));
    // Every failing path after "Starting..." ends here: one closing line, syncCompleteWithErrors
    // on the vault, and 1.
    auto finishWithErrors = [&] {
        run.line(tr("Synchronization finished with errors: see the lines above."));
        vault->syncCompleteWithErrors();
        return 1;
    };
    if (!lock.locked()) {
        run.line(tr("Another synchronization is running."));
        return finishWithErrors();
    }
    // The empty task only tests whether the vault can still be reached. A false result ends the
    // run before the list is read.
    if (!run.onVault([] {})) {
        run.stopLine();
        return finishWithErrors();
    }
    QList<TAVSyncEntry> list;
    // A missing list is no error: it returns 0 with a line but no result signal. A damaged list is
    // reported against the list file itself.
    switch (SyncPeerList::read(&list, vault)) {
    case SyncPeerList::Missing:
        run.line(tr("No synchronization peers defined."));
        return 0;
    case SyncPeerList::Damaged:
        LOG_ERROR << "readSyncList failed";
        run.failed(vault->getVaultSyncFileName(), addSyncPeerMessage(ListUnreadable));
        return finishWithErrors();
    case SyncPeerList::Read:
        break;
    }

    const QString host = Utils::getHostName();
    bool anyPeer = false;
    bool failed = false;
    // Indexed because nestedInEarlier needs the position. delSyncPeer rewrites only the stored
    // list, so this in-memory list keeps its indexes, and a dropped entry still counts for later
    // ones.
    for (int index = 0; index < list.size(); ++index) {
        const TAVSyncEntry &peer = list.at(index);
        bool found = false;
        // The tree belongs to the vault's thread, so the lookup runs there.
        if (!run.onVault([&] { found = getItemContainer(vault, peer.vaultFolder) != nullptr; })) {
            run.stopLine();
            failed = true;
            break;
        }
        // This check comes before the host test, so a peer with a vanished vault folder is dropped
        // from the stored list whatever host it belongs to. The result of delSyncPeer is not
        // checked.
        if (!found) {
            LOG_ERROR << "vault folder" << peer.vaultFolder << "not found, erasing from syncfile";
            delSyncPeer(vault, peer.host, peer.diskFolder, peer.vaultFolder);
            continue;
        }
        if (peer.host != host)
            continue;
        anyPeer = true;
        const PeerSync::Outcome outcome = PeerSync(run, peer, SyncPeerList::nestedInEarlier(list, index)).sync();
        // Finished moves on. Stopped writes the stop line and ends. EndRun ends without that line.
        // Any other outcome marks the run failed but still goes on to the next peer.
        if (outcome == PeerSync::Finished)
            continue;
        failed = true;
        if (outcome == PeerSync::Stopped) {
            run.stopLine();
            break;
        }
        if (outcome == PeerSync::EndRun)
            break;
    }
    if (failed)
        return finishWithErrors();
    // syncDone is emitted only if at least one peer of this host was synced. With none, the run
    // returns 0 and sends no result signal.
    if (anyPeer)
        vault->syncComplete();
    return 0;
}

int TAVSync::scanVault(TAVVault *vault)
{
    // Unlike syncFolders, the scan writes no lines for these early exits and simply returns 1.
    if (!vault)
        return 1;
    SyncRun run(vault);
    RunLock lock;
    if (!lock.locked())
        return 1;
    if (!run.onVault([] {}))
        return 1;
    QList<TAVSyncEntry> list;
    switch (SyncPeerList::read(&list, vault)) {
    case SyncPeerList::Missing:
        return 0;
    case SyncPeerList::Damaged:
        LOG_ERROR << "readSyncList failed";
        return 1;
    case SyncPeerList::Read:
        break;
    }
    const QString host = Utils::getHostName();
    const QString vaultFolder = vault->getFullPhysicalVaultPath();
    for (int index = 0; index < list.size(); ++index) {
        const TAVSyncEntry &peer = list.at(index);
        bool found = false;
        TAVFolderMap vaultMap;
        TAVKey key;
        // One task on the vault's thread collects the key, whether the folder exists and, for this
        // host only, the vault listing. The tree is therefore read in one pass on its owner.
        if (!run.onVault([&] {
                key = vault->getKey();
                if (TAVItemContainer *container = getItemContainer(vault, peer.vaultFolder)) {
                    found = true;
                    if (peer.host == host)
                        getVaultFolderInfo(QString(), &vaultMap, container);
                }
            }))
            return 1;
        if (!found) {
            LOG_ERROR << "vault folder" << peer.vaultFolder << "not found, skipping";
            continue;
        }
        if (peer.host != host)
            continue;
        const QString start = QStringLiteral("Starting scan on %1 %2 to %3")
                                  .arg(host, SyncRun::shown(peer.diskFolder), SyncRun::shown(peer.vaultFolder));
        vault->syncProgress(start);
        LOG_DEBUG << start;
        // A peer that checkDiskFolder rejects, or that nestedInEarlier flags, is counted as 0 so
        // the totals match what syncFolders would do.
        if (checkDiskFolder(vault, peer.diskFolder) != 0 || SyncPeerList::nestedInEarlier(list, index)) {
            // A synchronisation refuses such a peer: nothing waits.
            vault->SyncItemScan(0);
            continue;
        }
        LOG_DEBUG << "vault contains" << vaultMap.size() << "files";
        // A disk folder that can't be opened or listed ends the whole scan with 1, rather than
        // skipping that peer.
        const FolderHandle root = FolderHandle::openChosen(peer.diskFolder);
        if (!root.isValid()) {
            LOG_DEBUG << "getFolderInfo failed";
            return 1;
        }
        TAVFolderMap diskMap;
        QHash<QString, QString> skipped;
        if (DiskListing::list(root, &diskMap, &skipped) != DiskListing::Listed) {
            LOG_DEBUG << "getFolderInfo failed";
            return 1;
        }
        // known.last is the peer's last recorded state and feeds the comparison below.
        // known.unmarked is tested just after.
        const PeerSync::Known known =
            PeerSync::knownState(key, peer, stateFilePath(vault, peer.id), root, QDateTime::currentDateTimeUtc());
        LOG_DEBUG << "disk contains" << diskMap.size() << "files";
        // Counted as a run would act: a folder it refuses waits for nothing.
        if (known.unmarked && diskMap.isEmpty() && !vaultMap.isEmpty()) {
            vault->SyncItemScan(0);
            continue;
        }
        // Two-second time steps on either side make the comparison tolerant of coarse times.
        const bool coarse = hasCoarseTimes(vaultFolder) || hasCoarseTimes(peer.diskFolder);
        const QList<QString> skippedKeys = skipped.keys();
        const SyncPlan plan = SyncComparison::compare(vaultMap, diskMap, known.last,
                                                      QSet<QString>(skippedKeys.cbegin(), skippedKeys.cend()), coarse);
        LOG_DEBUG << "toDisk" << plan.toDisk.size();
        LOG_DEBUG << "toVault" << plan.toVault.size();
        LOG_DEBUG << "delFromVault" << plan.delFromVault.size();
        LOG_DEBUG << "delFromDisk" << plan.delFromDisk.size();
        LOG_DEBUG << "total changes" << plan.total();
        // The count is emitted before the stop check, so a stopped scan still reports the peer it
        // just finished.
        vault->SyncItemScan(plan.total());
        if (run.stopped())
            return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Helpers

int getVaultFolderInfo(QString prefix, TAVFolderMap *map, TAVItemContainer *container)
{
    // Example: an empty prefix with a folder "docs" holding "a.txt" inserts "docs", then recurses
    // with "docs/" and inserts "docs/a.txt". Items of other classes are skipped along with their
    // subtrees.
    for (int i = 0; i < container->getItemCount(); ++i) {
        TAVItem *child = container->getItemAt(i);
        const int classId = child->GetClassID();
        // Hidden names take no part, as on the disk: such items stay as they are.
        if ((classId != TAV_CLASS_FILE && classId != TAV_CLASS_FOLDER) || child->GetName().startsWith(QLatin1Char('.')))
            continue;
        TAVFolderEntry entry;
        entry.path = prefix + child->GetName();
        entry.modified = child->GetModifiedDate();
        entry.isDir = classId == TAV_CLASS_FOLDER;
        // Keyed through SyncComparison::keyOf. A later entry with the same key replaces the
        // earlier one.
        map->insert(SyncComparison::keyOf(entry.path), entry);
        if (entry.isDir)
            getVaultFolderInfo(entry.path + QLatin1Char('/'), map, static_cast<TAVItemContainer *>(child));
    }
    return 0;
}

int getDiskFolderInfo(QString root, TAVFolderMap *map, QHash<QString, QString> *skipped)
{
    // The peer folder itself was chosen by the user and may be a link;
    // below it no link is followed.
    const FolderHandle folder = FolderHandle::openChosen(root);
    if (!folder.isValid())
        return errno == ENOENT || errno == ENOTDIR ? 1 : 2;
    return DiskListing::list(folder, map, skipped) == DiskListing::Listed ? 0 : 2;
}

// Example: "/a/b/" is chopped to "/a/b" and split into "", "a", "b". The leading empty part is
// skipped and "a", then "b", are looked up. Each step must be a folder or a vault item.
TAVItemContainer *getItemContainer(TAVVault *vault, QString path)
{
    if (path.size() == 1 && path == QLatin1String("/"))
        return vault;
    if (path.size() >= 2 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    // "/" and the empty string both give the vault.
    if (parts.size() < 2)
        return vault;
    TAVItemContainer *current = vault;
    for (int i = 1; i < parts.size(); ++i) {
        TAVItem *item = current->getItem(parts.at(i));
        if (!item || (item->GetClassID() != TAV_CLASS_FOLDER && item->GetClassID() != TAV_CLASS_VAULT))
            return nullptr;
        current = static_cast<TAVItemContainer *>(item);
    }
    return current;
}

// Unlike getItemContainer, there is no trailing-slash trim. Every part before the last must be a
// folder, and the last may be any item. The empty string gives null.
TAVItem *getItem(TAVVault *vault, QString path)
{
    if (path == QLatin1String("/"))
        return vault;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return nullptr;
    TAVItemContainer *current = vault;
    TAVItem *item = nullptr;
    for (int i = 1; i < parts.size(); ++i) {
        item = current->getItem(parts.at(i));
        if (!item)
            return nullptr;
        if (i < parts.size() - 1) {
            if (item->GetClassID() != TAV_CLASS_FOLDER)
                return nullptr;
            current = static_cast<TAVItemContainer *>(item);
        }
    }
    return item;
}

// Example: "/docs/new" gives the parent "/docs/" and the name "new". A path without '/' gives an
// empty parent, which is the vault, and the whole path as the name.
int createVaultFolder(TAVVault *vault, QString path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString parentPath = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    TAVItemContainer *container = getItemContainer(vault, parentPath);
    if (!container) {
        LOG_ERROR << " error not container during create directory";
        return 1;
    }
    if (getItem(vault, path)) {
        LOG_ERROR << "Directory already exists";
        return 1;
    }
    if (!container->canAddFolder())
        return 1;
    container->addFolder(name);
    return 0;
}

int deleteVaultItem(TAVVault *vault, QString path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    TAVItem *item = getItem(vault, path);
    // The vault itself and items without a parent are never deleted.
    if (!item || !item->GetParent() || item == vault) {
        LOG_ERROR << " error file or vault not found during delete";
        return 1;
    }
    if (item->GetClassID() == TAV_CLASS_FOLDER && static_cast<TAVItemContainer *>(item)->getItemCount() > 0) {
        LOG_ERROR << "dir not empty";
        return 2;
    }
    // Deleted by name through the parent, with the name taken from the path's last segment.
    static_cast<TAVItemContainer *>(item->GetParent())->deleteItem(name);
    return 0;
}

// Compares length only, so equal-length strings are equivalent and the sort leaves their order.
bool descstringsort(const QString &a, const QString &b)
{
    return a.size() < b.size();
}

bool stringsort(const QString &a, const QString &b)
{
    return a.size() > b.size();
}
