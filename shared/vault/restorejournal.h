#ifndef RESTOREJOURNAL_H
#define RESTOREJOURNAL_H

#include "tavkey.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class FolderHandle;

// What a restore leaves beside a vault folder while it switches the vault's
// files (".<vault folder>.restore-journal"), and the one place that acts on
// it: before any load of the vault, a restore that was cut off is finished or
// undone. The journal lies on the drive and may have been put there by
// anyone, so it orders nothing it can't prove: it is signed with a key made
// from the vault's key and bound to the vault folder's name; the folders it
// names are the restore's own by name and must be real folders beside the
// vault; every step below them is taken without following a link; and it
// acts only while the vault's index is the one it was written for (the index
// before the switch or after it), so an old journal put back later is
// refused. A journal that is refused changes nothing and is reported.
class RestoreJournal : public QObject
{
    Q_OBJECT
public:
    enum State : qint32 {
        Copying = 1,   // the backup is being copied into the staging folder; the vault untouched
        Switching = 2, // files are being renamed into the vault folder
        Committed = 3, // the restored vault loaded: it stays
    };
    struct Record
    {
        State state = Copying;
        QString staging;   // folder names beside the vault, not paths
        QString aside;
        QByteArray oldIndex; // SHA-256 of the vault's index.dat before the switch; empty: there was none
        QByteArray newIndex; // SHA-256 of the restored index.dat
        QStringList newFiles;    // placed where the vault had no file of that name
        QStringList madeFolders; // folders the switch made in the vault folder
    };

    enum Outcome {
        Nothing = 0,
        Cleaned,    // a restore cut off before it changed the vault: its copies went
        Finished,   // a restore cut off once the restored vault stood: finished
        RolledBack, // a restore cut off while it switched: the vault is as it was
        Stuck,      // a roll back that could not put every file back; the journal stays
        Refused,    // a journal that can't be read or isn't this vault's: left as it is
    };

    static QString fileName(const QString &vaultFolder); // ".<name>.restore-journal"
    static QString path(const QString &vaultFolder);
    // The folder names a restore of `vaultFolder` makes beside it.
    static bool isStagingName(const QString &vaultFolder, const QString &name);
    static bool isAsideName(const QString &vaultFolder, const QString &name);
    // The names a restore places in a vault folder: its data files
    // ("index.dat"), body folders ("0a") and bodies ("0a/0a<30 more>").
    static bool isVaultFileName(const QString &relative);
    static bool isBodyFolderName(const QString &relative);

    // Written whole and synced; false when not.
    static bool write(const QString &vaultFolder, const TAVKey &key, const Record &record);
    enum ReadResult { Absent, Read, Unreadable, NotOurs };
    static ReadResult read(const QString &vaultFolder, const TAVKey &key, Record *record);
    // The journal's bytes for a record: its body, then the signature.
    static QByteArray encode(const QString &vaultFolder, const TAVKey &key, const Record &record);
    static QByteArray sign(const QString &vaultFolder, const TAVKey &key, const QByteArray &body);

    // SHA-256 of the folder's index.dat; empty when there is none, "?" when
    // it can't be read.
    static QByteArray indexDigest(const QString &vaultFolder);

    // Finishes or undoes a restore of the vault that was cut off, then
    // removes the empty folders restores left beside it. Reported through
    // notices() when the user has something to know.
    static Outcome recover(const QString &vaultFolder, const TAVKey &key);

    // While a restore runs on a folder, its own loads must not act on its
    // journal.
    class Hold
    {
    public:
        explicit Hold(const QString &vaultFolder);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        QString m_folder;
    };

    static RestoreJournal *notices();

signals:
    // `journal` is the journal's path.
    void recovered(const QString &vaultFolder, int outcome, const QString &journal);

private:
    RestoreJournal() = default;
    static Outcome apply(const FolderHandle &parent, const QString &vaultName, const Record &record);
};

#endif // RESTOREJOURNAL_H
