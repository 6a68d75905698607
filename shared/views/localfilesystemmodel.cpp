/*
 * Lists one local folder as a flat table of five columns: name, type, creation date, modification
 * date and size. setRootPath() reads the folder's entries into a list, which is the model's only
 * data, and it resets the model around each read. sort() and the file system watcher's change
 * signal both call setRootPath() with the current root, so every re-sort or change on disk
 * re-reads the whole folder. Rows have no children, and the index's internal id is its row.
 */
#include "localfilesystemmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemWatcher>

namespace {
const int columns = 5;

const char *const headers[columns] = {
    QT_TRANSLATE_NOOP("MainWindowClass", "Name"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Type"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Date Created"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Date"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Size"),
};

QDir::SortFlags sortFlags(int column, Qt::SortOrder order)
{
    // Folders come before files in ascending order. In descending order they come after, and QDir
    // reverses the whole ordering.
    QDir::SortFlags flags = order == Qt::AscendingOrder ? (QDir::IgnoreCase | QDir::DirsFirst)
                                                        : (QDir::IgnoreCase | QDir::DirsLast | QDir::Reversed);
    switch (column) {
    // The cases are the model's column numbers: 1 is type, 2 and 3 are the dates, and 4 is size.
    case 1:
        return flags | QDir::Type;
    case 2:
    case 3:
        // QDir orders by modification time only.
        return flags | QDir::Time;
    case 4:
        return flags | QDir::Size;
    default:
        return flags | QDir::Name;
    }
}

// What QFileInfo::created() gives, without its deprecation.
QDateTime createdTime(const QFileInfo &info)
{
    const QDateTime birth = info.birthTime();
    // When the file system reports no birth time, the metadata change time is shown instead.
    return birth.isValid() ? birth : info.metadataChangeTime();
}

// A volume root has no file name of its own.
bool isVolumeRoot(const QFileInfo &info)
{
    return info.fileName().isEmpty();
}

QString volumeText(const QFileInfo &info)
{
    // Drops the last character of the root's path, which is its trailing separator, and appends
    // the translated word "Drive".
    return info.absolutePath().chopped(1) + QCoreApplication::translate("MainWindowClass", "Drive");
}
} // namespace

LocalFileSystemModel::LocalFileSystemModel(QObject *parent)
    : QAbstractItemModel(parent), iconProvider(new QFileIconProvider), watcher(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("LocalFileSystemModel"));
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &LocalFileSystemModel::on_directoryChanged);
    // With an empty root the model starts with no rows and watches nothing.
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel() = default;

void LocalFileSystemModel::setRootPath(const QString &path)
{
    // The watcher changes only when the path differs, but the entries are re-read either way,
    // which is what sort() and on_directoryChanged() rely on.
    if (path != root) {
        if (!root.isEmpty())
            watcher->removePath(root);
        QString folder = path;
        if (!folder.isEmpty()) {
            // The stored root always ends in a slash, so entries are read from the folder itself.
            if (!folder.endsWith(QLatin1Char('/')))
                folder += QLatin1Char('/');
            // A folder that cannot be watched is still listed.
            watcher->addPath(folder);
        }
        root = folder;
    }
    beginResetModel();
    if (root.isEmpty()) {
        entries.clear();
    } else {
        const QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot;
        // Hidden entries are not in the filter, and links are left out. The list is ordered by the
        // current sort column and order.
        entries = QDir(root).entryInfoList(filters, sortFlags(sortColumn, sortOrder));
    }
    endResetModel();
}

void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    setRootPath(root);
}

void LocalFileSystemModel::on_directoryChanged(const QString &)
{
    setRootPath(root);
}

bool LocalFileSystemModel::isInRange(const QModelIndex &index) const
{
    // Rejects indexes of other models and rows beyond the current list. Such rows can remain in a
    // view after a re-read shortens the list.
    return index.row() >= 0 && index.column() >= 0 && index.model() == this && index.row() < entries.size();
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    return index.isValid() && isInRange(index) ? entries.at(index.row()) : QFileInfo();
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only top-level indexes exist, because the model is a flat list.
    if (!hasIndex(row, column, parent) || parent.isValid() || row < 0 || row >= entries.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return columns;
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!isInRange(index))
        return QVariant();
    // A copy is taken, so the data is read from the list as it was at the last re-read.
    const QFileInfo entry = entries.at(index.row());
    const bool volume = isVolumeRoot(entry);
    switch (role) {
    case Qt::ToolTipRole:
        return volume ? volumeText(entry) : entry.fileName();
    case Qt::DecorationRole:
        if (index.column() != 0)
            return QVariant();
        return iconProvider->icon(entry);
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return volume ? volumeText(entry) : entry.fileName();
        case 1:
            if (volume)
                return QCoreApplication::translate("MainWindowClass", "Drive");
            if (entry.isDir())
                return QCoreApplication::translate("MainWindowClass", "Folder");
            if (entry.isFile())
                return QCoreApplication::translate("MainWindowClass", "File");
            return QVariant();
        case 2:
            // Volume roots show no dates; other entries show the creation time, or the metadata
            // change time when it is missing.
            return volume ? QVariant(QString()) : QVariant(createdTime(entry));
        case 3:
            return volume ? QVariant(QString()) : QVariant(entry.lastModified());
        case 4:
            // Folders and drives show no size. Files are rounded up to whole kilobytes, so 1000
            // bytes shows "1 KB" and 2048 bytes shows "3 KB".
            if (!entry.isFile())
                return QString();
            // The unit as the other sizes show it, in the user's language.
            return entry.size() <= 0 ? QCoreApplication::translate("FileUtils", "0 KB")
                                     : QCoreApplication::translate("FileUtils", "%1 KB").arg(entry.size() / 1024 + 1);
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns)
        return QVariant();
    return QCoreApplication::translate("MainWindowClass", headers[section]);
}
