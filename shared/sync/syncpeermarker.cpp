/*
 * Writes and checks the marker file: encode lays out the magic, the 16-byte mark and an
 * HMAC-SHA256 over both and the peer's id, and decode recomputes that MAC and compares it in
 * constant time. read and write go through a FolderHandle.
 */
#include "syncpeermarker.h"

#include "folderhandle.h"
#include "tavkey.h"
#include "tavsyncentry.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <openssl/crypto.h>

#include <cerrno>

namespace {

constexpr int kMarkBytes = 16;
constexpr int kMacBytes = 32;
constexpr int kHeadBytes = 5 + kMarkBytes;
const QByteArray kMagic = QByteArrayLiteral("KVPM\x01");

QByteArray macOf(const TAVKey &vaultKey, const QUuid &peer, const QByteArray &head)
{
    // An HMAC of a fixed label under the vault's key gives the marker a MAC key of its own.
    const QByteArray markerKey =
        QMessageAuthenticationCode::hash(QByteArrayLiteral("sync peer marker"), vaultKey.key, QCryptographicHash::Sha256);
    // The peer's id is covered by the MAC but not stored, so a marker copied under another peer's
    // name fails.
    return QMessageAuthenticationCode::hash(head + peer.toRfc4122(), markerKey, QCryptographicHash::Sha256);
}

} // namespace

QString SyncPeerMarker::fileName(const QUuid &peer)
{
    return QStringLiteral(".kolvanevave-") + UuidToSyncFileName(peer).chopped(5);
}

QByteArray SyncPeerMarker::encode(const TAVKey &vaultKey, const QUuid &peer, const QByteArray &mark)
{
    const QByteArray head = kMagic + mark;
    return head + macOf(vaultKey, peer, head);
}

SyncPeerMarker::Result SyncPeerMarker::decode(const QByteArray &bytes, const TAVKey &vaultKey, const QUuid &peer,
                                              QByteArray *mark)
{
    // Exactly 5 + 16 + 32 = 53 bytes with the magic in front; anything else is Foreign before any
    // MAC is computed.
    if (bytes.size() != kHeadBytes + kMacBytes || !bytes.startsWith(kMagic))
        return Foreign;
    const QByteArray head = bytes.left(kHeadBytes);
    const QByteArray mac = macOf(vaultKey, peer, head);
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    if (CRYPTO_memcmp(mac.constData(), bytes.constData() + kHeadBytes, kMacBytes) != 0)
        return Foreign;
    *mark = head.mid(kMagic.size());
    return Found;
}

SyncPeerMarker::Result SyncPeerMarker::read(const FolderHandle &folder, const TAVKey &vaultKey, const QUuid &peer,
                                            QByteArray *mark)
{
    mark->clear();
    QByteArray bytes;
    if (folder.readFile(fileName(peer), 4096, &bytes))
        return decode(bytes, vaultKey, peer, mark);
    // After a failed readFile, errno decides: ENOENT means no marker; any other failure is
    // Foreign, which remove leaves in place.
    return errno == ENOENT ? Missing : Foreign;
}

bool SyncPeerMarker::write(const FolderHandle &folder, const TAVKey &vaultKey, const QUuid &peer, const QByteArray &mark)
{
    // Only a 16-byte mark is written, so what decode reads back always has its fixed size.
    if (mark.size() != kMarkBytes)
        return false;
    return folder.replaceFile(fileName(peer), encode(vaultKey, peer, mark));
}
