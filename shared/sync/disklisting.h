#ifndef DISKLISTING_H
#define DISKLISTING_H

#include "synccomparison.h"

#include <QHash>
#include <QString>

class FolderHandle;

// The visible subtree of a peer's disk folder, read through the folder's
// descriptor: every folder below it is opened from its parent without
// following a link, so a folder swapped for a link while the walk runs is
// refused, never walked into.
class DiskListing
{
public:
    enum Result { Listed = 0, Unreadable = 2 };
    // Names beginning with "." take no part (nor anything below them).
    // Names that fold to one key, names that are not valid UTF-8 or hold a
    // character not allowed on all platforms, symbolic
    // links, entries that are neither file nor folder and folders that can't
    // be read go to `skipped` (key -> line): they and everything below them
    // take no part. Unreadable: the top folder itself can't be read (map
    // untouched).
    static Result list(const FolderHandle &root, TAVFolderMap *map, QHash<QString, QString> *skipped);

private:
    DiskListing() = delete;
};

#endif // DISKLISTING_H
