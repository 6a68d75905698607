/*
 * Stores the sync state of one vault against one peer as a set of hashed path entries plus one
 * seal line. Each entry is a truncated HMAC of the path under a key derived from the vault key and
 * peer, so a file reveals no paths. The seal holds the kind, the listing time in milliseconds, a
 * random mark, and an HMAC over all of these and the sorted entries. decode() accepts a file only
 * when this seal matches and every other line is an entry. read() and write() wrap SyncStateFile
 * around decode() and encode().
 */
#include "sealedsyncstate.h"

#include "cryptothreadstate.h"
#include "randomsource.h"
#include "synccomparison.h"
#include "syncstatefile.h"
#include "tavkey.h"

#include <QStringList>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>

namespace {

// 16 bytes, written as 32 hex characters in the seal.
constexpr int kMarkBytes = 16;
// The SHA-256 HMAC size, written as 64 hex characters.
constexpr int kMacBytes = 32;
const QLatin1String kSealPrefix("seal:1:");

// Returns an empty array when HMAC fails; callers detect this by its size.
QByteArray hmacSha256(const QByteArray &key, const QByteArray &message)
{
    CryptoThreadState::releaseAtThreadEnd();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), key.size(), reinterpret_cast<const unsigned char *>(message.constData()),
              size_t(message.size()), out, &length))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(out), int(length));
}

bool isHex(const QString &text, int length)
{
    // Accepts only lowercase hex of the exact length, which matches what QByteArray::toHex()
    // writes.
    if (text.size() != length)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

QByteArray sealOf(const TAVKey &vaultKey, const QUuid &peer, SealedSyncState::Kind kind, qint64 listedMs,
                  const QByteArray &mark, const QSet<QString> &entries)
{
    // Sorted so that the QSet's iteration order can't change the seal.
    QStringList sorted(entries.cbegin(), entries.cend());
    std::sort(sorted.begin(), sorted.end());
    QByteArray message("kolvane sync state");
    message += peer.toRfc4122();
    message += char(kind);
    char time[8];
    // A fixed big-endian layout gives the same bytes on every platform.
    qToBigEndian(listedMs, time);
    message += QByteArray(time, 8);
    message += mark;
    for (const QString &entry : qAsConst(sorted))
        message += entry.toLatin1() + '\n';
    // The seal key is derived with its own label, separate from entryKey()'s, so the two keys
    // never coincide.
    return hmacSha256(hmacSha256(vaultKey.key, QByteArrayLiteral("sync state seal")), message);
}

} // namespace

QByteArray SealedSyncState::entryKey(const TAVKey &vaultKey, const QUuid &peer)
{
    // Per-peer, so one path gives different entries for different peers.
    return hmacSha256(vaultKey.key, QByteArrayLiteral("sync state entries") + peer.toRfc4122());
}

QString SealedSyncState::entryOf(const QByteArray &entryKey, const QString &relativePath)
{
    // The path goes through SyncComparison::keyOf() first. Only 16 bytes are kept, giving the 32
    // hex characters that decode() accepts as an entry.
    return QString::fromLatin1(hmacSha256(entryKey, SyncComparison::keyOf(relativePath).toUtf8()).left(16).toHex());
}

QByteArray SealedSyncState::newMark()
{
    QByteArray mark(kMarkBytes, '\0');
    // An empty mark signals that the random source failed.
    if (!RandomSource::bytes(reinterpret_cast<unsigned char *>(mark.data()), kMarkBytes))
        return QByteArray();
    return mark;
}

QByteArray SealedSyncState::encode(const TAVKey &vaultKey, const QUuid &peer, const Contents &contents)
{
    const qint64 ms = contents.listed.toMSecsSinceEpoch();
    const QByteArray mac = sealOf(vaultKey, peer, contents.kind, ms, contents.mark, contents.entries);
    QStringList keys(contents.entries.cbegin(), contents.entries.cend());
    // For example, kind 1 at 1000 ms becomes "seal:1:1:1000:" followed by 32 hex mark characters,
    // a colon and 64 hex MAC characters.
    keys << kSealPrefix + QStringLiteral("%1:%2:%3:%4")
                              .arg(int(contents.kind))
                              .arg(ms)
                              .arg(QString::fromLatin1(contents.mark.toHex()), QString::fromLatin1(mac.toHex()));
    return SyncStateFile::serialize(keys);
}

SealedSyncState::Result SealedSyncState::decode(const QByteArray &bytes, const TAVKey &vaultKey, const QUuid &peer,
                                                Contents *contents)
{
    QStringList keys;
    if (!SyncStateFile::parse(bytes, &keys))
        return Damaged;
    QString seal;
    QSet<QString> entries;
    for (const QString &key : qAsConst(keys)) {
        if (key.startsWith(kSealPrefix)) {
            // A second seal line makes the file unsealed.
            if (!seal.isEmpty())
                return Unsealed;
            seal = key;
        } else if (isHex(key, 32)) {
            entries.insert(key);
        } else {
            return Unsealed;
        }
    }
    const QStringList parts = seal.mid(kSealPrefix.size()).split(QLatin1Char(':'));
    // If no seal line was found, mid() leaves one empty part, so the size check rejects it too.
    if (seal.isEmpty() || parts.size() != 4 || !isHex(parts.at(2), 2 * kMarkBytes) || !isHex(parts.at(3), 2 * kMacBytes))
        return Unsealed;
    bool kindOk = false;
    bool timeOk = false;
    const int kind = parts.at(0).toInt(&kindOk);
    const qint64 ms = parts.at(1).toLongLong(&timeOk);
    // Only the two known kinds are accepted.
    if (!kindOk || !timeOk || (kind != AfterRun && kind != AfterRepair))
        return Unsealed;
    const QByteArray mark = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray mac = QByteArray::fromHex(parts.at(3).toLatin1());
    const QByteArray expected = sealOf(vaultKey, peer, Kind(kind), ms, mark, entries);
    // The size check also catches an HMAC failure. CRYPTO_memcmp compares in constant time.
    if (expected.size() != kMacBytes || CRYPTO_memcmp(expected.constData(), mac.constData(), kMacBytes) != 0)
        return Unsealed;
    // *contents is written only when the whole file checks out.
    contents->kind = Kind(kind);
    contents->listed = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    contents->mark = mark;
    contents->entries = entries;
    return Read;
}

SealedSyncState::Result SealedSyncState::read(const QString &path, const TAVKey &vaultKey, const QUuid &peer,
                                              Contents *contents)
{
    QByteArray bytes;
    switch (SyncStateFile::readBytes(path, &bytes)) {
    case SyncStateFile::Missing:
        return Missing;
    case SyncStateFile::Damaged:
        return Damaged;
    case SyncStateFile::Read:
        break;
    }
    return decode(bytes, vaultKey, peer, contents);
}

bool SealedSyncState::write(const QString &path, const TAVKey &vaultKey, const QUuid &peer, const Contents &contents,
                            QString *error)
{
    // Encodes in memory first; any error text comes from SyncStateFile::writeBytes().
    return SyncStateFile::writeBytes(path, encode(vaultKey, peer, contents), error);
}
