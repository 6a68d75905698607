#ifndef SYNCPEERLIST_H
#define SYNCPEERLIST_H

#include "tavsyncentry.h"

#include <QList>
#include <QString>
#include <QStringList>

class TAVVault;

// A vault's peers ("synclist.dat", encrypted under the vault's key): reading,
// writing, adding and removing one, and which disk folders a peer may have.
// Read, change and write of the list are one step for all callers.
class SyncPeerList
{
public:
    enum ReadResult { Read = 0, Missing = 1, Damaged = 2 };
    // Read: the list replaced. Missing: no list file (an empty list).
    // Damaged: it can't be opened or read whole (the list as it was).
    static ReadResult read(QList<TAVSyncEntry> *list, TAVVault *vault);
    // 0 written (whole, replacing the old file only when complete); 1 not written.
    static int save(const QList<TAVSyncEntry> &list, TAVVault *vault);
    // TAVSync::PeerResult.
    static int add(TAVVault *vault, const QString &host, const QString &diskFolder, const QString &vaultFolder);
    // 0 removed (its state file removed in the background, and its marker
    // when the folder holds one that verifies); 1 list
    // unreadable; 2 no such peer; 3 list not written.
    static int remove(TAVVault *vault, const QString &host, const QString &diskFolder, const QString &vaultFolder);

    // The peer at `index` can't run beside an earlier one of its host: its
    // disk folder holds or lies inside the other's, or is the same folder
    // while one vault folder holds the other. Either way a run would copy
    // the vault into itself, one level deeper each time.
    static bool nestedInEarlier(const QList<TAVSyncEntry> &list, int index);
    // 0 the disk folder may be a peer of the vault, else
    // TAVSync::VaultFolderPeer or TAVSync::ProtectedFolder.
    static int checkDiskFolder(TAVVault *vault, const QString &diskFolder);
    static void setProtectedFolders(const QStringList &folders);
    static QStringList protectedFolders();

private:
    SyncPeerList() = delete;
};

#endif // SYNCPEERLIST_H
