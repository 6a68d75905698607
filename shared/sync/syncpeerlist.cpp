/*
 * Keeps a vault's peer list in its encrypted file and decides which disk folders may become peers.
 * add and remove each hold listMutex across reading the whole list, changing it in memory and
 * saving it back whole, so two callers never drop each other's change. add first refuses a disk
 * folder that overlaps the vault's own folder or a protected one, then a duplicate, then a peer
 * nested in an earlier one of its host. remove also drops the peer's state file and, when it
 * verifies, its marker. The protected folders are set from outside and read under their own mutex.
 */
#include "syncpeerlist.h"

#include "atomicfilewriter.h"
#include "fileutils.h"
#include "folderhandle.h"
#include "syncpeermarker.h"
#include "tavcryptofile.h"
#include "tavlogging.h"
#include "tavsync.h"
#include "tavvault.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Read, change and write of a peer list: one at a time.
QMutex listMutex;

// The protected folders have a mutex of their own, so setting or reading them never waits on a
// list being read or written under listMutex.
QMutex settingsMutex;
QStringList protectedList; // under settingsMutex

// Two disk folders: one holds the other, or they are the same.
bool foldersOverlap(const QString &a, const QString &b)
{
    // An empty path overlaps nothing, so an unset vault path or an empty protected entry never
    // refuses a peer by itself.
    return !a.isEmpty() && !b.isEmpty() && FileUtils::pathsOverlap(a, b);
}

// Vault folders compare by name without regard to case, as the vault finds them.
QString vaultFolderKey(const QString &folder)
{
    // Trailing slashes are cut so "Docs/" and "docs" give one key; the root "/" keeps its one
    // character, since the loop stops at size 1.
    QString key = folder.toCaseFolded();
    while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
        key.chop(1);
    return key;
}

} // namespace

SyncPeerList::ReadResult SyncPeerList::read(QList<TAVSyncEntry> *list, TAVVault *vault)
{
    const QString path = vault->getVaultSyncFileName();
    LOG_DEBUG << "reading sync list from" << path;
    // A link whose target is gone fails exists() but is a symlink, so it is not taken as no list:
    // it goes on to be opened, where a failure is Damaged, which add and remove refuse to save
    // over.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        list->clear();
        return Missing;
    }
    TAVCryptoFile file(path);
    TAVCipher cipher = TAV_CIPHER_NONE;
    unsigned int version = 0;
    const int opened = file.open(QIODevice::ReadOnly, &cipher, vault->getKey(), &version);
    if (opened != 0) {
        LOG_ERROR << "could not read sync list" << opened;
        return Damaged;
    }
    // The byte count is taken before reading, so a short read is Damaged rather than parsed as a
    // shorter list.
    const qint64 expected = file.size() - file.pos();
    const QByteArray payload = file.readAll();
    if (file.error() != QFileDevice::NoError || payload.size() != expected || !parseSyncList(payload, list)) {
        LOG_ERROR << "could not read sync list: damaged" << path;
        return Damaged;
    }
    return Read;
}

int SyncPeerList::save(const QList<TAVSyncEntry> &list, TAVVault *vault)
{
    const QString path = vault->getVaultSyncFileName();
    LOG_DEBUG << "saving sync list to" << path;
    QString error;
    const int written =
        AtomicFileWriter::writeDataFile(path, vault->getCipher(), vault->getKey(), 1, serializeSyncList(list), &error);
    if (written != AtomicFileWriter::Written) {
        LOG_ERROR << "could not write sync list" << written << error;
        return 1;
    }
    return 0;
}

int SyncPeerList::add(TAVVault *vault, const QString &host, const QString &diskFolder, const QString &vaultFolder)
{
    // Checked before the lock is taken: it needs only the vault's path and the protected list, not
    // the peer list.
    if (const int refused = checkDiskFolder(vault, diskFolder)) {
        LOG_ERROR << "sync peer refused" << diskFolder << refused;
        return refused;
    }
    QMutexLocker lock(&listMutex);
    QList<TAVSyncEntry> list;
    // Going on past a damaged list would replace every peer it holds with this one.
    if (read(&list, vault) == Damaged) {
        LOG_ERROR << "readSyncList failed";
        return TAVSync::ListUnreadable;
    }
    // A pair that is already listed returns PeerExists before anything is saved.
    for (const TAVSyncEntry &entry : qAsConst(list)) {
        if (entry.sameFolders(host, diskFolder, vaultFolder))
            return TAVSync::PeerExists;
    }
    TAVSyncEntry entry;
    // A fresh id names this peer's state file and its marker in the disk folder.
    entry.id = QUuid::createUuid();
    entry.host = host;
    entry.diskFolder = diskFolder;
    entry.vaultFolder = vaultFolder;
    list.append(entry);
    // The new entry is appended last so nestedInEarlier checks it against every existing peer; on
    // refusal the list is not saved.
    if (nestedInEarlier(list, list.size() - 1)) {
        LOG_ERROR << "sync peer refused: nested in another" << diskFolder;
        return TAVSync::NestedPeer;
    }
    if (save(list, vault) != 0) {
        LOG_ERROR << "write synclist failed";
        return TAVSync::ListNotWritten;
    }
    return TAVSync::PeerOk;
}

int SyncPeerList::remove(TAVVault *vault, const QString &host, const QString &diskFolder, const QString &vaultFolder)
{
    QMutexLocker lock(&listMutex);
    QList<TAVSyncEntry> list;
    // No list and an unreadable list both give 1: there is no peer to remove, and a damaged list
    // must not be saved over.
    switch (read(&list, vault)) {
    case Missing:
        return 1;
    case Damaged:
        LOG_ERROR << "readSyncList failed";
        return 1;
    case Read:
        break;
    }
    int index = -1;
    for (int i = 0; i < list.size() && index < 0; ++i) {
        if (list.at(i).sameFolders(host, diskFolder, vaultFolder))
            index = i;
    }
    if (index < 0)
        return 2;
    const TAVSyncEntry peer = list.takeAt(index);
    FileUtils::removeDelayed(TAVSync::stateFilePath(vault, peer.id), false);
    // The marker goes with the peer when its folder is there and the marker
    // proves to be this vault's: nothing else in the user's folder is touched.
    const FolderHandle folder = FolderHandle::openChosen(peer.diskFolder);
    QByteArray mark;
    // The marker is removed only when read returns Found, that is when its MAC verifies under this
    // vault's key and this peer's id; Missing or Foreign leave the folder as it is.
    if (folder.isValid() && SyncPeerMarker::read(folder, vault->getKey(), peer.id, &mark) == SyncPeerMarker::Found)
        folder.removeFile(SyncPeerMarker::fileName(peer.id));
    LOG_DEBUG << "remove" << host << diskFolder << vaultFolder;
    if (save(list, vault) != 0) {
        LOG_ERROR << "write synclist failed";
        return 3;
    }
    return 0;
}

bool SyncPeerList::nestedInEarlier(const QList<TAVSyncEntry> &list, int index)
{
    const TAVSyncEntry &peer = list.at(index);
    // Disk folders are compared after resolvedPath, so two spellings that resolve alike take the
    // same-folder branch.
    const QString folder = FileUtils::resolvedPath(peer.diskFolder);
    const QString vaultFolder = vaultFolderKey(peer.vaultFolder);
    for (int i = 0; i < index; ++i) {
        const TAVSyncEntry &other = list.at(i);
        // Only peers of the same host are compared.
        if (other.host != peer.host)
            continue;
        if (FileUtils::resolvedPath(other.diskFolder) != folder) {
            if (foldersOverlap(peer.diskFolder, other.diskFolder))
                return true;
        } else {
            // The same pair twice is only done twice; one inside the other
            // grows at every run.
            const QString otherVault = vaultFolderKey(other.vaultFolder);
            // Example: vault folders "/a" and "/a/b" on one disk folder nest, as "/a/b" starts
            // with "/a/"; "/a" and "/ab" do not; "/" nests with any other folder.
            if (otherVault != vaultFolder
                && (vaultFolder == QLatin1String("/") || otherVault == QLatin1String("/")
                    || vaultFolder.startsWith(otherVault + QLatin1Char('/'))
                    || otherVault.startsWith(vaultFolder + QLatin1Char('/'))))
                return true;
        }
    }
    return false;
}

int SyncPeerList::checkDiskFolder(TAVVault *vault, const QString &diskFolder)
{
    // The vault's own folder is checked before the protected ones, so a folder that overlaps both
    // gives VaultFolderPeer.
    if (foldersOverlap(diskFolder, vault->getFullPhysicalVaultPath()))
        return TAVSync::VaultFolderPeer;
    for (const QString &folder : protectedFolders()) {
        if (foldersOverlap(diskFolder, folder))
            return TAVSync::ProtectedFolder;
    }
    return 0;
}

void SyncPeerList::setProtectedFolders(const QStringList &folders)
{
    QMutexLocker lock(&settingsMutex);
    protectedList = folders;
}

QStringList SyncPeerList::protectedFolders()
{
    QMutexLocker lock(&settingsMutex);
    return protectedList;
}
