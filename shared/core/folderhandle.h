#ifndef FOLDERHANDLE_H
#define FOLDERHANDLE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// An open folder, and the names below it reached through it: every step
// below the folder is opened without following a link, so a link planted on
// the drive (a body folder pointing at the user's home, say) is refused, not
// written or removed through. Relative names are split at '/', and an empty,
// "." or ".." step is refused. Failures leave errno set.
class FolderHandle
{
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    // The folder at an absolute path; its last step must not be a link (the
    // steps above it are the system's: a mount point, the home folder).
    static FolderHandle open(const QString &path);
    // The folder a user chose: a link at the path itself is followed, as the
    // user meant the folder it leads to; below it nothing is.
    static FolderHandle openChosen(const QString &path);

    bool isValid() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    QString path() const { return m_path; }

    // A folder below this one; invalid when a step is a link or not a folder.
    FolderHandle folder(const QString &relative) const;
    // Makes the folder `name` (one step) unless there is one; true when a
    // real folder (not a link to one) stands there afterwards.
    bool makeFolder(const QString &name) const;

    enum Kind { Missing, File, Folder, Other };
    // What stands at `relative`, without following a link at any step (a
    // link, device or FIFO is Other; a step that can't be passed, Other).
    Kind kind(const QString &relative) const;
    // Removes the regular file at `relative`; false for anything else.
    bool removeFile(const QString &relative) const;
    // Removes the folder tree at `relative`, never following a link in it.
    bool removeTree(const QString &relative) const;
    // Removes the empty folder at `relative`.
    bool removeEmptyFolder(const QString &relative) const;
    // Renames `from` (below this folder) to `to` below `target`; with
    // noReplace it fails when `to` exists.
    bool rename(const QString &from, const FolderHandle &target, const QString &to, bool noReplace = false) const;
    // The whole of the regular file at `relative`, at most `maxBytes` long;
    // false for a link, a device or FIFO, a larger file or a failed read.
    bool readFile(const QString &relative, qint64 maxBytes, QByteArray *bytes) const;
    // Writes `bytes` as the regular file `name` (one step) in this folder:
    // a temporary file beside it, synced, renamed over it, the folder synced.
    bool replaceFile(const QString &name, const QByteArray &bytes) const;
    // The names in this folder (not "." and "..").
    QStringList entries() const;
    // Flushes the folder's own entries to the disk.
    bool sync() const;

    // The folder holding the last step of `relative`, and that step's name.
    bool parentOf(const QString &relative, FolderHandle *parent, QByteArray *name) const;

private:
    FolderHandle(int fd, const QString &path);

    int m_fd = -1;
    QString m_path;
};

#endif // FOLDERHANDLE_H
