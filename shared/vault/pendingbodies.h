#ifndef PENDINGBODIES_H
#define PENDINGBODIES_H

#include "tavcipherprops.h"
#include "tavkey.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The bodies a job writes into a vault folder before the save of the index
// that will name them: listed first ("pending.dat", a data file under the
// vault's key), so that a job killed before its save leaves a list, and the
// next load removes the listed bodies its index does not name. The list is
// signed with a key made from the vault's: one that does not open under the
// key or whose signature fails (damaged, forged) removes nothing.
class PendingBodies
{
public:
    // Body names are the 32-character base names of the body files.
    // Added to the list already there, written whole and synced before any
    // of the bodies is: false when not written (the job must not begin).
    static bool record(const QString &vaultFolder, TAVCipher cipher, const TAVKey &key, const QStringList &bodyNames);
    // The names listed; empty without a list or when it does not open.
    static QStringList read(const QString &vaultFolder, const TAVKey &key);
    // Once the index naming them is saved.
    static void clear(const QString &vaultFolder);
    // Takes these names off the list (once their bodies are gone), keeping
    // the others; the list goes when none is left. A damaged or missing list
    // is left as it is.
    static void forget(const QString &vaultFolder, TAVCipher cipher, const TAVKey &key, const QStringList &bodyNames);
    // Removes the listed bodies `owned` (the index's body names) lacks, then
    // the list. The number of bodies removed. A list that exists but does not
    // open or verify removes nothing: it is set aside ("pending.dat.damaged")
    // and its kept path given in `keptDamaged`.
    static int removeUncommitted(const QString &vaultFolder, const TAVKey &key, const QSet<QString> &owned,
                                 QString *keptDamaged = nullptr);

    static QString fileName(const QString &vaultFolder);

    // The list's plain bytes before its signature: a count, then the names.
    static QByteArray encode(const QStringList &names);
    // False, with no names, for bytes that are not a whole list.
    static bool parse(const QByteArray &list, QStringList *names);

private:
    enum ListState { Absent, Listed, Damaged };
    static ListState readList(const QString &vaultFolder, const TAVKey &key, QStringList *names);
    // The damaged list renamed aside; its new path, empty when it could not be.
    static QString setAside(const QString &vaultFolder);

    PendingBodies() = delete;
};

#endif // PENDINGBODIES_H
