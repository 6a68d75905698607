/*
 * Keeps a signed, encrypted list of the body names a job is about to write into a vault folder, so
 * that bodies written before the job's index save can be found and removed on a later load. record
 * and forget rewrite the whole list as a count-prefixed QDataStream payload followed by a 32-byte
 * HMAC-SHA-256 tag. readList is the single reader. It sorts the file into Absent, Listed or
 * Damaged, and every other entry point acts on that verdict. removeUncommitted deletes the listed
 * bodies the index does not own, then the list, while a Damaged list is renamed aside rather than
 * trusted or written over.
 */
#include "pendingbodies.h"

#include "atomicfilewriter.h"
#include "folderhandle.h"
#include "tavcryptofile.h"
#include "tavlogging.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QDir>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdio.h>

namespace {

// The length of an HMAC-SHA-256 tag, which readList cuts off the end of the decrypted payload.
constexpr int kMacBytes = 32;
// Far more names than any job writes at once.
constexpr qint64 kMaxListBytes = qint64(64) << 20;

bool isBodyName(const QString &name)
{
    // Exactly 32 ASCII letters or digits, anchored with \A and \z, so a name holding a slash, a
    // dot or a newline never reaches the path built in removeUncommitted.
    static const QRegularExpression form(QStringLiteral("\\A[0-9A-Za-z]{32}\\z"));
    return form.match(name).hasMatch();
}

// The list is encrypted like every data file, which proves nothing: the
// keystream of any other data file of the vault opens it. It is signed too,
// with a key made from the vault's, so a list no one but this program could
// have written orders no removal.
QByteArray macOf(const TAVKey &key, const QByteArray &names)
{
    // The list key is HMAC-SHA-256 of a fixed label under the vault key, so it differs from the
    // key that encrypts the file yet can be derived again from the vault key alone.
    const QByteArray listKey =
        QMessageAuthenticationCode::hash(QByteArrayLiteral("pending bodies"), key.key, QCryptographicHash::Sha256);
    return QMessageAuthenticationCode::hash(names, listKey, QCryptographicHash::Sha256);
}

} // namespace

QString PendingBodies::fileName(const QString &vaultFolder)
{
    return vaultFolder + QStringLiteral("/pending.dat");
}

bool PendingBodies::record(const QString &vaultFolder, TAVCipher cipher, const TAVKey &key, const QStringList &bodyNames)
{
    // record appends to what is listed, so names left by an earlier unfinished job stay listed.
    QStringList names;
    // A damaged list is kept, never written over.
    if (readList(vaultFolder, key, &names) == Damaged && setAside(vaultFolder).isEmpty())
        return false;
    // Duplicates are kept. A name listed twice is removed once by removeUncommitted (the second
    // time it is no longer a file), and forget drops both copies because it filters by set.
    names += bodyNames;
    QByteArray payload = encode(names);
    // The tag covers the plain encoded bytes, not the encrypted file, so readList recomputes it
    // after decryption.
    payload += macOf(key, payload);
    QString error;
    // Any result but Written is logged with its error text and makes record return false.
    const int written = AtomicFileWriter::writeDataFile(fileName(vaultFolder), cipher, key, 1, payload, &error);
    if (written != AtomicFileWriter::Written) {
        LOG_ERROR << "could not write the list of pending bodies" << written << error;
        return false;
    }
    return true;
}

QByteArray PendingBodies::encode(const QStringList &names)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // parse sets the same stream version, so it reads exactly what encode wrote. For example, two
    // names give a four-byte count of 2, then each QString as a four-byte byte length followed by
    // its UTF-16 bytes.
    stream.setVersion(15);
    stream << quint32(names.size());
    for (const QString &name : names)
        stream << name;
    return bytes;
}

bool PendingBodies::parse(const QByteArray &list, QStringList *names)
{
    // Cleared first, so a false return always leaves names empty.
    names->clear();
    QDataStream stream(list);
    stream.setVersion(15);
    quint32 count = 0;
    stream >> count;
    // Each name takes at least its four-byte length: Qt's own list reader
    // would reserve whatever count it finds before reading a single name.
    if (stream.status() != QDataStream::Ok || qint64(count) > list.size() / 4)
        return false;
    // The loop stops at the first stream error, and the check below discards any names read before
    // it.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        names->append(name);
    }
    // atEnd rejects trailing bytes, so the count must match the payload exactly: a count of 3 over
    // two encoded names fails on the third read.
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        names->clear();
        return false;
    }
    return true;
}

PendingBodies::ListState PendingBodies::readList(const QString &vaultFolder, const TAVKey &key, QStringList *names)
{
    names->clear();
    const QString path = fileName(vaultFolder);
    const FolderHandle folder = FolderHandle::open(QDir::cleanPath(vaultFolder));
    const FolderHandle::Kind kind = folder.kind(QStringLiteral("pending.dat"));
    // A vault folder that can't be opened as one is left to the load to report.
    if (!folder.isValid() || kind == FolderHandle::Missing)
        return Absent;
    // Anything that exists but is not reported as a file, such as a folder, counts as Damaged, so
    // record sets it aside instead of writing over it.
    if (kind != FolderHandle::File) {
        LOG_ERROR << "the list of pending bodies is not a file" << path;
        return Damaged;
    }
    TAVCryptoFile file(path);
    TAVCipher cipher = TAV_CIPHER_NONE;
    unsigned int version = 0;
    // A wrong key or a bad header makes the list Damaged, not Absent, so removeUncommitted removes
    // nothing on it.
    if (file.open(QIODevice::ReadOnly, &cipher, key, &version) != 0) {
        LOG_ERROR << "the list of pending bodies does not open" << path;
        return Damaged;
    }
    // The bytes after the header, as TAVCryptoFile reports them. readAll must return exactly this
    // many.
    const qint64 expected = file.size() - file.pos();
    if (expected > kMaxListBytes) {
        LOG_ERROR << "the list of pending bodies is too large to be one" << path;
        return Damaged;
    }
    const QByteArray payload = file.readAll();
    if (file.error() != QFileDevice::NoError || payload.size() != expected || payload.size() < kMacBytes) {
        LOG_ERROR << "the list of pending bodies can't be read" << path;
        return Damaged;
    }
    // With a 100-byte payload, the first 68 bytes are the encoded list and the last 32 bytes are
    // the tag.
    const QByteArray list = payload.left(payload.size() - kMacBytes);
    const QByteArray mac = macOf(key, list);
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    if (CRYPTO_memcmp(mac.constData(), payload.constData() + list.size(), kMacBytes) != 0) {
        LOG_ERROR << "the list of pending bodies was not written for this vault: nothing removed" << path;
        return Damaged;
    }
    if (!parse(list, names)) {
        LOG_ERROR << "the list of pending bodies is damaged" << path;
        return Damaged;
    }
    return Listed;
}

// Absent and Damaged both give an empty list here. The difference between them matters only to
// record, forget and removeUncommitted.
QStringList PendingBodies::read(const QString &vaultFolder, const TAVKey &key)
{
    QStringList names;
    readList(vaultFolder, key, &names);
    return names;
}

QString PendingBodies::setAside(const QString &vaultFolder)
{
    // Kept under a name no backup copies and no later list replaces.
    const QString path = fileName(vaultFolder);
    // Tries pending.dat.damaged, then pending.dat.damaged-2 up to -99. RENAME_NOREPLACE makes
    // renameat2 fail with EEXIST instead of replacing a list kept earlier, and any other error
    // ends the search.
    for (int n = 1; n < 100; ++n) {
        const QString kept = path + QStringLiteral(".damaged") + (n > 1 ? QLatin1Char('-') + QString::number(n) : QString());
        if (::renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD, QFile::encodeName(kept).constData(),
                        RENAME_NOREPLACE)
            == 0) {
            LOG_WARNING << "the damaged list of pending bodies was kept as" << kept;
            return kept;
        }
        if (errno != EEXIST)
            break;
    }
    // errno comes from the last renameat2: EEXIST when all 99 names were taken.
    LOG_ERROR << "the damaged list of pending bodies could not be set aside:" << path << std::strerror(errno);
    return QString();
}

void PendingBodies::clear(const QString &vaultFolder)
{
    const QString path = fileName(vaultFolder);
    // A missing file is not an error, and a remove that fails is only logged.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        LOG_ERROR << "could not remove" << path;
}

void PendingBodies::forget(const QString &vaultFolder, TAVCipher cipher, const TAVKey &key, const QStringList &bodyNames)
{
    QStringList names;
    // Only a verified list is rewritten. An Absent or Damaged list returns with the file
    // untouched.
    if (readList(vaultFolder, key, &names) != Listed)
        return;
    const QSet<QString> gone(bodyNames.cbegin(), bodyNames.cend());
    QStringList left;
    for (const QString &name : qAsConst(names)) {
        if (!gone.contains(name))
            left << name;
    }
    // No listed name matched, so the file is not rewritten.
    if (left.size() == names.size())
        return;
    if (left.isEmpty()) {
        clear(vaultFolder);
        return;
    }
    // Signed the same way as in record, so readList accepts the rewritten list.
    QByteArray payload = encode(left);
    payload += macOf(key, payload);
    QString error;
    if (AtomicFileWriter::writeDataFile(fileName(vaultFolder), cipher, key, 1, payload, &error) != AtomicFileWriter::Written)
        LOG_ERROR << "could not write the list of pending bodies" << error;
}

int PendingBodies::removeUncommitted(const QString &vaultFolder, const TAVKey &key, const QSet<QString> &owned,
                                     QString *keptDamaged)
{
    QStringList names;
    const ListState state = readList(vaultFolder, key, &names);
    if (state == Absent)
        return 0;
    if (state == Damaged) {
        // Removes nothing; kept and named.
        const QString kept = setAside(vaultFolder);
        // When the rename fails, the original path is reported, so the caller still learns which
        // file was refused.
        if (keptDamaged)
            *keptDamaged = kept.isEmpty() ? fileName(vaultFolder) : kept;
        return 0;
    }
    int removed = 0;
    // Reached through the open vault folder: a body folder that is a link
    // (to the user's home, say) is not followed.
    const FolderHandle folder = FolderHandle::open(QDir::cleanPath(vaultFolder));
    for (const QString &name : qAsConst(names)) {
        // Names that fail isBodyName are skipped rather than joined into a path, and bodies the
        // index owns stay.
        if (!isBodyName(name) || owned.contains(name))
            continue;
        // Bodies lie in a subfolder named by their first two characters: a name beginning "Qz" is
        // looked for as Qz/<name>.
        const QString relative = name.left(2) + QLatin1Char('/') + name;
        const QString body = vaultFolder + QLatin1Char('/') + relative;
        // Only a regular file is removed. A missing body, or anything else at that name, is left
        // in place and not counted.
        if (folder.kind(relative) != FolderHandle::File)
            continue;
        if (folder.removeFile(relative)) {
            LOG_INFO << "removed a body no index names, left by a job that ended before its save:" << body;
            ++removed;
        }
    }
    // The list is cleared whatever removeFile returned above, and the count holds only the
    // removals that succeeded.
    clear(vaultFolder);
    return removed;
}
