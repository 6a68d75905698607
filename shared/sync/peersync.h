#ifndef PEERSYNC_H
#define PEERSYNC_H

#include "folderhandle.h"
#include "synccomparison.h"
#include "tavcipherprops.h"
#include "tavkey.h"
#include "tavsyncentry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

class SyncRun;
class TAVVault;

// One peer's synchronisation within a run: the comparison of its two folders
// and its last state, the six phases, the index save and the new state.
//
// Everything below the peer's disk folder is reached through the folder's
// descriptor, opened once at the start: a step swapped for a link meanwhile
// is refused, never followed. What the last run left (its sealed state and
// the marker in the disk folder) is checked before it may order a deletion.
class PeerSync
{
    Q_DECLARE_TR_FUNCTIONS(TAVSync)

public:
    enum Outcome { Finished, Failed, Stopped, EndRun };

    PeerSync(SyncRun &run, const TAVSyncEntry &peer, bool nested);
    Outcome sync();

    // What the peer's last run left, as a run may use it now.
    struct Known
    {
        SyncLastState last;
        QString warning;         // why the state is not used (empty: it is, or there is none)
        bool unmarked = false;   // a state is there, but the folder carries no marker of this peer
        int knownCount = 0;      // the entries the state on the stick holds
    };
    // `now`: the end of this run's listing; a later time is no edit.
    static Known knownState(const TAVKey &vaultKey, const TAVSyncEntry &peer, const QString &statePath,
                            const FolderHandle &diskFolder, const QDateTime &now);
    // The line that refuses a peer whose folder is empty though it held
    // `count` items at the last synchronisation.
    static QString emptyDiskLine(const QString &diskFolder, int count);

    // Called before each write below a peer folder (a folder made, a file
    // decrypted), with the relative path: a test takes its turn there.
    static void setBeforeDiskWrite(const std::function<void(const QString &relative)> &hook);

private:
    bool phaseDiskFolders();
    bool phaseVaultFolders();
    bool phaseToDisk();
    bool phaseToVault();
    bool phaseDeleteInVault();
    bool phaseDeleteOnDisk();
    // The peer folder is still the one opened at the start; once it is
    // not, says so and stays false.
    bool peerIntact();
    // A skipped or kept path: told, and the run ends with errors.
    void skippedLine(const QString &text);
    // The entry `name` of `parent` is still as listed under `key` (or still absent).
    bool unchangedOnDisk(const QString &key, const FolderHandle &parent, const QByteArray &name) const;
    // Why the last name of a path may not be written on the disk (empty: it may).
    static QString refusedName(const QString &relative);
    // Why a path below the peer folder can't be reached.
    static QString unreachable(int error);
    void beforeDiskWrite(const QString &relative) const;

    SyncRun &m_run;
    TAVVault *m_vault;
    TAVSyncEntry m_peer;
    bool m_nested;
    FolderHandle m_root;
    dev_t m_rootDevice = 0;
    ino_t m_rootInode = 0;
    bool m_peerGone = false;
    QString m_vaultRoot;
    QString m_diskRoot;
    QString m_vaultFolder; // physical
    TAVCipher m_cipher = TAV_CIPHER_NONE;
    TAVKey m_key;
    QDateTime m_listed; // when the disk folder was listed
    SyncLastState m_last;
    TAVFolderMap m_vaultMap;
    TAVFolderMap m_diskMap;
    SyncPlan m_plan;
    QSet<QString> m_failedToDisk; // keys whose copy to the disk failed
    QSet<QString> m_leftOut;      // keys kept out of the state: changed on the disk during the run
    bool m_vaultChanged = false;
    bool m_unsavedBefore = false; // the tree held changes no index on the disk has
    bool m_bodiesWritten = false; // new bodies not yet synced to the disk
    bool m_bodiesPending = false; // the run's bodies are listed as pending
    bool m_itemFailed = false;
};

#endif // PEERSYNC_H
