#ifndef SYNCPEERMARKER_H
#define SYNCPEERMARKER_H

#include <QByteArray>
#include <QString>
#include <QUuid>

class FolderHandle;
class TAVKey;

// The hidden file a peer's disk folder carries, ".kolvanevave-<32 hex
// digits of the peer's id>", written at the end of every run of the peer.
//
// A state describes the folder the last run left; what the path names at the
// next run may be another folder (a drive not mounted leaves an empty mount
// point, a folder renamed away and made again, a freshly formatted drive).
// Device and inode don't survive a remount; a file inside the folder does.
// The marker holds the run's mark, the same 16 bytes its sealed state holds,
// and a MAC under a key made from the vault's: a state whose mark the folder
// does not carry was not written for this folder as it is now.
class SyncPeerMarker
{
public:
    enum Result {
        Found = 0,
        Missing = 1, // no marker of this peer in the folder
        Foreign = 2, // one is there, but not written for this peer under this vault's key
    };

    static QString fileName(const QUuid &peer);
    // Through the folder's descriptor; `mark` receives the mark when Found.
    static Result read(const FolderHandle &folder, const TAVKey &vaultKey, const QUuid &peer, QByteArray *mark);
    // Replaced whole and synced; false when not written.
    static bool write(const FolderHandle &folder, const TAVKey &vaultKey, const QUuid &peer, const QByteArray &mark);

    // "KVPM", a version byte (1), the 16-byte mark, then HMAC-SHA256 of the
    // bytes before it and the peer's id.
    static QByteArray encode(const TAVKey &vaultKey, const QUuid &peer, const QByteArray &mark);
    static Result decode(const QByteArray &bytes, const TAVKey &vaultKey, const QUuid &peer, QByteArray *mark);

private:
    SyncPeerMarker() = delete;
};

#endif // SYNCPEERMARKER_H
