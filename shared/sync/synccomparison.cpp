#include "synccomparison.h"

#include "tavlogging.h"

namespace {

// A key lies under one of the keys (or is one).
template <typename Keys>
bool underAny(const QString &key, const Keys &keys)
{
    if (keys.isEmpty())
        return false;
    if (keys.contains(key))
        return true;
    for (int slash = key.indexOf(QLatin1Char('/')); slash >= 0; slash = key.indexOf(QLatin1Char('/'), slash + 1)) {
        if (keys.contains(key.left(slash)))
            return true;
    }
    return false;
}

// How the other side spells a path that exists on one side only: the nearest
// ancestor it has keeps its own spelling, the rest is taken as it is.
QString spelledLike(const TAVFolderMap &other, const QString &path)
{
    for (int slash = path.lastIndexOf(QLatin1Char('/')); slash > 0; slash = path.lastIndexOf(QLatin1Char('/'), slash - 1)) {
        const auto it = other.constFind(SyncComparison::keyOf(path.left(slash)));
        if (it != other.cend())
            return it->path + path.mid(slash);
    }
    return path;
}

// A file changed on its side at or after the moment the last run listed the
// disk (in milliseconds: an edit in the same second as the listing counts),
// and not later than this run's moment. FAT's two-second steps may round a
// time down by up to 2 s.
bool editedSince(const TAVFolderEntry &entry, const SyncLastState &last, bool coarseTimes)
{
    if (entry.isDir || !last.listed.isValid() || !entry.modified.isValid())
        return false;
    const qint64 slack = coarseTimes ? 2000 : 0;
    const qint64 modified = entry.modified.toMSecsSinceEpoch();
    return modified + slack >= last.listed.toMSecsSinceEpoch()
        && (!last.now.isValid() || modified <= last.now.toMSecsSinceEpoch() + slack + 999);
}

SyncAction action(const QString &vaultPath, const QString &diskPath, bool isDir)
{
    SyncAction a;
    a.vaultPath = vaultPath;
    a.diskPath = diskPath;
    a.isDir = isDir;
    return a;
}

} // namespace

bool SyncPlan::skips(const QString &key) const
{
    if (underAny(key, clashes))
        return true;
    for (const QString &skipped : ambiguous) {
        if (key == skipped || key.startsWith(skipped + QLatin1Char('/')))
            return true;
    }
    return false;
}

SyncLastState SyncLastState::ofPaths(const QStringList &relativePaths, const QDateTime &listed)
{
    QSet<QString> keys;
    for (const QString &path : relativePaths)
        keys.insert(SyncComparison::keyOf(path));
    SyncLastState state;
    state.knows = [keys](const QString &key) { return keys.contains(key); };
    state.size = keys.size();
    state.listed = listed;
    return state;
}

int SyncComparison::compareTimes(const QDateTime &vault, const QDateTime &disk, bool coarseTimes)
{
    const qint64 v = vault.toSecsSinceEpoch();
    const qint64 d = disk.toSecsSinceEpoch();
    const qint64 slack = coarseTimes ? 2 : 0;
    if (v + slack < d)
        return -1;
    if (d + slack < v)
        return 1;
    return 0;
}

SyncPlan SyncComparison::compare(const TAVFolderMap &vault, const TAVFolderMap &disk, const SyncLastState &last,
                                 const QSet<QString> &ambiguousDiskKeys, bool coarseTimes)
{
    SyncPlan plan;
    plan.ambiguous = ambiguousDiskKeys.values();
    plan.ambiguous.sort();
    // Entries that take no part don't make a side that held the peer's
    // files any less empty: a fresh drive's unreadable lost+found is one.
    if (last.size > 0 && vault.isEmpty() != disk.isEmpty()) {
        plan.guard = vault.isEmpty() ? SyncPlan::VaultSideEmpty : SyncPlan::DiskSideEmpty;
        return plan;
    }

    // A file on one side where the other has a folder: neither is copied
    // over the other, and nothing below the folder is decided from a side
    // that lacks it.
    for (auto it = vault.cbegin(); it != vault.cend(); ++it) {
        const auto found = disk.constFind(it.key());
        if (found != disk.cend() && it->isDir != found->isDir && !underAny(it.key(), ambiguousDiskKeys))
            plan.clashes.insert(it.key(), !it->isDir);
    }
    const auto skipped = [&](const QString &key) {
        return underAny(key, ambiguousDiskKeys) || underAny(key, plan.clashes);
    };

    for (auto it = vault.cbegin(); it != vault.cend(); ++it) {
        const QString &key = it.key();
        const TAVFolderEntry &v = it.value();
        if (skipped(key))
            continue;
        const auto found = disk.constFind(key);
        if (found != disk.cend()) {
            const TAVFolderEntry &d = found.value();
            if (v.isDir || d.isDir)
                continue;
            int order = compareTimes(v.modified, d.modified, coarseTimes);
            // A rebuilt item's time is not its own: the disk's copy stays.
            if (order != 0 && last.rebuilt(key))
                order = -1;
            if (order < 0) {
                LOG_DEBUG << v.path << "newer on disk" << "v=" << v.modified.toString(Qt::TextDate)
                          << "d=" << d.modified.toString(Qt::TextDate);
                plan.toVault.insert(key, action(v.path, d.path, false));
            } else if (order > 0) {
                LOG_DEBUG << v.path << "newer in vault" << "v=" << v.modified.toString(Qt::TextDate)
                          << "d=" << d.modified.toString(Qt::TextDate);
                plan.toDisk.insert(key, action(v.path, d.path, false));
            }
        } else if (last.knows(key) && !editedSince(v, last, coarseTimes)) {
            plan.delFromVault.insert(key, action(v.path, QString(), v.isDir));
        } else {
            plan.toDisk.insert(key, action(v.path, spelledLike(disk, v.path), v.isDir));
        }
    }
    for (auto it = disk.cbegin(); it != disk.cend(); ++it) {
        const QString &key = it.key();
        if (vault.contains(key) || skipped(key))
            continue;
        const TAVFolderEntry &d = it.value();
        if (last.knows(key) && !editedSince(d, last, coarseTimes))
            plan.delFromDisk.insert(key, action(QString(), d.path, d.isDir));
        else
            plan.toVault.insert(key, action(spelledLike(vault, d.path), d.path, d.isDir));
    }

    // A folder deleted on one side while something new arrived in it on the
    // other is made again rather than deleted, so the new item has a place
    // (only the items the state knew are deleted).
    const auto revive = [&](SyncActions &copies, SyncActions &deletions, bool toVault) {
        if (deletions.isEmpty())
            return;
        const QStringList keys = copies.keys();
        for (const QString &key : keys) {
            for (int slash = key.lastIndexOf(QLatin1Char('/')); slash > 0;
                 slash = key.lastIndexOf(QLatin1Char('/'), slash - 1)) {
                const auto it = deletions.find(key.left(slash));
                if (it == deletions.end() || !it->isDir)
                    continue;
                SyncAction folder = it.value();
                if (toVault)
                    folder.vaultPath = spelledLike(vault, folder.diskPath);
                else
                    folder.diskPath = spelledLike(disk, folder.vaultPath);
                copies.insert(it.key(), folder);
                deletions.erase(it);
            }
        }
    };
    revive(plan.toVault, plan.delFromDisk, true);
    revive(plan.toDisk, plan.delFromVault, false);
    return plan;
}
