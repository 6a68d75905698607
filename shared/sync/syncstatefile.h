#ifndef SYNCSTATEFILE_H
#define SYNCSTATEFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes of a peer's state file: a hash from string to qint32 (always 0)
// in a data stream, quint32 count then (QString, qint32) pairs. What the
// keys mean, and whether they can be trusted, is SealedSyncState's.
class SyncStateFile
{
public:
    enum Result { Read = 0, Missing = 1, Damaged = 2 };

    // A regular file only (a link or a FIFO in a state's place is no state),
    // of a bounded size.
    static Result readBytes(const QString &path, QByteArray *bytes);
    // Replaced whole (temporary file, then renamed); false when not written.
    static bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

    static QByteArray serialize(const QStringList &keys);
    // All or nothing: false for a short, overlong or damaged payload.
    static bool parse(const QByteArray &bytes, QStringList *keys);

private:
    SyncStateFile() = delete;
};

#endif // SYNCSTATEFILE_H
