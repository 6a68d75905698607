/*
 * File-system helpers for a vault. Removal works on descriptors relative to an open parent folder
 * and never follows a link, and with `secure` it first overwrites each regular file's bytes:
 * removeFile or removeDir leads to removeTreeAt, which calls wipeAt, which calls overwriteAndSync.
 * copy writes beside the target and renames over it, and rename falls back to copy when the target
 * is on another volume. The temp folder is one shared value, read and set under a mutex. The rest
 * covers size sums over a tree, the file-system type from the mount table, name-to-UUID conversion
 * and size text.
 */
#include "fileutils.h"

#include "mounttable.h"
#include "platformutils.h"
#include "tavlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// Guards temppath: getTempPath fills it on first use, and setTempPath replaces it.
QMutex tempPathMutex;
// An empty value means the next getTempPath takes the system temp folder, so setTempPath("")
// brings back the default.
QString temppath;

// One random block is written again and again, so a 10,000-byte file gets writes of 4096, 4096 and
// 1808 bytes.
constexpr qint64 kWipeBlock = 4096;
constexpr qint64 kCopyBlock = 64 * 1024;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Overwrites the whole of an open regular file in place with one block of
// pseudo-random bytes (0 to 254) and forces the new bytes to the disk.
bool overwriteAndSync(int fd, const QString &path)
{
    // The check is on the open descriptor, not the path, so the file checked is the one written; a
    // FIFO or device is refused.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        LOG_ERROR << "FileUtils::wipe not a regular file" << path;
        return false;
    }
    // Another name still leads to these bytes: overwriting them would destroy
    // that file too. Only this name is removed.
    if (st.st_nlink > 1) {
        LOG_WARNING << "FileUtils::wipe has other links, not overwritten" << path;
        return false;
    }
    char buffer[kWipeBlock];
    QRandomGenerator *random = QRandomGenerator::global();
    for (char &byte : buffer)
        byte = char(random->bounded(255));

    const qint64 length = st.st_size;
    qint64 done = 0;
    // A short write moves on by what was written, and EINTR retries at the same offset. Zero or
    // any other error returns false, leaving the file part overwritten.
    while (done < length) {
        const size_t chunk = size_t(qMin(kWipeBlock, length - done));
        const ssize_t written = ::pwrite(fd, buffer, chunk, off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            LOG_ERROR << "FileUtils::wipe write failed" << path << errnoText(errno);
            return false;
        }
        done += written;
    }
    // The new bytes must reach the disk before the caller unlinks the name.
    if (::fsync(fd) != 0) {
        LOG_ERROR << "FileUtils::wipe fsync failed" << path << errnoText(errno);
        return false;
    }
    return true;
}

// Opens the entry `name` of the folder `dirFd` for wiping without following a
// link. A read-only file of ours is made writable for the overwrite (and its
// mode put back), through its descriptor so that no link can be slipped in.
bool wipeAt(int dirFd, const QByteArray &name, const QString &path)
{
    LOG_DEBUG << "FileUtils::wipeFile " << path;
    // O_NOFOLLOW makes a link at the last component fail rather than be followed. O_NONBLOCK keeps
    // the open from hanging on a FIFO, which overwriteAndSync then refuses as not regular.
    int fd = ::openat(dirFd, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    int restoreFd = -1;
    mode_t restoreMode = 0;
    // Only EACCES leads to the fallback, as for a file of mode 0444 that can't be opened for
    // writing.
    if (fd < 0 && errno == EACCES) {
        // O_PATH needs no read or write right and pins this very inode, so the chmod through
        // /proc/self/fd changes it and not whatever the name points to later. Only files owned by
        // the effective user are changed.
        const int pathFd = ::openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        if (pathFd >= 0 && ::fstat(pathFd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(pathFd);
            // Example: mode 0444 becomes 0644 for the overwrite, and 0444 is kept in restoreMode.
            if (::chmod(self.constData(), (st.st_mode & 07777) | S_IWUSR) == 0) {
                fd = ::open(self.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
                restoreFd = pathFd;
                restoreMode = st.st_mode & 07777;
            }
        }
        // Without a chmod the O_PATH descriptor has no further use; after one, it is kept so the
        // mode can be put back.
        if (restoreFd < 0 && pathFd >= 0)
            ::close(pathFd);
    }
    if (fd < 0) {
        LOG_ERROR << "FileUtils::wipe cannot open" << path << errnoText(errno);
        return false;
    }
    // The write descriptor is closed before the mode goes back.
    const bool ok = overwriteAndSync(fd, path);
    ::close(fd);
    if (restoreFd >= 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(restoreFd);
        ::chmod(self.constData(), restoreMode);
        ::close(restoreFd);
    }
    return ok;
}

QString childPath(const QString &parent, const QByteArray &name)
{
    // Only for log text: the walk itself uses the raw byte names.
    return parent + QLatin1Char('/') + QFile::decodeName(name);
}

// Removes the folder `name` of the folder `parentFd` depth first. Works on
// descriptors and never follows a link, so a link swapped in mid-way can't
// send the removal outside the tree.
bool removeTreeAt(int parentFd, const QByteArray &name, bool secure, const QString &path)
{
    LOG_DEBUG << "FileUtils::removeDir" << path;
    // A link or a non-folder at `name` makes this open fail, so the walk never leaves the tree.
    const int fd = ::openat(parentFd, name.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        LOG_ERROR << "FileUtils::removeDir cannot open" << path << errnoText(errno);
        return false;
    }
    // fdopendir takes over `fd` and closedir closes it later; only when fdopendir fails is the
    // descriptor closed by hand.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // All names are read before anything is removed, so the removals don't disturb the listing.
    QList<QByteArray> entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (entryName != "." && entryName != "..")
            entries.append(entryName);
    }
    // Failures of single entries are logged and the walk goes on; the removal
    // of the folder itself then fails and says so.
    for (const QByteArray &entryName : entries) {
        const QString entryPath = childPath(path, entryName);
        struct stat st;
        // AT_SYMLINK_NOFOLLOW shows a link as a link, so it reaches unlinkat below and only the
        // link goes. An entry that vanished meanwhile is skipped.
        if (::fstatat(fd, entryName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            // The result is ignored here: a subfolder left behind makes this folder's own removal
            // fail below.
            removeTreeAt(fd, entryName, secure, entryPath);
            continue;
        }
        // Only regular files are overwritten, and a failed wipe (a file with other links, say)
        // does not stop the unlink.
        if (secure && S_ISREG(st.st_mode))
            wipeAt(fd, entryName, entryPath);
        if (::unlinkat(fd, entryName.constData(), 0) != 0)
            LOG_ERROR << "FileUtils::removeDir cannot remove" << entryPath << errnoText(errno);
    }
    ::closedir(dir);
    // AT_REMOVEDIR removes only an empty folder, so any entry left behind makes the call return
    // false.
    if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) != 0) {
        LOG_ERROR << "FileUtils::removeDir cannot remove" << path << errnoText(errno);
        return false;
    }
    return true;
}

// Type names as the mount table gives them, matched exactly.
bool isFatType(const QString &type)
{
    return type == QLatin1String("vfat") || type == QLatin1String("msdos")
        || type == QLatin1String("fat") || type == QLatin1String("umsdos");
}

} // namespace

QString FileUtils::resolvedPath(const QString &path)
{
    // Climbs to the nearest existing ancestor, resolves its links, then puts the missing tail
    // back. Example: with /home/u/link pointing to /data and "new" missing, "/home/u/link/new/f"
    // gives "/data/new/f".
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!existing.isEmpty() && existing != QLatin1String("/") && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        rest.prepend(existing.mid(slash));
        existing = slash > 0 ? existing.left(slash) : QStringLiteral("/");
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // When even the ancestor can't be resolved, the result is the clean absolute path with its
    // links unresolved.
    if (canonical.isEmpty())
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QDir::cleanPath(canonical + rest);
}

// Both paths get a trailing separator, so "/a/b" and "/a/bc" (as "/a/b/" and "/a/bc/") don't
// overlap, while equal paths or one inside the other do.
bool FileUtils::pathsOverlap(const QString &a, const QString &b)
{
    // "/" ends in its separator already: it holds every path.
    const auto folder = [](const QString &path) {
        const QString resolved = resolvedPath(path);
        return resolved.endsWith(QLatin1Char('/')) ? resolved : resolved + QLatin1Char('/');
    };
    const QString x = folder(a);
    const QString y = folder(b);
    return x.startsWith(y) || y.startsWith(x);
}

bool FileUtils::wipe(const QString &path)
{
    // AT_FDCWD resolves a relative path from the working folder; O_NOFOLLOW guards only the last
    // component.
    return wipeAt(AT_FDCWD, QFile::encodeName(path), path);
}

bool FileUtils::removeFile(const QString &path, bool secure)
{
    LOG_DEBUG << "FileUtils::removeFile " << path;
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // lstat judges a link itself, so a link to a folder is unlinked here and only a real folder
    // goes to removeDir.
    if (::lstat(native.constData(), &st) != 0) {
        LOG_ERROR << "FileUtils::removeFile cannot find" << path << errnoText(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode))
        return removeDir(path, secure);
    // The wipe's result is ignored: the return value reports only the unlink.
    if (secure && S_ISREG(st.st_mode))
        wipeAt(AT_FDCWD, native, path);
    if (::unlink(native.constData()) != 0) {
        LOG_ERROR << "FileUtils::removeFile cannot remove" << path << errnoText(errno);
        return false;
    }
    return true;
}

// Returns the descriptor, or -1 with errno set: EISDIR for a folder, EINVAL for a FIFO or device,
// EFBIG above maxBytes. O_NONBLOCK keeps the open itself from blocking on a FIFO.
int FileUtils::openStoredFile(const QString &path, qint64 maxBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    int failure = 0;
    if (::fstat(fd, &st) != 0)
        failure = errno;
    else if (S_ISDIR(st.st_mode))
        failure = EISDIR;
    else if (!S_ISREG(st.st_mode))
        failure = EINVAL;
    else if (st.st_size > maxBytes)
        failure = EFBIG;
    // Reads of a regular file block as usual.
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        failure = errno;
    // errno is set again after close, which may change it.
    if (failure != 0) {
        ::close(fd);
        errno = failure;
        return -1;
    }
    return fd;
}

// The size and type are checked on the first open. The second open by name is taken only if its
// device and inode match, else it fails with ELOOP.
bool FileUtils::openStored(QFile &file, qint64 maxBytes, QIODevice::OpenMode extra)
{
    const int fd = openStoredFile(file.fileName(), maxBytes);
    if (fd < 0)
        return false;
    struct stat checked;
    const bool statted = ::fstat(fd, &checked) == 0;
    ::close(fd);
    // Opened again by name, so the file keeps it (Qt forgets the name of a
    // file opened on a descriptor), and taken only if it is the same file.
    if (!statted || !file.open(QIODevice::ReadOnly | extra))
        return false;
    struct stat opened;
    if (::fstat(file.handle(), &opened) != 0 || opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino) {
        file.close();
        errno = ELOOP;
        return false;
    }
    return true;
}

// For callers that already hold the parent folder's descriptor.
bool FileUtils::removeDirAt(int parentFd, const QByteArray &name, bool secure, const QString &path)
{
    return removeTreeAt(parentFd, name, secure, path);
}

bool FileUtils::removeDir(const QString &path, bool secure)
{
    // removeDir("/") cleans to "/", whose last component is empty, so it is refused along with an
    // empty path.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString name = clean.mid(slash + 1);
    if (path.isEmpty() || name.isEmpty() || name == QLatin1String("..")) {
        LOG_ERROR << "FileUtils::removeDir refuses" << path;
        return false;
    }
    const QByteArray nativeName = QFile::encodeName(name);
    // A slash at index 0 means a top-level folder such as "/tmp", whose parent is "/".
    const QString parent = slash > 0 ? clean.left(slash) : QStringLiteral("/");

    struct stat st;
    if (::lstat(QFile::encodeName(clean).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A link to a folder: the link goes, the folder it points to stays.
        LOG_DEBUG << "FileUtils::removeDir" << path;
        if (::unlink(QFile::encodeName(clean).constData()) != 0) {
            LOG_ERROR << "FileUtils::removeDir cannot remove" << path << errnoText(errno);
            return false;
        }
        return true;
    }

    // The parent is opened following links; only the last component is guarded, by removeTreeAt's
    // O_NOFOLLOW.
    const int parentFd = ::open(QFile::encodeName(parent).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) {
        LOG_ERROR << "FileUtils::removeDir cannot open" << parent << errnoText(errno);
        return false;
    }
    const bool ok = removeTreeAt(parentFd, nativeName, secure, clean);
    ::close(parentFd);
    return ok;
}

// Each path is removed on its own; failures are only logged, and nothing is returned.
void FileUtils::removeList(const QStringList &paths, bool secure)
{
    LOG_DEBUG << "FileUtils::removeList " << paths;
    for (const QString &path : paths)
        removeFile(path, secure);
}

bool FileUtils::remove(const QString &path, bool secure)
{
    return removeFile(path, secure);
}

void FileUtils::remove(const QStringList &paths, bool secure)
{
    removeList(paths, secure);
}

void FileUtils::removeDelayed(const QString &path, bool secure)
{
    LOG_DEBUG << "FileUtils::removeDelayed" << path;
    // Runs on Qt's global thread pool and returns at once; the result is dropped, and the path and
    // flag are copied into the task.
    QtConcurrent::run([path, secure] { removeFile(path, secure); });
}

void FileUtils::removeDelayed(const QStringList &paths, bool secure)
{
    QtConcurrent::run([paths, secure] { removeList(paths, secure); });
}

// The temporary file sits in the target's folder, e.g. "/x/.data.bin.AbC123" for "/x/data.bin", so
// the rename stays on one volume. Auto-removal deletes it on every early return.
bool FileUtils::copy(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "FileUtils::copy cannot open" << source << in.errorString();
        return false;
    }
    const QFileInfo targetInfo(target);
    // Written beside the target and renamed over it once complete: a failed
    // copy never costs the old target.
    QTemporaryFile out(targetInfo.absolutePath() + QLatin1String("/.")
                       + targetInfo.fileName() + QLatin1String(".XXXXXX"));
    if (!out.open()) {
        LOG_ERROR << "FileUtils::copy cannot create a file beside" << target << out.errorString();
        return false;
    }
    QByteArray buffer;
    for (;;) {
        buffer = in.read(kCopyBlock);
        if (buffer.isEmpty()) {
            // An empty read means either the end of the file or an error; the error state and
            // atEnd tell them apart.
            if (in.error() != QFileDevice::NoError || !in.atEnd()) {
                LOG_ERROR << "FileUtils::copy read failed" << source << in.errorString();
                return false;
            }
            break;
        }
        if (out.write(buffer) != buffer.size()) {
            LOG_ERROR << "FileUtils::copy write failed" << target << out.errorString();
            return false;
        }
    }
    // The Qt buffer is flushed and then fsynced, so the contents are on disk before the rename
    // shows them under the target's name.
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        LOG_ERROR << "FileUtils::copy flush failed" << target << out.errorString();
        return false;
    }
    // The permissions' result is not checked; a failure leaves the temporary file's mode.
    out.setPermissions(in.permissions());
    if (::rename(QFile::encodeName(out.fileName()).constData(),
                 QFile::encodeName(target).constData()) != 0) {
        LOG_ERROR << "FileUtils::copy cannot replace" << target << errnoText(errno);
        return false;
    }
    // After the rename the temporary name is gone, so the destructor must not try to remove it.
    out.setAutoRemove(false);
    return true;
}

bool FileUtils::rename(const QString &source, const QString &target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    // rename(2) replaces the target in one step; if it fails the target stays.
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    // Saved because lstat and copy below can change errno.
    const int error = errno;
    struct stat st;
    // Only a regular file is copied across volumes; a folder or link gets EXDEV logged. If the
    // source can't be removed after the copy, both files exist and the result is false.
    if (error == EXDEV && ::lstat(from.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        // Another volume: copy whole, then drop the source.
        if (!copy(source, target))
            return false;
        if (::unlink(from.constData()) != 0) {
            LOG_ERROR << "FileUtils::rename cannot remove" << source << errnoText(errno);
            return false;
        }
        return true;
    }
    LOG_ERROR << "FileUtils::rename failed" << source << target << errnoText(error);
    return false;
}

QString FileUtils::getTempPath()
{
    QMutexLocker lock(&tempPathMutex);
    if (temppath.isEmpty())
        temppath = QDir::tempPath();
    return temppath;
}

// The path is kept even when mkpath fails; the result tells only whether the folder now exists.
bool FileUtils::setTempPath(const QString &path)
{
    {
        QMutexLocker lock(&tempPathMutex);
        temppath = path;
    }
    return QDir().mkpath(path);
}

// Only a name: no file is created.
QString FileUtils::genTempFileName()
{
    return getTempPath() + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1String(".tmp");
}

// The path is returned even when mkdir fails, which only the log shows. The umask can narrow 0700
// but not widen it.
QString FileUtils::makeUniqueTempPath()
{
    const QString base = getTempPath();
    const QString path = base + QLatin1Char('/') + QUuid::createUuid().toString();
    QDir().mkpath(base);
    // Decrypted copies go in here: readable by the user alone.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0)
        LOG_ERROR << "FileUtils::makeUniqueTempPath cannot create" << path << errnoText(errno);
    return path;
}

// 32 hex digits, with no braces or dashes.
QString FileUtils::UuidToFileName(const QUuid &id)
{
    return id.toString(QUuid::Id128);
}

// Example: "0123456789abcdef0123456789abcdef" becomes "{01234567-89ab-cdef-0123-456789abcdef}".
// Each index counts the characters inserted before it. A wrong length or a non-hex character gives
// a null QUuid.
QUuid FileUtils::FileNameToUuid(const QString &name)
{
    if (name.size() != 32)
        return QUuid();
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return QUuid();
    }
    QString text = name;
    text.insert(0, QLatin1Char('{'));
    text.insert(9, QLatin1Char('-'));
    text.insert(14, QLatin1Char('-'));
    text.insert(19, QLatin1Char('-'));
    text.insert(24, QLatin1Char('-'));
    text.insert(37, QLatin1Char('}'));
    return QUuid(text);
}

// Refuses an empty name, one over 255 UTF-16 units, or any reserved character; control characters
// pass.
bool FileUtils::isPortableFileName(const QString &name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    static const QString reserved = QStringLiteral("/\\:*?<>|");
    for (const QChar c : name) {
        if (reserved.contains(c))
            return false;
    }
    return true;
}

QString FileUtils::FileSizeToString(quint64 size)
{
    // Single precision, as the size has always been shown.
    const float value = float(size);
    if (size == 0)
        return QCoreApplication::translate("FileUtils", "0 KB");
    if (size <= 1024)
        return QCoreApplication::translate("FileUtils", "1 KB");
    if (size <= 1048576)
        return QCoreApplication::translate("FileUtils", "%1 KB")
            .arg(double(value * (1.0f / 1024.0f)), 0, 'f', 2);
    if (size <= 1073741824)
        return QCoreApplication::translate("FileUtils", "%1 MB")
            .arg(double(value * (1.0f / 1048576.0f)), 0, 'f', 2);
    return QCoreApplication::translate("FileUtils", "%1 GB")
        .arg(double(value * (1.0f / 1073741824.0f)), 0, 'f', 2);
}

// Folders and missing paths count as 0.
quint64 FileUtils::getFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? quint64(info.size()) : 0;
}

namespace {

// The sizes of the regular files below an open folder (the descriptor is
// taken over). Each entry is looked at by its name in its folder, not by its
// whole path: a job's count of 100,000 files walks no path 100,000 times.
qint64 sizeBelow(int folder)
{
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return 0;
    }
    qint64 total = 0;
    while (const dirent *entry = ::readdir(listing)) {
        // A leading dot skips ".", ".." and hidden names alike.
        if (entry->d_name[0] == '.')
            continue; // hidden, and the folder and its parent
        const int at = ::dirfd(listing);
        struct stat st;
        // Some file systems give DT_UNKNOWN, so the type then comes from fstatat without
        // following. A link entry is not a folder here; it is followed below and counted only if
        // it reaches a regular file.
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            if (::fstatat(at, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            isFolder = S_ISDIR(st.st_mode);
        }
        if (isFolder) {
            // O_NOFOLLOW keeps a link out, and each level of the recursion holds one descriptor
            // open while it descends.
            const int sub = ::openat(at, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                total += sizeBelow(sub);
        } else if (::fstatat(at, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) {
            total += st.st_size; // a link to a file counts as the file
        }
    }
    ::closedir(listing);
    return total;
}

} // namespace

// The starting folder is opened following links; only the entries below it are not followed.
qint64 FileUtils::getDirSize(const QString &path)
{
    // Hidden entries are left out and a link to a folder is not entered, as
    // in the add's own walk.
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder < 0 ? 0 : sizeBelow(folder);
}

// "." and ".." are skipped, and a missing path counts 0.
qint64 FileUtils::getListFileSize(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths) {
        if (path == QLatin1String(".") || path == QLatin1String(".."))
            continue;
        if (QFileInfo(path).isDir())
            total += getDirSize(path);
        else
            total += qint64(getFileSize(path));
    }
    return total;
}

// The sense is inverted: false means the type was found and stored, true means unknown (relative
// path, unreadable table, no mount holds it), with *type left as it was.
bool FileUtils::getFileSystemType(const QString &path, TAVFileSystemType *type,
                                  const QString &mountInfoPath)
{
    if (!path.startsWith(QLatin1Char('/')))
        return true;
    const QList<MountEntry> mounts =
        MountTable::read(mountInfoPath.isEmpty() ? MountTable::defaultPath() : mountInfoPath);
    if (mounts.isEmpty()) {
        LOG_DEBUG << "FileUtils::getFileSystemType cannot read the mount table";
        return true;
    }
    // The last entry of a mount point wins: it is the one mounted on top.
    QMap<QString, QString> typeOf;
    for (const MountEntry &entry : mounts)
        typeOf.insert(entry.mountPoint, entry.fileSystemType);

    // The longest mount point that holds the path as a whole component:
    // a volume "A" does not hold "AB".
    const QString target = FileUtils::resolvedPath(path);
    QString best;
    bool found = false;
    // Example: for mounts "/" and "/media/A", the path "/media/AB/x" is not held by "/media/A" (it
    // lacks "/media/A/"), so "/" wins. Otherwise the longest holding mount wins.
    for (auto it = typeOf.cbegin(); it != typeOf.cend(); ++it) {
        const QString &mount = it.key();
        const bool holds = mount == QLatin1String("/") || target == mount
            || target.startsWith(mount + QLatin1Char('/'));
        if (holds && (!found || mount.size() > best.size())) {
            best = mount;
            found = true;
        }
    }
    if (!found)
        return true;
    *type = isFatType(typeOf.value(best)) ? TAV_FS_FAT : TAV_FS_OTHER;
    return false;
}

qint64 FileUtils::size(const QString &path)
{
    return QFileInfo(path).size();
}

namespace {

// The birth time when the file system reports one, else the metadata change time.
QDateTime createdOf(const QFileInfo &info)
{
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.metadataChangeTime();
}

} // namespace

QDateTime FileUtils::created(const QString &path)
{
    return createdOf(QFileInfo(path));
}

void FileUtils::dates(const QString &path, QDateTime *created, QDateTime *modified)
{
    dates(QFileInfo(path), created, modified);
}

void FileUtils::dates(const QFileInfo &info, QDateTime *created, QDateTime *modified)
{
    *created = createdOf(info);
    *modified = info.lastModified();
}

QDateTime FileUtils::modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QDateTime FileUtils::accessed(const QString &path)
{
    return QFileInfo(path).lastRead();
}

// completeSuffix: "a.tar.gz" gives "tar.gz".
QString FileUtils::getFileExtention(const QString &path)
{
    return QFileInfo(path).completeSuffix();
}

QString FileUtils::getFilePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString FileUtils::getFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

void FileUtils::makePath(const QString &path)
{
    QDir().mkpath(path);
}

bool FileUtils::makeFolder(const QString &path)
{
    // One mkdir tells; what stands in its place must be a folder, not a link
    // to one (planted on the drive, it would take bodies outside the vault).
    const QByteArray native = QFile::encodeName(path);
    // Parents are not created. On failure errno is ELOOP for a link or ENOTDIR for another file; a
    // real folder already there counts as success.
    if (::mkdir(native.constData(), 0777) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
        return false;
    }
    return true;
}

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    struct utimbuf times;
    // Whole seconds only, with access and modification set alike; utime follows a link, and -1
    // leaves its errno.
    times.actime = time_t(time.toSecsSinceEpoch());
    times.modtime = times.actime;
    return ::utime(QFile::encodeName(path).constData(), &times) == 0 ? 0 : -1;
}

void FileUtils::setVaultDirIcon(const QString &dir)
{
    PlatformUtils::setVaultDirIcon(dir);
}
