#include "peersync.h"

#include "disklisting.h"
#include "filecipher.h"
#include "fileutils.h"
#include "pendingbodies.h"
#include "sealedsyncstate.h"
#include "syncpeermarker.h"
#include "syncrun.h"
#include "syncstatefile.h"
#include "tavexception.h"
#include "tavfile.h"
#include "tavfolder.h"
#include "tavlogging.h"
#include "tavsync.h"
#include "tavvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <exception>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Changes per call on the vault's thread: few enough to keep the GUI
// answering, many enough that the calls cost little.
constexpr int kChunk = 64;

QMutex hookMutex;
std::function<void(const QString &)> beforeWriteHook; // under hookMutex

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString fullVaultPath(const QString &vaultRoot, const QString &relative)
{
    return vaultRoot + relative;
}

QString exceptionText(const std::exception &e)
{
    return TAVException::textOf(e);
}

QString shown(const QString &text)
{
    return SyncRun::shown(text);
}

qint64 msecsOf(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Makes everything written on the file system that holds `folder` durable:
// one call for the many bodies of a run, in place of one sync per body.
bool syncFileSystem(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

QStringList sortedKeys(const SyncActions &actions, bool folders, bool (*order)(const QString &, const QString &),
                       bool diskSide)
{
    QStringList paths;
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it->isDir == folders)
            paths << it.key();
    }
    // By the length of the path on the side acted on: parents before children.
    std::stable_sort(paths.begin(), paths.end(), [&](const QString &a, const QString &b) {
        const SyncAction &x = actions[a];
        const SyncAction &y = actions[b];
        return order(diskSide ? x.diskPath : x.vaultPath, diskSide ? y.diskPath : y.vaultPath);
    });
    return paths;
}

QStringList allKeysSorted(const SyncActions &actions, bool (*order)(const QString &, const QString &), bool diskSide)
{
    QStringList paths = actions.keys();
    std::stable_sort(paths.begin(), paths.end(), [&](const QString &a, const QString &b) {
        const SyncAction &x = actions[a];
        const SyncAction &y = actions[b];
        return order(diskSide ? x.diskPath : x.vaultPath, diskSide ? y.diskPath : y.vaultPath);
    });
    return paths;
}

// The vault path of a peer's relative path, from the vault's root without
// the leading "/": what an index repair names the items it rebuilt by.
QString fromVaultRoot(const QString &vaultFolder, const QString &relative)
{
    QString folder = vaultFolder;
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder.isEmpty() ? relative : folder + QLatin1Char('/') + relative;
}

} // namespace

PeerSync::PeerSync(SyncRun &run, const TAVSyncEntry &peer, bool nested)
    : m_run(run), m_vault(run.vault()), m_peer(peer), m_nested(nested)
{
}

void PeerSync::setBeforeDiskWrite(const std::function<void(const QString &)> &hook)
{
    QMutexLocker lock(&hookMutex);
    beforeWriteHook = hook;
}

void PeerSync::beforeDiskWrite(const QString &relative) const
{
    std::function<void(const QString &)> hook;
    {
        QMutexLocker lock(&hookMutex);
        hook = beforeWriteHook;
    }
    if (hook)
        hook(relative);
}

QString PeerSync::emptyDiskLine(const QString &diskFolder, int count)
{
    return tr("The disk folder %1 is empty, but held %2 items at the last synchronization: "
              "nothing was deleted or copied for this peer.")
        .arg(shown(diskFolder))
        .arg(count);
}

PeerSync::Known PeerSync::knownState(const TAVKey &vaultKey, const TAVSyncEntry &peer, const QString &statePath,
                                     const FolderHandle &diskFolder, const QDateTime &now)
{
    Known known;
    known.last.now = now;
    // Read once: the seal is checked, and for an unmarked folder the
    // entries counted for its message, from the same bytes.
    QByteArray bytes;
    if (SyncStateFile::readBytes(statePath, &bytes) == SyncStateFile::Missing) {
        LOG_DEBUG << "opening of" << statePath << "failed";
        return known;
    }
    SealedSyncState::Contents contents;
    const SealedSyncState::Result read = SealedSyncState::decode(bytes, vaultKey, peer.id, &contents);
    QByteArray mark;
    const SyncPeerMarker::Result marker = SyncPeerMarker::read(diskFolder, vaultKey, peer.id, &mark);
    known.unmarked = marker != SyncPeerMarker::Found;
    QStringList keys;
    if (known.unmarked && SyncStateFile::parse(bytes, &keys))
        known.knownCount = int(std::count_if(keys.cbegin(), keys.cend(), [](const QString &k) { return k.size() == 32; }));

    if (read != SealedSyncState::Read) {
        // Read as a first synchronisation: nothing is deleted on either side.
        LOG_ERROR << "state file can't be used" << statePath << read;
        known.warning = tr("The synchronization state of %1 is damaged or was not written for this folder: "
                           "nothing is deleted on either side in this run.")
                            .arg(shown(peer.diskFolder));
        return known;
    }
    const QByteArray entryKey = SealedSyncState::entryKey(vaultKey, peer.id);
    const QSet<QString> entries = contents.entries;
    if (contents.kind == SealedSyncState::AfterRepair) {
        // Nothing known to delete; the rebuilt items' times are not trusted.
        const QString vaultFolder = peer.vaultFolder;
        known.last.rebuilt = [entries, entryKey, vaultFolder](const QString &key) {
            return entries.contains(SealedSyncState::entryOf(entryKey, fromVaultRoot(vaultFolder, key)));
        };
        // The repair left the folder's marker as it was: still there on the
        // folder last synchronised, whatever its mark.
        return known;
    }
    if (marker != SyncPeerMarker::Found || mark != contents.mark) {
        LOG_ERROR << "peer folder not the one of the last synchronization" << peer.diskFolder << marker;
        known.warning = marker == SyncPeerMarker::Found
            ? tr("The synchronization state of %1 is older than the folder's last synchronization: "
                 "nothing is deleted on either side in this run.")
                  .arg(shown(peer.diskFolder))
            : tr("The folder %1 is not the folder synchronized last time (its marker is missing): "
                 "nothing is deleted on either side in this run.")
                  .arg(shown(peer.diskFolder));
        return known;
    }
    known.last.knows = [entries, entryKey](const QString &key) {
        return entries.contains(SealedSyncState::entryOf(entryKey, key));
    };
    known.last.size = entries.size();
    known.last.listed = contents.listed;
    return known;
}

QString PeerSync::refusedName(const QString &relative)
{
    const QString name = relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
    if (FileUtils::isPortableFileName(name))
        return QString();
    return tr("The name holds characters that are not allowed on all platforms.");
}

QString PeerSync::unreachable(int error)
{
    if (error == ELOOP || error == ENOTDIR)
        return tr("It is reached through a symbolic link or a file: nothing was written through it.");
    return QString::fromLocal8Bit(std::strerror(error));
}

PeerSync::Outcome PeerSync::sync()
{
    const QString host = m_peer.host;
    const QString start = QStringLiteral("Starting synchronization on %1 %2 to %3")
                              .arg(host, shown(m_peer.diskFolder), shown(m_peer.vaultFolder));
    m_run.line(start);
    LOG_DEBUG << start;

    const int refused = m_nested ? int(TAVSync::NestedPeer) : TAVSync::checkDiskFolder(m_vault, m_peer.diskFolder);
    if (refused) {
        m_run.failed(m_peer.diskFolder, TAVSync::addSyncPeerMessage(refused));
        return Failed;
    }

    const QString statePath = TAVSync::stateFilePath(m_vault, m_peer.id);
    LOG_DEBUG << statePath;

    bool found = false;
    if (!m_run.onVault([&] {
            m_cipher = m_vault->getCipher();
            m_key = m_vault->getKey();
            m_vaultFolder = m_vault->getFullPhysicalVaultPath();
            m_unsavedBefore = m_vault->hasUnsavedChanges();
            if (TAVItemContainer *container = getItemContainer(m_vault, m_peer.vaultFolder)) {
                getVaultFolderInfo(QString(), &m_vaultMap, container);
                found = true;
            }
        }))
        return Stopped;
    if (!found) {
        m_run.failed(m_peer.vaultFolder);
        return Failed;
    }
    LOG_DEBUG << "vault contains" << m_vaultMap.size() << "files";

    // The folder is held from here on: every path below it is reached
    // through this descriptor.
    m_root = FolderHandle::openChosen(m_peer.diskFolder);
    struct stat rootStat;
    if (!m_root.isValid() || ::fstat(m_root.fd(), &rootStat) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            LOG_DEBUG << "getFolderInfo failed";
            m_run.failed(m_peer.diskFolder, tr("The folder does not exist."));
            return EndRun;
        }
        m_run.failed(m_peer.diskFolder, tr("The folder can't be read: nothing was deleted or copied for this peer."));
        return Failed;
    }
    m_rootDevice = rootStat.st_dev;
    m_rootInode = rootStat.st_ino;

    // Taken before the listing: whatever changes on the disk after it is
    // newer than this moment, for this run's checks and for the next run.
    m_listed = QDateTime::currentDateTimeUtc();
    QHash<QString, QString> skipped;
    if (DiskListing::list(m_root, &m_diskMap, &skipped) != DiskListing::Listed) {
        m_run.failed(m_peer.diskFolder, tr("The folder can't be read: nothing was deleted or copied for this peer."));
        return Failed;
    }
    // No file the listing saw is later than the end of the listing, unless
    // its time is wrong.
    const Known known = knownState(m_key, m_peer, statePath, m_root, QDateTime::currentDateTimeUtc());
    m_last = known.last;
    LOG_DEBUG << "disk contains" << m_diskMap.size() << "files";

    // A folder known to have been synchronised, empty now and without the
    // marker the last run left: what a drive that is not mounted leaves at
    // its mount point. Filled, it would take the vault onto the computer's
    // own disk, hidden later under the drive.
    if (known.unmarked && m_diskMap.isEmpty() && !m_vaultMap.isEmpty()) {
        const QString text = emptyDiskLine(m_peer.diskFolder, known.knownCount);
        LOG_WARNING << text;
        m_run.line(text);
        return Failed;
    }
    if (!known.warning.isEmpty())
        skippedLine(known.warning);

    m_vaultRoot = withSlash(m_peer.vaultFolder);
    m_diskRoot = withSlash(m_peer.diskFolder);
    const bool coarse = TAVSync::hasCoarseTimes(m_vaultFolder) || TAVSync::hasCoarseTimes(m_peer.diskFolder);
    const QList<QString> skippedKeys = skipped.keys();
    m_plan = SyncComparison::compare(m_vaultMap, m_diskMap, m_last,
                                     QSet<QString>(skippedKeys.cbegin(), skippedKeys.cend()), coarse);
    for (const QString &key : qAsConst(m_plan.ambiguous))
        skippedLine(skipped.value(key));
    QStringList clashes = m_plan.clashes.keys();
    clashes.sort();
    for (const QString &key : qAsConst(clashes)) {
        const QString path = m_vaultMap.value(key).path;
        skippedLine(m_plan.clashes.value(key)
                        ? tr("Skipped: %1 (a file in the vault, a folder on the disk)").arg(shown(path))
                        : tr("Skipped: %1 (a folder in the vault, a file on the disk)").arg(shown(path)));
    }
    if (m_plan.guard != SyncPlan::NoGuard) {
        const QString text = m_plan.guard == SyncPlan::DiskSideEmpty
            ? emptyDiskLine(m_peer.diskFolder, m_last.size)
            : tr("The vault folder %1 is empty, but held %2 items at the last synchronization: "
                 "nothing was deleted or copied for this peer.")
                  .arg(shown(m_peer.vaultFolder))
                  .arg(m_last.size);
        LOG_WARNING << text;
        m_run.line(text);
        return Failed;
    }

    // A phase returns false when the run stopped; one that finds the peer
    // folder gone or replaced ends early, and the rest is left undone.
    for (bool (PeerSync::*phase)() : {&PeerSync::phaseDiskFolders, &PeerSync::phaseVaultFolders, &PeerSync::phaseToDisk,
                                      &PeerSync::phaseToVault, &PeerSync::phaseDeleteInVault, &PeerSync::phaseDeleteOnDisk}) {
        if (!(this->*phase)())
            return Stopped;
        if (m_peerGone)
            break;
    }

    // One save for all the peer's changes: the index on the disk is the
    // one from before the run until everything is in. A tree an earlier,
    // stopped run changed is saved too: the state written below must never
    // name an item the index on the disk lacks.
    if (m_vaultChanged || m_unsavedBefore) {
        // The bodies first, then the index that refers to them: the save is
        // the commit point, so it must never name a body still in the cache.
        if (m_bodiesWritten && !syncFileSystem(m_vaultFolder)) {
            m_run.failed(m_vaultFolder, tr("The new files could not be written to the disk."));
            return Failed;
        }
        int saved = 1;
        if (!m_run.onVault([&] { saved = m_vault->save(); }))
            return Stopped;
        if (saved != 0) {
            m_run.failed(m_vault->getVaultIdxFileName(), tr("The vault's index could not be saved."));
            return Failed;
        }
    }
    // Every body of the run is now named by the index or was removed.
    if (m_bodiesPending)
        PendingBodies::clear(m_vaultFolder);

    // A state written for another folder than the one listed would have
    // the next run delete what this one copied out.
    if (!peerIntact())
        return Failed;

    // What the vault folder holds now, less the paths that never reached
    // the disk (read as deleted on the disk, they would be deleted in the
    // vault by the next run), and less what this run did not look at: a
    // skipped path keeps only what the last state knew of it.
    SealedSyncState::Contents state;
    state.kind = SealedSyncState::AfterRun;
    state.listed = m_listed;
    state.mark = SealedSyncState::newMark();
    const QByteArray entryKey = SealedSyncState::entryKey(m_key, m_peer.id);
    state.entries.reserve(m_vaultMap.size());
    for (auto it = m_vaultMap.cbegin(); it != m_vaultMap.cend(); ++it) {
        if ((m_failedToDisk.contains(it.key()) && !m_diskMap.contains(it.key())) || m_leftOut.contains(it.key()))
            continue;
        if (m_plan.skips(it.key()) && !m_last.knows(it.key()))
            continue;
        state.entries.insert(SealedSyncState::entryOf(entryKey, it->path));
    }
    QString error;
    if (state.mark.isEmpty() || !SealedSyncState::write(statePath, m_key, m_peer.id, state, &error)) {
        LOG_ERROR << "could not write syncfile" << statePath << error;
        m_run.failed(statePath, error);
        m_itemFailed = true;
    } else if (!SyncPeerMarker::write(m_root, m_key, m_peer.id, state.mark)) {
        // The next run finds no marker of this state: it deletes nothing.
        const QString marker = m_diskRoot + SyncPeerMarker::fileName(m_peer.id);
        m_run.failed(marker, QString::fromLocal8Bit(std::strerror(errno)));
        m_itemFailed = true;
    }
    m_run.line(tr("Done"));
    return m_itemFailed ? Failed : Finished;
}

bool PeerSync::peerIntact()
{
    if (m_peerGone)
        return false;
    struct stat st;
    if (::stat(QFile::encodeName(m_peer.diskFolder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_dev == m_rootDevice && st.st_ino == m_rootInode)
        return true;
    m_peerGone = true;
    m_itemFailed = true;
    const QString text = tr("The folder %1 was removed or replaced during the synchronization: nothing more was "
                            "copied or deleted for this peer.")
                             .arg(shown(m_peer.diskFolder));
    LOG_ERROR << text;
    m_run.line(text);
    return false;
}

void PeerSync::skippedLine(const QString &text)
{
    LOG_WARNING << text;
    m_run.line(text);
    m_itemFailed = true;
}

bool PeerSync::unchangedOnDisk(const QString &key, const FolderHandle &parent, const QByteArray &name) const
{
    struct stat st;
    const bool exists = ::fstatat(parent.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    const int error = errno;
    const auto listed = m_diskMap.constFind(key);
    if (listed == m_diskMap.cend())
        return !exists && error == ENOENT;
    return exists && S_ISREG(st.st_mode) && qint64(st.st_size) == listed->size
        && msecsOf(st.st_mtim) == listed->modified.toMSecsSinceEpoch();
}

bool PeerSync::phaseDiskFolders()
{
    const QStringList keys = sortedKeys(m_plan.toDisk, true, descstringsort, true);
    for (const QString &key : keys) {
        if (m_run.stopped())
            return false;
        if (!peerIntact())
            return true;
        const QString relative = m_plan.toDisk[key].diskPath;
        const QString path = m_diskRoot + relative;
        LOG_DEBUG << "need to make path on disk" << path;
        beforeDiskWrite(relative);
        // One level at a time (parents come first), from the listed parent:
        // never the peer folder or anything above it, never through a link.
        FolderHandle parent;
        QByteArray name;
        QString reason = refusedName(relative);
        if (reason.isEmpty() && (!m_root.parentOf(relative, &parent, &name) || !parent.makeFolder(QFile::decodeName(name))))
            reason = unreachable(errno);
        if (!reason.isEmpty()) {
            m_failedToDisk.insert(key);
            m_itemFailed = true;
            m_run.failed(path, reason);
        }
    }
    return true;
}

bool PeerSync::phaseVaultFolders()
{
    const QStringList keys = sortedKeys(m_plan.toVault, true, descstringsort, false);
    for (int first = 0; first < keys.size(); first += kChunk) {
        const QStringList chunk = keys.mid(first, kChunk);
        QList<int> results; // 0 created, 1 refused, 2 threw
        QStringList reasons;
        if (!m_run.onVault([&] {
                QSet<TAVItemContainer *> changed;
                for (const QString &key : chunk) {
                    const QString path = fullVaultPath(m_vaultRoot, m_plan.toVault[key].vaultPath);
                    LOG_DEBUG << "need to make path in vault" << path;
                    try {
                        const int result = createVaultFolder(m_vault, path);
                        results << (result == 0 ? 0 : 1);
                        reasons << QString();
                        if (result == 0) {
                            m_vault->noteUnsavedChanges();
                            changed.insert(getItemContainer(m_vault, path.left(path.lastIndexOf('/') + 1)));
                        }
                    } catch (const std::exception &e) {
                        results << 2;
                        reasons << exceptionText(e);
                    }
                    if (m_run.stopped())
                        break;
                }
                for (TAVItemContainer *c : qAsConst(changed))
                    m_vault->refresh(c);
            }))
            return false;
        for (int i = 0; i < results.size(); ++i) {
            const SyncAction &a = m_plan.toVault[chunk.at(i)];
            const QString path = fullVaultPath(m_vaultRoot, a.vaultPath);
            if (results.at(i) == 0) {
                m_vaultChanged = true;
                m_run.line(shown(a.vaultPath.mid(a.vaultPath.lastIndexOf('/') + 1)));
                TAVFolderEntry entry;
                entry.path = a.vaultPath;
                entry.isDir = true;
                m_vaultMap.insert(chunk.at(i), entry);
            } else {
                m_itemFailed = true;
                m_run.failed(path, reasons.at(i));
            }
        }
        if (results.size() < chunk.size())
            return false;
    }
    return true;
}

bool PeerSync::phaseToDisk()
{
    const QStringList keys = sortedKeys(m_plan.toDisk, false, descstringsort, true);
    for (int first = 0; first < keys.size(); first += kChunk) {
        const QStringList chunk = keys.mid(first, kChunk);
        QStringList bodies;
        QList<QDateTime> times;
        if (!m_run.onVault([&] {
                for (const QString &key : chunk) {
                    TAVItem *item = getItem(m_vault, fullVaultPath(m_vaultRoot, m_plan.toDisk[key].vaultPath));
                    const bool isFile = item && item->GetClassID() == TAV_CLASS_FILE;
                    bodies << (isFile ? static_cast<TAVFile *>(item)->getFullPhysicalFileName() : QString());
                    times << (isFile ? item->GetModifiedDate() : QDateTime());
                }
            }))
            return false;
        for (int i = 0; i < chunk.size(); ++i) {
            if (m_run.stopped())
                return false;
            if (!peerIntact())
                return true;
            const QString &key = chunk.at(i);
            const SyncAction &a = m_plan.toDisk[key];
            const QString vaultPath = fullVaultPath(m_vaultRoot, a.vaultPath);
            const QString diskPath = m_diskRoot + a.diskPath;
            LOG_DEBUG << "need to copy" << vaultPath << "to disk" << diskPath;
            m_run.line(QStringLiteral("Copy %1 from vault to disk %2").arg(shown(vaultPath), shown(diskPath)));
            QString reason;
            bool changed = false;
            FolderHandle parent;
            QByteArray name;
            struct stat st;
            if (bodies.at(i).isEmpty()) {
                reason = tr("The item is no longer in the vault.");
            } else if (!refusedName(a.diskPath).isEmpty()) {
                reason = refusedName(a.diskPath);
            } else {
                beforeDiskWrite(a.diskPath);
                // Through the listed parent: a step that became a link is refused.
                if (!m_root.parentOf(a.diskPath, &parent, &name))
                    reason = unreachable(errno);
                else if (::fstatat(parent.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                    reason = QStringLiteral("File [%1] is locked.\nPlease close the application which is locking that "
                                            "file and then try again.")
                                 .arg(shown(diskPath));
            }
            if (reason.isEmpty()) {
                LOG_DEBUG << "decrypt" << vaultPath << "to" << diskPath;
                try {
                    // Written beside the target and renamed over it when
                    // complete: a failure leaves the target as it was, and
                    // so does a target the user saved meanwhile.
                    QString why;
                    const int result = FileCipher::decryptInto(
                        bodies.at(i), parent.fd(), QFile::decodeName(name), m_cipher, m_key,
                        [&] {
                            changed = !unchangedOnDisk(key, parent, name);
                            return !changed && peerIntact();
                        },
                        &why);
                    if (result == 0) {
                        const qint64 ms = times.at(i).toMSecsSinceEpoch();
                        const qint64 rest = ((ms % 1000) + 1000) % 1000; // times before 1970 too
                        struct timespec stamps[2];
                        stamps[0].tv_sec = 0;
                        stamps[0].tv_nsec = UTIME_OMIT;
                        stamps[1].tv_sec = time_t((ms - rest) / 1000);
                        stamps[1].tv_nsec = long(rest) * 1000000;
                        ::utimensat(parent.fd(), name.constData(), stamps, AT_SYMLINK_NOFOLLOW);
                    } else if (result == 4 && !why.isEmpty()) {
                        reason = QStringLiteral("Decryption failed.") + QLatin1Char(' ') + why;
                    } else if (result != 5) {
                        reason = QStringLiteral("Decryption failed.");
                    }
                } catch (const std::exception &e) {
                    reason = exceptionText(e);
                }
            }
            if (m_peerGone)
                return true;
            if (changed) {
                m_leftOut.insert(key);
                skippedLine(tr("Kept %1: it changed on the disk during the synchronization.").arg(shown(diskPath)));
            } else if (reason.isEmpty()) {
                m_run.line(shown(vaultPath));
            } else {
                m_failedToDisk.insert(key);
                m_itemFailed = true;
                m_run.failed(vaultPath, reason);
            }
        }
    }
    return true;
}

bool PeerSync::phaseToVault()
{
    const QStringList keys = sortedKeys(m_plan.toVault, false, descstringsort, false);
    if (keys.isEmpty())
        return true;
    // Every body's name is listed before the first is written: a run killed
    // before its index save leaves bodies the next load can tell and remove.
    QHash<QString, QUuid> ids;
    QStringList names;
    for (const QString &key : keys) {
        const QUuid id = QUuid::createUuid();
        ids.insert(key, id);
        names << FileUtils::UuidToFileName(id);
    }
    if (!PendingBodies::record(m_vaultFolder, m_cipher, m_key, names)) {
        for (const QString &key : keys)
            m_run.failed(m_diskRoot + m_plan.toVault[key].diskPath, tr("The vault's folder can't be written."));
        m_itemFailed = true;
        return true;
    }
    m_bodiesPending = true;
    // The vault's sub-folders this run made or found: each looked at once.
    QSet<QString> madeFolders;
    for (int first = 0; first < keys.size(); first += kChunk) {
        const QStringList chunk = keys.mid(first, kChunk);
        struct Encrypted
        {
            QString key;
            QUuid id;
            QString body;
            QDateTime created;
            QDateTime modified;
            QString reason; // set when it failed
        };
        QList<Encrypted> done;
        // Encrypted here, each into a new body: the old body stays the
        // index's until the one save at the end.
        for (const QString &key : chunk) {
            if (m_run.stopped())
                break;
            const SyncAction &a = m_plan.toVault[key];
            const QString diskPath = m_diskRoot + a.diskPath;
            const QString vaultPath = fullVaultPath(m_vaultRoot, a.vaultPath);
            LOG_DEBUG << "need to copy" << diskPath << "to vault" << vaultPath;
            m_run.line(QStringLiteral("Copy %1 from disk to vault %2").arg(shown(diskPath), shown(vaultPath)));
            Encrypted e;
            e.key = key;
            e.id = ids.value(key);
            const QString name = FileUtils::UuidToFileName(e.id);
            e.body = m_vaultFolder + QLatin1Char('/') + name.left(2) + QLatin1Char('/') + name;
            if (!peerIntact())
                break;
            try {
                // Opened through the listed parent, never through a link.
                FolderHandle parent;
                QByteArray sourceName;
                if (!m_root.parentOf(a.diskPath, &parent, &sourceName))
                    throw TAVException(unreachable(errno));
                const int fd = ::openat(parent.fd(), sourceName.constData(),
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) {
                    if (errno == ELOOP)
                        throw TAVException(tr("Skipped: %1 (a symbolic link)").arg(shown(diskPath)));
                    throw TAVException(QStringLiteral("File %1 does not exist").arg(shown(diskPath)));
                }
                QFile in;
                if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
                    ::close(fd);
                    throw TAVException(TAV_CANNOT_ENCRYPT);
                }
                struct stat st;
                if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
                    throw TAVException(tr("Skipped: %1 (not a file or a folder)").arg(shown(diskPath)));
                // The dates as they were before the content is read: a
                // change made meanwhile is newer and found by the next run.
                e.modified = QDateTime::fromMSecsSinceEpoch(msecsOf(st.st_mtim), Qt::UTC);
                struct statx sx;
                e.created = ::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)
                    ? QDateTime::fromMSecsSinceEpoch(qint64(sx.stx_btime.tv_sec) * 1000 + sx.stx_btime.tv_nsec / 1000000,
                                                     Qt::UTC)
                    : e.modified;
                const QString bodyFolder = QFileInfo(e.body).absolutePath();
                if (!madeFolders.contains(bodyFolder)) {
                    QDir().mkpath(bodyFolder);
                    madeFolders.insert(bodyFolder);
                }
                // Synced all at once before the index save.
                m_bodiesWritten = true;
                if (FileCipher::encryptOpened(in, QFile::decodeName(sourceName), e.body, m_cipher, m_key,
                                              FileCipher::SyncLater, e.created)
                    != 0)
                    throw TAVException(TAV_CANNOT_ENCRYPT);
            } catch (const std::exception &ex) {
                e.reason = exceptionText(ex);
            }
            if (e.reason.isEmpty())
                m_run.line(shown(diskPath));
            done << e;
        }
        int applied = 0;
        const bool ran = m_run.onVault([&] {
            QSet<TAVItemContainer *> changed;
            for (; applied < done.size(); ++applied) {
                Encrypted &e = done[applied];
                if (!e.reason.isEmpty())
                    continue;
                if (m_run.stopped())
                    break;
                const SyncAction &a = m_plan.toVault[e.key];
                const QString vaultPath = fullVaultPath(m_vaultRoot, a.vaultPath);
                try {
                    TAVItem *item = getItem(m_vault, vaultPath);
                    TAVItemContainer *container = nullptr;
                    if (item && item->GetClassID() == TAV_CLASS_FILE) {
                        LOG_DEBUG << "encrypt (existing)" << vaultPath << "from" << m_diskRoot + a.diskPath;
                        static_cast<TAVFile *>(item)->adoptBody(e.id, e.created, e.modified);
                        container = static_cast<TAVItemContainer *>(item->GetParent());
                    } else if (item) {
                        e.reason = tr("A folder of that name is in the vault.");
                    } else {
                        container = getItemContainer(m_vault, vaultPath.left(vaultPath.lastIndexOf('/') + 1));
                        if (!container || !container->canAddFile()) {
                            e.reason = tr("Its folder is not in the vault.");
                            container = nullptr;
                        } else {
                            LOG_DEBUG << "encrypt (new)" << vaultPath << "from" << m_diskRoot + a.diskPath
                                      << "folder name is" << container->GetName();
                            container->addFileWithBody(m_diskRoot + a.diskPath, e.id, e.created, e.modified);
                        }
                    }
                    if (container) {
                        m_vault->noteUnsavedChanges();
                        changed.insert(container);
                    }
                } catch (const std::exception &ex) {
                    e.reason = exceptionText(ex);
                }
            }
            for (TAVItemContainer *c : qAsConst(changed))
                m_vault->refresh(c);
        });
        const int kept = ran ? applied : 0;
        for (int i = 0; i < done.size(); ++i) {
            const Encrypted &e = done.at(i);
            const SyncAction &a = m_plan.toVault[e.key];
            if (i >= kept || !e.reason.isEmpty()) {
                // Never listed by an index: no one else knows this body.
                QFile::remove(e.body);
                if (i < kept) {
                    m_itemFailed = true;
                    m_run.failed(m_diskRoot + a.diskPath, e.reason);
                }
                continue;
            }
            m_vaultChanged = true;
            TAVFolderEntry entry;
            entry.path = a.vaultPath;
            entry.modified = e.modified;
            m_vaultMap.insert(e.key, entry);
        }
        if (m_peerGone)
            return true;
        if (kept < chunk.size())
            return false;
    }
    return true;
}

bool PeerSync::phaseDeleteInVault()
{
    // Decided from a listing of the peer folder: not when it went since.
    if (!peerIntact())
        return true;
    const QStringList keys = allKeysSorted(m_plan.delFromVault, stringsort, false);
    for (int first = 0; first < keys.size(); first += kChunk) {
        const QStringList chunk = keys.mid(first, kChunk);
        QList<int> results; // deleteVaultItem's, or -1 when it threw
        QStringList reasons;
        if (!m_run.onVault([&] {
                QSet<TAVItemContainer *> changed;
                for (const QString &key : chunk) {
                    if (m_run.stopped())
                        break;
                    const QString path = fullVaultPath(m_vaultRoot, m_plan.delFromVault[key].vaultPath);
                    LOG_DEBUG << "delete from vault" << path;
                    TAVItem *item = getItem(m_vault, path);
                    TAVItemContainer *parent = item ? static_cast<TAVItemContainer *>(item->GetParent()) : nullptr;
                    try {
                        const int result = deleteVaultItem(m_vault, path);
                        results << result;
                        reasons << QString();
                        if (result == 0) {
                            m_vault->noteUnsavedChanges();
                            if (parent)
                                changed.insert(parent);
                        }
                    } catch (const std::exception &e) {
                        results << -1;
                        reasons << exceptionText(e);
                    }
                }
                changed.remove(nullptr);
                for (TAVItemContainer *c : qAsConst(changed))
                    m_vault->refresh(c);
            }))
            return false;
        for (int i = 0; i < results.size(); ++i) {
            const QString &key = chunk.at(i);
            const SyncAction &a = m_plan.delFromVault[key];
            const QString path = fullVaultPath(m_vaultRoot, a.vaultPath);
            m_run.line(QStringLiteral("Delete from vault %1").arg(shown(path)));
            switch (results.at(i)) {
            case 0:
                m_vaultChanged = true;
                m_vaultMap.remove(key);
                m_run.line(shown(a.vaultPath.mid(a.vaultPath.lastIndexOf('/') + 1)));
                break;
            case 1: // gone already
                m_vaultMap.remove(key);
                break;
            case 2:
                m_run.line(tr("Kept %1: it holds items the last synchronization did not know.").arg(shown(path)));
                break;
            default:
                LOG_ERROR << "deleteVaultItem failed";
                m_itemFailed = true;
                m_run.failed(path, reasons.at(i));
                break;
            }
        }
        if (results.size() < chunk.size())
            return false;
    }
    return true;
}

bool PeerSync::phaseDeleteOnDisk()
{
    const QStringList keys = allKeysSorted(m_plan.delFromDisk, stringsort, true);
    for (const QString &key : keys) {
        if (m_run.stopped())
            return false;
        if (!peerIntact())
            return true;
        const SyncAction &a = m_plan.delFromDisk[key];
        const QString path = m_diskRoot + a.diskPath;
        LOG_DEBUG << "delete from disk" << path;
        m_run.line(QStringLiteral("Delete from disk %1").arg(shown(path)));
        // Only what the state knew goes, one entry at a time, through the
        // listed parent: what a link leads to is someone else's.
        FolderHandle parent;
        QByteArray name;
        if (!m_root.parentOf(a.diskPath, &parent, &name)) {
            if (errno == ENOENT)
                continue;
            m_run.line(tr("Kept %1: it is reached through a symbolic link.").arg(shown(path)));
            continue;
        }
        struct stat st;
        if (::fstatat(parent.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISLNK(st.st_mode)) {
            m_run.line(tr("Kept %1: it is reached through a symbolic link.").arg(shown(path)));
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            if (::unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR) == 0)
                continue;
            if (errno == ENOTEMPTY || errno == EEXIST) {
                m_run.line(tr("Kept %1: it holds files the last synchronization did not know.").arg(shown(path)));
                continue;
            }
        } else {
            // Saved since the listing: the user's newer file stays, and the
            // next run takes it into the vault.
            if (!a.isDir && !unchangedOnDisk(key, parent, name)) {
                skippedLine(tr("Kept %1: it changed on the disk during the synchronization.").arg(shown(path)));
                continue;
            }
            if (::unlinkat(parent.fd(), name.constData(), 0) == 0)
                continue;
        }
        m_itemFailed = true;
        m_run.failed(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return true;
}
