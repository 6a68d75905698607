/*
 * Reads, writes, encodes and decodes the bytes of a peer's state file. readBytes loads a
 * size-bounded file, writeBytes replaces it whole, serialize writes a count followed by one (key,
 * 0) pair per distinct key, and parse checks that layout and hands back the keys only when it all
 * reads.
 */
#include "syncstatefile.h"

#include "atomicfilewriter.h"
#include "fileutils.h"

#include <QDataStream>
#include <QFile>
#include <QSet>

namespace {

// A state lists every path of a peer: far more than any peer holds.
constexpr qint64 kMaxStateBytes = qint64(512) << 20;

} // namespace

SyncStateFile::Result SyncStateFile::readBytes(const QString &path, QByteArray *bytes)
{
    bytes->clear();
    QFile file(path);
    // Any refusal by openStored counts as Missing; only a read error after opening counts as
    // Damaged.
    if (!FileUtils::openStored(file, kMaxStateBytes))
        return Missing;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? Read : Damaged;
}

bool SyncStateFile::writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return AtomicFileWriter::writePlainFile(path, bytes, error);
}

QByteArray SyncStateFile::serialize(const QStringList &keys)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(15);
    // The set drops duplicates, so the count matches the pairs written; their order is the set's,
    // not the list's.
    const QSet<QString> unique(keys.cbegin(), keys.cend());
    stream << quint32(unique.size());
    for (const QString &key : unique)
        stream << key << qint32(0);
    return bytes;
}

bool SyncStateFile::parse(const QByteArray &bytes, QStringList *keys)
{
    keys->clear();
    QDataStream stream(bytes);
    stream.setVersion(15);
    // With 20 bytes, the bound below allows at most (20 - 4) / 8 = 2 pairs, so a damaged count
    // cannot drive the loop far past the data.
    quint32 count = 0;
    stream >> count;
    // The smallest pair is an empty string's length and the value.
    if (stream.status() != QDataStream::Ok || count > quint64(bytes.size() - 4) / 8)
        return false;
    QStringList read;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        qint32 value = 0;
        stream >> key >> value;
        if (stream.status() != QDataStream::Ok)
            return false;
        read.append(key);
    }
    // Bytes left after the last pair make the whole payload damaged.
    if (!stream.atEnd())
        return false;
    *keys = read;
    return true;
}
