#ifndef SEALEDSYNCSTATE_H
#define SEALEDSYNCSTATE_H

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

class TAVKey;

// What a peer's last synchronisation left, bound to that peer and that run.
//
// The file lies on the stick in the clear, and what it lists decides what the
// next run deletes. So nothing in it is taken on trust:
// - an entry is a keyed hash of a relative path under a key made from the
//   vault's key and the peer's id: a state copied from another peer names
//   nothing here, and the file names no synchronised file;
// - the moment the run listed the disk folder and the run's mark (which the
//   peer folder's marker carries too) are stored inside: a file time moved by
//   a copy, or an older state put back, changes neither;
// - one seal, HMAC-SHA256 under a key made from the vault's key, covers the
//   peer id, the kind, the time, the mark and every entry. A state that fails
//   it is no state: the run then copies and deletes nothing.
//
// The bytes keep the plain state form (a data stream of a string-to-qint32
// hash, values 0); the seal is one more key, "seal:1:<kind>:<ms>:<mark>:<mac>".
class SealedSyncState
{
public:
    enum Kind : quint8 {
        AfterRun = 0,    // entries: what the peer's vault folder held after the run
        AfterRepair = 1, // entries: the vault paths (from its root) an index repair rebuilt
    };
    struct Contents
    {
        Kind kind = AfterRun;
        QDateTime listed; // when the run listed the disk folder
        QByteArray mark;  // 16 bytes
        QSet<QString> entries;
    };
    enum Result { Read = 0, Missing = 1, Damaged = 2, Unsealed = 3 };

    // Missing: no regular file there. Damaged: not a state at all. Unsealed:
    // a state, but not one this program wrote for this peer under this key
    // (or one written before states were sealed). Only Read fills `contents`.
    static Result read(const QString &path, const TAVKey &vaultKey, const QUuid &peer, Contents *contents);
    // Replaced whole (temporary file, then renamed); false when not written.
    static bool write(const QString &path, const TAVKey &vaultKey, const QUuid &peer, const Contents &contents,
                      QString *error = nullptr);

    static QByteArray encode(const TAVKey &vaultKey, const QUuid &peer, const Contents &contents);
    static Result decode(const QByteArray &bytes, const TAVKey &vaultKey, const QUuid &peer, Contents *contents);

    // The key a peer's entries are made under.
    static QByteArray entryKey(const TAVKey &vaultKey, const QUuid &peer);
    // The stored form of a relative path: the first 16 bytes of
    // HMAC-SHA256 of its comparison key (case-folded, UTF-8), in hex.
    static QString entryOf(const QByteArray &entryKey, const QString &relativePath);
    // A fresh mark for a run.
    static QByteArray newMark();

private:
    SealedSyncState() = delete;
};

#endif // SEALEDSYNCSTATE_H
