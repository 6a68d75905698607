/*
 * Lists the peer folder depth first, keeping a stack of relative paths still to read. The top
 * folder is opened again from the root's descriptor, and each lower folder comes from
 * root.folder(). Each folder's entries are first collected with their lstat data. Only then are
 * they grouped by comparison key, so that clashing names can be refused together. Accepted files
 * and folders go into map under their key, refused ones go into skipped with a translated line,
 * and each accepted folder is pushed to be read in turn.
 */
#include "disklisting.h"

#include "fileutils.h"
#include "folderhandle.h"
#include "syncrun.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name the file system holds in bytes that are not UTF-8, as a line shows it.
QString escapedName(const QByteArray &raw)
{
    // Printable ASCII is kept as it is; any other byte becomes a two-digit lowercase hex escape,
    // for example 0xE9 gives "\xe9".
    QString out;
    for (const char c : raw) {
        const uchar u = uchar(c);
        if (u >= 0x20 && u < 0x7f)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

DiskListing::Result DiskListing::list(const FolderHandle &root, TAVFolderMap *map, QHash<QString, QString> *skipped)
{
    // Only the first line recorded for a key is kept, and a null skipped records nothing.
    const auto skip = [skipped](const QString &key, const QString &line) {
        if (skipped && !skipped->contains(key))
            skipped->insert(key, line);
    };
    const auto unreadable = [](const QString &path, int error) {
        return QCoreApplication::translate("TAVSync", "Failed: %1 (can't be read: %2)")
            .arg(SyncRun::shown(path), QString::fromLocal8Bit(std::strerror(error)));
    };
    struct Entry
    {
        QString name;
        QByteArray raw;
        struct stat st;
    };
    QStringList stack{QString()}; // relative paths of the folders to read ("" the top)
    while (!stack.isEmpty()) {
        const QString relative = stack.takeLast();
        const bool top = relative.isEmpty();
        const QString prefix = top ? QString() : relative + QLatin1Char('/');
        int error = 0;
        FolderHandle folder;
        if (!top) {
            // Cleared so that an invalid handle that sets no errno is reported as EIO below, not
            // with a stale value.
            errno = 0;
            folder = root.folder(relative);
        }
        int fd = -1;
        if (top) {
            // A fresh descriptor, because closedir closes the one fdopendir was given.
            fd = ::openat(root.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                error = errno;
        } else if (folder.isValid()) {
            // Duplicated for the same reason: closedir then closes the copy, not folder's own
            // descriptor.
            fd = ::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0);
            if (fd < 0)
                error = errno;
        } else {
            error = errno ? errno : EIO;
        }
        DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
        // When fdopendir fails no DIR owns fd, so it is closed here.
        if (fd >= 0 && !dir) {
            error = errno;
            ::close(fd);
        }
        QList<Entry> entries;
        while (dir) {
            // After this reset, a null from readdir with errno 0 is the end of the folder, and a
            // set errno is a read error.
            errno = 0;
            const dirent *ent = ::readdir(dir);
            if (!ent) {
                error = errno;
                break;
            }
            const QByteArray raw(ent->d_name);
            // Hidden entries take no part (the vault's are left out alike).
            if (raw.startsWith('.'))
                continue;
            // A name whose bytes do not survive decoding and encoding again could not be named
            // back on disk.
            const QString name = QFile::decodeName(raw);
            if (QFile::encodeName(name) != raw) {
                // Reached by no name the program can write: never read, written or deleted.
                skip(SyncComparison::keyOf(prefix + name),
                     QCoreApplication::translate("TAVSync", "Skipped: %1 (not valid UTF-8)")
                         .arg(SyncRun::shown(prefix) + escapedName(raw)));
                continue;
            }
            // One rule for names whichever way they come in: Add and Extract refuse these too.
            if (!FileUtils::isPortableFileName(name)) {
                skip(SyncComparison::keyOf(prefix + name),
                     QCoreApplication::translate("TAVSync", "Skipped: %1 (a name with characters that are not allowed on all platforms)")
                         .arg(SyncRun::shown(prefix + name)));
                continue;
            }
            Entry entry{name, raw, {}};
            // Relative to the open folder and without following links, so a link is seen as a
            // link.
            if (::fstatat(::dirfd(dir), ent->d_name, &entry.st, AT_SYMLINK_NOFOLLOW) != 0) {
                skip(SyncComparison::keyOf(prefix + name), unreadable(prefix + name, errno));
                continue;
            }
            entries.append(entry);
        }
        if (dir)
            ::closedir(dir);
        // Entries collected before a read error are dropped along with the folder.
        if (error != 0) {
            // Nothing below a folder that can't be read is known: it takes
            // no part, on either side.
            if (top)
                return Unreadable;
            const QString key = SyncComparison::keyOf(relative);
            // Drops the folder's own entry, which its parent's pass inserted. Nothing below it was
            // inserted yet.
            map->remove(key);
            skip(key, unreadable(relative, error));
            continue;
        }
        // Names that keyOf folds to one key, such as "Readme" and "README", are counted first, so
        // that neither goes into the map.
        QHash<QString, QStringList> byKey;
        for (const Entry &entry : qAsConst(entries))
            byKey[SyncComparison::keyOf(prefix + entry.name)] << entry.name;
        for (const Entry &entry : qAsConst(entries)) {
            const QString path = prefix + entry.name;
            const QString key = SyncComparison::keyOf(path);
            const QStringList &same = byKey[key];
            if (same.size() > 1) {
                // Both would be one item in the vault: neither is taken.
                QStringList names;
                for (const QString &name : same)
                    names << SyncRun::shown(prefix + name);
                // Sorted so that the line does not depend on the order readdir returned the names
                // in.
                names.sort();
                skip(key, QCoreApplication::translate("TAVSync", "Skipped: %1 (names that differ only in case)")
                              .arg(names.join(QStringLiteral(", "))));
                continue;
            }
            const mode_t mode = entry.st.st_mode;
            if (S_ISLNK(mode)) {
                skip(key,
                     QCoreApplication::translate("TAVSync", "Skipped: %1 (a symbolic link)").arg(SyncRun::shown(path)));
                continue;
            }
            if (!S_ISDIR(mode) && !S_ISREG(mode)) {
                skip(key, QCoreApplication::translate("TAVSync", "Skipped: %1 (not a file or a folder)")
                              .arg(SyncRun::shown(path)));
                continue;
            }
            TAVFolderEntry item;
            item.path = path;
            item.modified = QDateTime::fromMSecsSinceEpoch(
                qint64(entry.st.st_mtim.tv_sec) * 1000 + entry.st.st_mtim.tv_nsec / 1000000, Qt::UTC);
            item.isDir = S_ISDIR(mode);
            // A folder's size is stored as -1.
            item.size = item.isDir ? -1 : qint64(entry.st.st_size);
            map->insert(key, item);
            // A folder is read only after its own entry is in the map, so a later read error can
            // remove that entry.
            if (item.isDir)
                stack.append(path);
        }
    }
    return Listed;
}
