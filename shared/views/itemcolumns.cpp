/*
 * Turns vault items into the cells, header titles, icons and alignment of a five-column item view,
 * and shortens or wraps item names for display. Each function is a static helper that keeps no
 * state.
 */
#include "itemcolumns.h"

#include "itemicons.h"
#include "tavitem.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// Column titles in the order Name, Type, Modified, Created and Size, marked for translation under
// the main window's context. They are translated only when header() is called.
const char *const headers[] = {
    QT_TRANSLATE_NOOP("MainWindowClass", "Name"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Type"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Date"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Date Created"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Size"),
};
const int lineLength = 16;
} // namespace

QVariant ItemColumns::header(int section, Qt::Orientation orientation, int role)
{
    // Any section above Blank, and any vertical or non-display request, gets an empty variant.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > Blank)
        return QVariant();
    if (section == Blank)
        return QString();
    // A section below Blank takes its title from the table by its index.
    return QCoreApplication::translate("MainWindowClass", headers[section]);
}

QVariant ItemColumns::display(const TAVItem *item, int column, const QString &name)
{
    switch (column) {
    case Name:
        return name;
    case Type:
        // The class id number is shown, not a translated type name.
        return item->GetClassID();
    case Modified:
        return item->GetModifiedDate();
    case Created:
        return item->GetCreatedDate();
    case Size:
        return sizeText(item);
    case Blank:
        return QString();
    default:
        return QVariant();
    }
}

QString ItemColumns::sizeText(const TAVItem *item)
{
    // The stored size says whether there is anything; the figure is the plain size.
    // The unit as the other sizes show it, in the user's language ("Ko" in French).
    if (item->GetCurrentSize() == 0)
        return QCoreApplication::translate("FileUtils", "0 KB");
    // The shift divides by 1024 and the result is rounded up by always adding one. For example,
    // 2048 original bytes show "3 KB", and 100 bytes show "1 KB".
    return QCoreApplication::translate("FileUtils", "%1 KB").arg((item->GetOriginalSize() >> 10) + 1);
}

// Only files and folders have an icon; vaults and other classes get an empty variant.
QVariant ItemColumns::plainIcon(const TAVItem *item, const ItemIcons &icons)
{
    switch (item->GetClassID()) {
    case TAV_CLASS_FILE:
        return icons.file;
    case TAV_CLASS_FOLDER:
        return icons.folder;
    default:
        return QVariant();
    }
}

QVariant ItemColumns::alignment(int column)
{
    if (column == Size)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

// Cuts the name into 16-character lines. A 40-character name gives two full lines and a third of 8
// characters.
QString ItemColumns::wrapDisplayName(const QString &name)
{
    const int lines = name.size() / lineLength;
    QString result;
    for (int i = 0; i < lines; ++i) {
        result += name.mid(i * lineLength, lineLength);
        result += QLatin1Char('\n');
    }
    // An exact multiple of 16 leaves a trailing newline, which is dropped here. A 32-character
    // name gives two lines, and an empty name stays empty.
    if (name.size() % lineLength == 0) {
        result.chop(1);
        return result;
    }
    return result + name.mid(lines * lineLength);
}

// Names of 15 or more characters keep 12 characters plus "...", so a shortened name is 15
// characters long.
QString ItemColumns::shortenDisplayName(const QString &name)
{
    if (name.size() < 15)
        return name;
    return name.left(12) + QStringLiteral("...");
}
