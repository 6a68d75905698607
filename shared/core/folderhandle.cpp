/*
 * Wraps an open folder descriptor and does every operation relative to it with the *at calls, so
 * each step below the folder is opened with O_NOFOLLOW and a link planted there is refused rather
 * than followed. Relative names are walked by folder(), which duplicates the descriptor and opens
 * one step at a time. parentOf() splits off the last step, so removal, renaming and reading act on
 * a name within its parent without following it. Handles are move-only and close the descriptor
 * they own. A failure returns an invalid handle or false, with errno kept from the failing call.
 */
#include "folderhandle.h"

#include "fileutils.h"

#include <QFile>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_DIRECTORY makes anything but a folder fail, O_NOFOLLOW makes a link at the opened name fail,
// and O_CLOEXEC keeps the descriptor out of child processes.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Refusing "." and ".." keeps a relative name from staying in place or climbing above the handle's
// folder; "a//b" splits into "a", "" and "b" and fails at the empty step.
bool isStep(const QString &step)
{
    return !step.isEmpty() && step != QLatin1String(".") && step != QLatin1String("..");
}

} // namespace

FolderHandle::FolderHandle(int fd, const QString &path) : m_fd(fd), m_path(path) {}

FolderHandle::~FolderHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept : m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    // The moved-from handle gets -1, so only one of the two ever closes the descriptor.
    other.m_fd = -1;
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    // Without this check a self-move would close the descriptor and then keep it.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

FolderHandle FolderHandle::open(const QString &path)
{
    // A relative path would be resolved against the process's current folder, which changes the
    // folder it names.
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/'))) {
        errno = EINVAL;
        return FolderHandle();
    }
    const int fd = ::open(QFile::encodeName(path).constData(), kFolderFlags);
    return fd < 0 ? FolderHandle() : FolderHandle(fd, path);
}

FolderHandle FolderHandle::openChosen(const QString &path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/'))) {
        errno = EINVAL;
        return FolderHandle();
    }
    // No O_NOFOLLOW here: a link at the chosen path itself is followed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? FolderHandle() : FolderHandle(fd, path);
}

FolderHandle FolderHandle::folder(const QString &relative) const
{
    if (m_fd < 0) {
        errno = EBADF;
        return FolderHandle();
    }
    const QStringList steps = relative.split(QLatin1Char('/'));
    // The walk starts on a duplicate, so closing `at` after each step never closes this handle's
    // own descriptor.
    int at = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (at < 0)
        return FolderHandle();
    for (const QString &step : steps) {
        if (!isStep(step)) {
            ::close(at);
            errno = EINVAL;
            return FolderHandle();
        }
        const int next = ::openat(at, QFile::encodeName(step).constData(), kFolderFlags);
        // close() may overwrite errno, so the open's error is kept across it.
        const int saved = errno;
        ::close(at);
        if (next < 0) {
            errno = saved;
            return FolderHandle();
        }
        at = next;
    }
    return FolderHandle(at, m_path + QLatin1Char('/') + relative);
}

bool FolderHandle::parentOf(const QString &relative, FolderHandle *parent, QByteArray *name) const
{
    // For "a/b/c" slash is 3, the name is "c" and the parent is folder("a/b"); for "c" slash is -1
    // and the parent is this folder.
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString last = relative.mid(slash + 1);
    if (!isStep(last) || m_fd < 0) {
        errno = m_fd < 0 ? EBADF : EINVAL;
        return false;
    }
    *name = QFile::encodeName(last);
    if (slash < 0) {
        // Duplicated so the returned parent owns its descriptor and closing it leaves this handle
        // open.
        const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            return false;
        *parent = FolderHandle(fd, m_path);
        return true;
    }
    *parent = folder(relative.left(slash));
    return parent->isValid();
}

bool FolderHandle::makeFolder(const QString &name) const
{
    if (m_fd < 0 || !isStep(name) || name.contains(QLatin1Char('/'))) {
        errno = m_fd < 0 ? EBADF : EINVAL;
        return false;
    }
    const QByteArray native = QFile::encodeName(name);
    // The 0777 mode is reduced by the process umask.
    if (::mkdirat(m_fd, native.constData(), 0777) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st;
    // An existing name is checked without following it, so a link to a folder yields ELOOP instead
    // of counting as made.
    if (::fstatat(m_fd, native.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
        return false;
    }
    return true;
}

FolderHandle::Kind FolderHandle::kind(const QString &relative) const
{
    FolderHandle parent;
    QByteArray name;
    if (!parentOf(relative, &parent, &name))
        return errno == ENOENT ? Missing : Other;
    struct stat st;
    if (::fstatat(parent.m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Missing : Other;
    if (S_ISREG(st.st_mode))
        return File;
    if (S_ISDIR(st.st_mode))
        return Folder;
    return Other;
}

bool FolderHandle::removeFile(const QString &relative) const
{
    FolderHandle parent;
    QByteArray name;
    if (!parentOf(relative, &parent, &name))
        return false;
    struct stat st;
    if (::fstatat(parent.m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // A link at the name, even to a regular file, is refused with EINVAL and stays.
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    return ::unlinkat(parent.m_fd, name.constData(), 0) == 0;
}

bool FolderHandle::removeTree(const QString &relative) const
{
    FolderHandle parent;
    QByteArray name;
    if (!parentOf(relative, &parent, &name))
        return false;
    // Removal here never wipes; the joined path only names the folder in the log.
    return FileUtils::removeDirAt(parent.m_fd, name, false, m_path + QLatin1Char('/') + relative);
}

bool FolderHandle::removeEmptyFolder(const QString &relative) const
{
    FolderHandle parent;
    QByteArray name;
    if (!parentOf(relative, &parent, &name))
        return false;
    // AT_REMOVEDIR fails on a folder that still has entries and on anything that is not a folder.
    return ::unlinkat(parent.m_fd, name.constData(), AT_REMOVEDIR) == 0;
}

bool FolderHandle::rename(const QString &from, const FolderHandle &target, const QString &to, bool noReplace) const
{
    FolderHandle fromParent;
    QByteArray fromName;
    FolderHandle toParent;
    QByteArray toName;
    if (!parentOf(from, &fromParent, &fromName) || !target.parentOf(to, &toParent, &toName))
        return false;
    if (::renameat2(fromParent.m_fd, fromName.constData(), toParent.m_fd, toName.constData(),
                    noReplace ? RENAME_NOREPLACE : 0)
        == 0)
        return true;
    // EINVAL with noReplace is taken as the file system lacking RENAME_NOREPLACE; other errors are
    // final.
    if (!noReplace || errno != EINVAL)
        return false;
    // A file system without the no-replace flag: the check and the rename
    // are two steps, which is as good as it gets there.
    struct stat st;
    if (::fstatat(toParent.m_fd, toName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(fromParent.m_fd, fromName.constData(), toParent.m_fd, toName.constData()) == 0;
}

bool FolderHandle::readFile(const QString &relative, qint64 maxBytes, QByteArray *bytes) const
{
    bytes->clear();
    FolderHandle parent;
    QByteArray name;
    if (!parentOf(relative, &parent, &name))
        return false;
    // Non-blocking: a FIFO put in the file's place must not hang the program.
    const int fd = ::openat(parent.m_fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        errno = EINVAL;
        ok = false;
    }
    // The size limit is checked before the buffer is allocated.
    if (ok && st.st_size > maxBytes) {
        errno = EFBIG;
        ok = false;
    }
    if (ok) {
        bytes->resize(int(st.st_size));
        qint64 done = 0;
        // Reads until the measured size; EINTR is retried, and end of file before it means the
        // file shrank.
        while (ok && done < st.st_size) {
            const ssize_t got = ::read(fd, bytes->data() + done, size_t(st.st_size - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                ok = false;
                if (got == 0)
                    errno = EIO; // cut short while read
            } else {
                done += got;
            }
        }
        // Grown while read: not the file that was measured.
        char extra;
        if (ok && ::read(fd, &extra, 1) > 0) {
            errno = EIO;
            ok = false;
        }
    }
    // close() may change errno, so the reason for a failure is restored after it.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    if (!ok)
        bytes->clear();
    return ok;
}

bool FolderHandle::replaceFile(const QString &name, const QByteArray &bytes) const
{
    if (m_fd < 0 || !isStep(name) || name.contains(QLatin1Char('/'))) {
        errno = m_fd < 0 ? EBADF : EINVAL;
        return false;
    }
    const QByteArray target = QFile::encodeName(name);
    // The temporary is "<name>.tmp"; one left by an earlier failed run is removed first, then
    // O_EXCL with O_NOFOLLOW makes anything placed there meanwhile fail the open rather than be
    // written through.
    const QByteArray temporary = target + ".tmp";
    ::unlinkat(m_fd, temporary.constData(), 0);
    const int fd = ::openat(m_fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qint64 done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        ok = put > 0;
        done += qMax<ssize_t>(put, 0);
    }
    // The bytes are synced before the rename, so the name never points at a file whose data has
    // not reached the disk.
    ok = ok && ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    if (!ok || ::renameat(m_fd, temporary.constData(), m_fd, target.constData()) != 0) {
        // When writing or syncing failed, errno from before close() is reported; otherwise the
        // rename's.
        const int failed = ok ? errno : saved;
        ::unlinkat(m_fd, temporary.constData(), 0);
        errno = failed;
        return false;
    }
    // Syncing the folder makes the rename itself durable.
    return ::fsync(m_fd) == 0;
}

QStringList FolderHandle::entries() const
{
    QStringList names;
    if (m_fd < 0)
        return names;
    // A fresh descriptor for ".", because closedir() closes the descriptor given to fdopendir();
    // reading through it also starts at the first entry and leaves this handle's descriptor
    // untouched.
    const int fd = ::openat(m_fd, ".", kFolderFlags);
    if (fd < 0)
        return names;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    return names;
}

bool FolderHandle::sync() const
{
    // An invalid handle reports false without calling fsync.
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}
