/*
 * Writes, reads and acts on the restore journal kept beside a vault folder, the record a restore
 * leaves while it switches the vault's files. write signs an encoded Record with an HMAC bound to
 * the vault key and the folder's name. read verifies that tag before parsing, bounds every list,
 * and accepts only staging and aside names of the restore's own form. recover is the entry point
 * on load: it skips folders under a Hold, reads the journal, and lets apply finish, roll back or
 * clean up according to the recorded state and the current index digest. It then sweeps empty
 * leftover folders and reports through the notices() singleton. Hold and recover share the held
 * set, guarded by one mutex.
 */
#include "restorejournal.h"

#include "folderhandle.h"
#include "safefile.h"
#include "tavlogging.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr quint32 kMagic = 0x4b56524a; // "KVRJ"
// read checks this value together with kMagic, and a journal with any other value is Unreadable.
constexpr qint32 kFormat = 2;
constexpr qint64 kMaxJournalBytes = qint64(32) << 20;
constexpr int kMacBytes = 32;
// A vault's index is read whole into memory; one larger is not a vault's.
constexpr qint64 kMaxIndexBytes = qint64(1) << 30;

// Guards held(), which Hold's constructor and destructor and recover all reach, possibly from
// different threads.
QMutex holdLock;
QSet<QString> &held()
{
    // A function-local static, so the set is built on first use.
    static QSet<QString> folders;
    return folders;
}

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(folder);
}

QByteArray macOf(const QString &vaultName, const TAVKey &key, const QByteArray &body)
{
    // Derived under a label different from the one the pending-bodies list uses, so a tag made for
    // one file does not verify as the other.
    const QByteArray journalKey =
        QMessageAuthenticationCode::hash(QByteArrayLiteral("restore journal"), key.key, QCryptographicHash::Sha256);
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, journalKey);
    mac.addData(vaultName.toUtf8());
    // The zero byte separates the name from the body, so vault "ab" with body "c…" can't feed the
    // same bytes as vault "a" with body "bc…".
    mac.addData(QByteArray(1, '\0'));
    mac.addData(body);
    return mac.result();
}

// A name of the form ".<vault>.<what>-XXXXXX", as QTemporaryDir makes them.
bool isBesideName(const QString &vaultFolder, const QString &name, const QString &what)
{
    // For vault folder /data/Notes and what "restore", the prefix is ".Notes.restore-", and a
    // match is that prefix plus exactly six more characters.
    const QString prefix = QLatin1Char('.') + QFileInfo(cleanFolder(vaultFolder)).fileName() + QLatin1Char('.') + what
        + QLatin1Char('-');
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    // Each of the six must be a digit or an ASCII letter. Only the suffix is checked by hand,
    // because the prefix is compared literally with startsWith.
    for (int i = prefix.size(); i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return true;
}

// The vault's own name forms: its data files, a body folder, a body.
bool isVaultFile(const QString &relative)
{
    // Either a lowercase name ending in .dat at the top, or a body at XY/XY… where the
    // backreference forces the folder to equal the body's first two characters, so "0a/0b…" fails.
    static const QRegularExpression form(
        QStringLiteral("\\A(?:[a-z]+\\.dat|([0-9A-Za-z]{2})/\\1[0-9A-Za-z]{30})\\z"));
    return form.match(relative).hasMatch();
}

// A peer's sync state, which a restore sets aside with the files it replaces.
bool isStateFile(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("\\A[0-9a-f]{32}\\.sync\\z"));
    return form.match(name).hasMatch();
}

bool isBodyFolder(const QString &relative)
{
    static const QRegularExpression form(QStringLiteral("\\A[0-9A-Za-z]{2}\\z"));
    return form.match(relative).hasMatch();
}

// A list read with its count bounded by the bytes left: Qt's own reader
// reserves whatever count it finds before reading a single entry.
bool readNames(QDataStream &in, qint64 left, bool (*isName)(const QString &), QStringList *names)
{
    quint32 count = 0;
    in >> count;
    // Each name costs at least its four-byte length, so a count above left/4 can't be genuine: a
    // 40-byte body allows at most 10.
    if (in.status() != QDataStream::Ok || qint64(count) > left / 4)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        in >> name;
        // The first name that fails isName ends the read, so only names of the expected form reach
        // apply.
        if (in.status() != QDataStream::Ok || !isName(name))
            return false;
        names->append(name);
    }
    return true;
}

void writeNames(QDataStream &out, const QStringList &names)
{
    out << quint32(names.size());
    for (const QString &name : names)
        out << name;
}

QByteArray digestOf(const FolderHandle &folder)
{
    // Three kinds of answer: a 32-byte SHA-256 digest, an empty array when there is no index.dat,
    // and the one-byte "?" when the folder or file can't be read.
    if (!folder.isValid())
        return QByteArrayLiteral("?");
    if (folder.kind(QStringLiteral("index.dat")) == FolderHandle::Missing)
        return QByteArray();
    QByteArray bytes;
    if (!folder.readFile(QStringLiteral("index.dat"), kMaxIndexBytes, &bytes))
        return QByteArrayLiteral("?");
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Removes a tree of folders only, a few levels deep; false (and nothing of
// it removed but empty folders) when anything else is in it.
bool removeEmptyTree(const FolderHandle &parent, const QString &name, int depth = 0)
{
    // Depths above 3 are refused, which bounds the recursion to four levels below the starting
    // folder.
    if (parent.kind(name) != FolderHandle::Folder || depth > 3)
        return false;
    const FolderHandle folder = parent.folder(name);
    bool empty = folder.isValid();
    // The recursive call comes before && so it is never skipped: every empty subfolder goes even
    // after a sibling turned out not to be empty.
    for (const QString &entry : folder.entries())
        empty = removeEmptyTree(folder, entry, depth + 1) && empty;
    return empty && parent.removeEmptyFolder(name);
}

} // namespace

QString RestoreJournal::fileName(const QString &vaultFolder)
{
    // For example, "/data/Notes/" cleans to "/data/Notes" and gives ".Notes.restore-journal",
    // which path() places in /data.
    return QLatin1Char('.') + QFileInfo(cleanFolder(vaultFolder)).fileName() + QStringLiteral(".restore-journal");
}

QString RestoreJournal::path(const QString &vaultFolder)
{
    return QFileInfo(cleanFolder(vaultFolder)).absolutePath() + QLatin1Char('/') + fileName(vaultFolder);
}

bool RestoreJournal::isStagingName(const QString &vaultFolder, const QString &name)
{
    return isBesideName(vaultFolder, name, QStringLiteral("restore"));
}

bool RestoreJournal::isAsideName(const QString &vaultFolder, const QString &name)
{
    return isBesideName(vaultFolder, name, QStringLiteral("replaced"));
}

bool RestoreJournal::isVaultFileName(const QString &relative)
{
    return isVaultFile(relative);
}

bool RestoreJournal::isBodyFolderName(const QString &relative)
{
    return isBodyFolder(relative);
}

QByteArray RestoreJournal::encode(const QString &vaultFolder, const TAVKey &key, const Record &record)
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(15);
        // read expects exactly this field order, then the two name lists.
        out << kMagic << kFormat << qint32(record.state) << record.staging << record.aside << record.oldIndex
            << record.newIndex;
        writeNames(out, record.newFiles);
        writeNames(out, record.madeFolders);
    }
    return sign(vaultFolder, key, body);
}

QByteArray RestoreJournal::sign(const QString &vaultFolder, const TAVKey &key, const QByteArray &body)
{
    return body + macOf(QFileInfo(cleanFolder(vaultFolder)).fileName(), key, body);
}

bool RestoreJournal::write(const QString &vaultFolder, const TAVKey &key, const Record &record)
{
    const QString target = path(vaultFolder);
    QString reason;
    if (SafeFile::writeWhole(target, encode(vaultFolder, key, record), &reason) != SafeFile::Written) {
        LOG_ERROR << "the restore journal" << target << "was not written:" << reason;
        return false;
    }
    // The parent folder is synced after the write, so the result is true only when that sync
    // succeeds as well.
    const FolderHandle parent = FolderHandle::open(QFileInfo(target).absolutePath());
    return parent.sync();
}

RestoreJournal::ReadResult RestoreJournal::read(const QString &vaultFolder, const TAVKey &key, Record *record)
{
    const QString folder = cleanFolder(vaultFolder);
    const FolderHandle parent = FolderHandle::open(QFileInfo(folder).absolutePath());
    const QString name = fileName(folder);
    // Absent only when the parent opened and reports no journal; in every other case readFile
    // decides.
    if (parent.isValid() && parent.kind(name) == FolderHandle::Missing)
        return Absent;
    QByteArray bytes;
    if (!parent.readFile(name, kMaxJournalBytes, &bytes)) {
        LOG_ERROR << "the restore journal" << path(folder) << "can't be read:" << std::strerror(errno);
        return Unreadable;
    }
    if (bytes.size() < kMacBytes)
        return Unreadable;
    const QByteArray body = bytes.left(bytes.size() - kMacBytes);
    const QByteArray mac = bytes.right(kMacBytes);
    // The folder's last path component is bound into the tag, so a journal copied beside a vault
    // of another name fails here as NotOurs.
    const QByteArray expected = macOf(QFileInfo(folder).fileName(), key, body);
    if (CRYPTO_memcmp(mac.constData(), expected.constData(), kMacBytes) != 0)
        return NotOurs;

    QDataStream in(body);
    in.setVersion(15);
    quint32 magic = 0;
    qint32 format = 0;
    qint32 state = 0;
    Record read;
    in >> magic >> format >> state >> read.staging >> read.aside >> read.oldIndex >> read.newIndex;
    // state must be one of the three enum values before it is cast to State.
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat
        || (state != Copying && state != Switching && state != Committed))
        return Unreadable;
    read.state = State(state);
    // Both lists are bounded by the whole body's size, which still caps each count.
    if (!readNames(in, body.size(), isVaultFile, &read.newFiles)
        || !readNames(in, body.size(), isBodyFolder, &read.madeFolders) || !in.atEnd())
        return Unreadable;
    // Signed, yet only the restore's own folder names are ever acted on.
    if (!isStagingName(folder, read.staging) || !isAsideName(folder, read.aside))
        return NotOurs;
    *record = read;
    return Read;
}

QByteArray RestoreJournal::indexDigest(const QString &vaultFolder)
{
    return digestOf(FolderHandle::open(cleanFolder(vaultFolder)));
}

RestoreJournal::Outcome RestoreJournal::apply(const FolderHandle &parent, const QString &vaultName,
                                              const Record &record)
{
    const QString journal = fileName(parent.path() + QLatin1Char('/') + vaultName);
    const FolderHandle vault = parent.folder(vaultName);
    const FolderHandle::Kind stagingKind = parent.kind(record.staging);
    const FolderHandle::Kind asideKind = parent.kind(record.aside);
    // A vault folder that can't be opened, or a staging or aside name that exists as anything but
    // a folder, refuses the whole journal with nothing changed.
    if (!vault.isValid() || (stagingKind != FolderHandle::Missing && stagingKind != FolderHandle::Folder)
        || (asideKind != FolderHandle::Missing && asideKind != FolderHandle::Folder)) {
        LOG_ERROR << "the restore journal of" << vaultName << "names a link or a file: left as it is";
        return Refused;
    }

    // A Copying record keeps Cleaned: the vault was not yet touched, so only the restore's
    // leftover folders go.
    Outcome outcome = Cleaned;
    if (record.state == Committed) {
        outcome = Finished;
    } else if (record.state == Switching) {
        const QByteArray now = digestOf(vault);
        // A switch cut off after index.dat was placed shows newIndex now and counts as Finished.
        // One cut off earlier shows oldIndex, or no index at all, and is rolled back. Any other
        // digest, "?" included, is refused.
        if (!record.newIndex.isEmpty() && now == record.newIndex) {
            // Every file was in place (the index goes last): the restored
            // vault stands whole, so the restore is finished rather than undone.
            outcome = Finished;
        } else if (now == record.oldIndex || now.isEmpty()) {
            outcome = RolledBack;
        } else {
            LOG_ERROR << "the restore journal of" << vaultName
                      << "was written for another state of the vault: left as it is";
            return Refused;
        }
    }

    if (outcome == RolledBack) {
        LOG_WARNING << "a restore of" << vaultName << "was cut off: the vault is put back as it was";
        // What the restore placed where the vault had nothing goes; what it
        // set aside comes back over what it placed.
        for (const QString &relative : record.newFiles) {
            // newFiles go first, because the aside folder holds only what existed before the
            // switch. A listed file that is already gone is skipped.
            if (vault.kind(relative) == FolderHandle::File && !vault.removeFile(relative)) {
                LOG_ERROR << "cannot take back" << relative << std::strerror(errno);
                return Stuck;
            }
        }
        const FolderHandle aside = parent.folder(record.aside);
        for (const QString &entry : aside.entries()) {
            const FolderHandle::Kind kind = aside.kind(entry);
            bool ok = true;
            // Only vault files and sync-state files are moved back. Anything else in the aside
            // folder stays there and is removed with it below.
            if (kind == FolderHandle::File && (isVaultFile(entry) || isStateFile(entry))) {
                ok = aside.rename(entry, vault, entry);
            } else if (kind == FolderHandle::Folder && isBodyFolder(entry)) {
                const FolderHandle from = aside.folder(entry);
                // Each body folder is made in the vault and its bodies moved one by one. The full
                // relative path is checked, so a file not named after its folder stays behind.
                ok = vault.makeFolder(entry);
                const FolderHandle to = vault.folder(entry);
                for (const QString &file : from.entries()) {
                    if (!ok)
                        break;
                    if (from.kind(file) == FolderHandle::File && isVaultFile(entry + QLatin1Char('/') + file))
                        ok = from.rename(file, to, file);
                }
            }
            // Stuck returns before the journal is removed, so the next load tries the rollback
            // again.
            if (!ok) {
                LOG_ERROR << "cannot put back" << entry << std::strerror(errno);
                return Stuck;
            }
        }
        // The result is not checked, so a made folder that still holds files simply stays.
        for (const QString &made : record.madeFolders)
            vault.removeEmptyFolder(made);
        vault.sync();
    } else if (outcome == Finished) {
        LOG_INFO << "a restore of" << vaultName << "had put every file in place: it is finished";
    }
    // The staging copy and what the switch set aside go, then the journal.
    if (stagingKind == FolderHandle::Folder)
        parent.removeTree(record.staging);
    // For Cleaned only empty folders under aside go, since the vault was untouched. After a finish
    // or a rollback the aside tree is removed whole.
    if (outcome == Cleaned)
        removeEmptyTree(parent, record.aside);
    else if (asideKind == FolderHandle::Folder)
        parent.removeTree(record.aside);
    // The journal goes last, so a stop during the cleanup above leaves it for the next load to act
    // on again.
    if (!parent.removeFile(journal)) {
        LOG_ERROR << "cannot remove the restore journal of" << vaultName << std::strerror(errno);
        return Stuck;
    }
    parent.sync();
    return outcome;
}

RestoreJournal::Outcome RestoreJournal::recover(const QString &vaultFolder, const TAVKey &key)
{
    const QString folder = cleanFolder(vaultFolder);
    // An empty or relative path is refused, so the parent is never resolved against the working
    // folder.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return Nothing;
    {
        QMutexLocker lock(&holdLock);
        // Only this check runs under the lock, which is released before the journal is read.
        if (held().contains(folder))
            return Nothing;
    }
    const QString vaultName = QFileInfo(folder).fileName();
    const FolderHandle parent = FolderHandle::open(QFileInfo(folder).absolutePath());
    if (!parent.isValid() || vaultName.isEmpty())
        return Nothing;

    Outcome outcome = Nothing;
    Record record;
    switch (read(folder, key, &record)) {
    case Absent:
        break;
    case Read:
        outcome = apply(parent, vaultName, record);
        break;
    case Unreadable:
    case NotOurs:
        LOG_ERROR << "the restore journal" << path(folder) << "is not this vault's or can't be read: left as it is";
        outcome = Refused;
        break;
    }
    // Folders of restores that ended before their journal, or whose journal
    // is gone: only empty ones go, whatever their name, so a folder of the
    // user's that merely looks like one is never touched. Names are matched
    // by hand: a vault name may hold wildcard characters.
    if (outcome != Stuck && outcome != Refused) {
        // Runs for Nothing, Cleaned, Finished and RolledBack, but not after a Stuck or Refused
        // journal.
        for (const QString &name : parent.entries())
            if (isStagingName(folder, name) || isAsideName(folder, name))
                removeEmptyTree(parent, name);
    }
    // Nothing and Cleaned leave nothing the user needs to know, so only Finished, RolledBack,
    // Stuck and Refused are emitted.
    if (outcome != Nothing && outcome != Cleaned)
        emit notices()->recovered(folder, outcome, path(folder));
    return outcome;
}

// The path is cleaned the same way recover cleans it, so a trailing slash can't make the two miss
// each other.
RestoreJournal::Hold::Hold(const QString &vaultFolder) : m_folder(cleanFolder(vaultFolder))
{
    QMutexLocker lock(&holdLock);
    held().insert(m_folder);
}

RestoreJournal::Hold::~Hold()
{
    QMutexLocker lock(&holdLock);
    held().remove(m_folder);
}

RestoreJournal *RestoreJournal::notices()
{
    // Built once, thread-safely as a function-local static, and never deleted, so the signal
    // source lasts for the whole program.
    static RestoreJournal *instance = new RestoreJournal;
    return instance;
}
