/*
 * Acts as the single root of the vault tree and keeps the vault list beside it. Tree operations
 * (rename, delete, lookup by path, copy and move through TAVItemTransfer) work on the child
 * vaults. List operations build records from vaults (addVaultItem) and write them as a QDataStream
 * payload in an encrypted data file through AtomicFileWriter. readVaultFile reads them back
 * through TAVCryptoFile and checks them whole before replacing vaultList, and appendFromFile then
 * turns each record into a vault. The tree and the list change separately, so callers pair a tree
 * change with its list call and then saveToFile.
 */
#include "tavfilesystem.h"

#include "atomicfilewriter.h"
#include "fileutils.h"
#include "tavcryptofile.h"
#include "tavexception.h"
#include "tavitemnamevalidator.h"
#include "tavitemtransfer.h"
#include "tavlogging.h"
#include "tavstickmanager.h"
#include "utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A record that a written list can hold; anything else is damage, even
// under the right key.
bool isSound(const TAVFileSystemEntry &entry)
{
    // Accepts a record only if its key's size is exactly 128, its type lies in the enum's range
    // from undefined to network, its cipher has a nonzero bit count, and its name passes the path
    // check.
    return entry.key.key.size() == 128 && entry.type >= TAV_VAULT_UNDEFINED
        && entry.type <= TAV_VAULT_NETWORK && TAVCipherProps::bitsOf(entry.cipher) != 0
        && TAVItemNameValidator::isPathSafe(entry.name);
}

} // namespace

TAVFileSystem::TAVFileSystem() : TAVItemContainer(QStringLiteral("Vaults"))
{
    TAVFileSystemEntry::registerMetaType();
}

TAVFileSystem *TAVFileSystem::getInstance()
{
    // A function-local static, built on the first call; every later call returns the same pointer.
    static TAVFileSystem *root = new TAVFileSystem; // lives until the process ends
    return root;
}

QString TAVFileSystem::GetFullDisplayPath() const
{
    // Empty, as in findItemByPath, where the empty path is the root itself and every other path
    // starts at a vault's name.
    return QString::fromLatin1("");
}

QString TAVFileSystem::GetFullPath() const
{
    return QString::fromLatin1("");
}

int TAVFileSystem::GetClassID() const
{
    return TAV_CLASS_FILESYSTEM;
}

bool TAVFileSystem::canAddVault() const
{
    return true;
}

bool TAVFileSystem::canAddFolder() const
{
    return false;
}

bool TAVFileSystem::canAddFile() const
{
    return false;
}

bool TAVFileSystem::canDelete() const
{
    return false;
}

TAVFolder *TAVFileSystem::addFolder(const QString &)
{
    throw TAVException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

TAVFile *TAVFileSystem::addFile(const QFileInfo &)
{
    throw TAVException(QStringLiteral("Not allow to add file in FileSystem root."));
}

TAVFile *TAVFileSystem::addFile()
{
    throw TAVException(QStringLiteral("Not allow to add file in FileSystem root."));
}

void TAVFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    TAVItem *vault = getItem(oldName);
    if (!vault)
        throw TAVException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    // A change of letter case applies too: the vault's list record is renamed
    // by its exact name, and the tree must carry the same one.
    TAVItem *other = getItem(newName);
    // Only a different vault blocks the name, so renaming "Docs" to "docs" finds the same vault
    // under both names and goes through.
    if (other && other != vault)
        checkNameIsFree(newName, __func__);
    checkNameIsSafe(newName);
    // Changes only the tree; the list record is renamed through renameVaultItem and written by
    // saveToFile.
    vault->SetName(newName);
}

void TAVFileSystem::deleteItem(const QString &name)
{
    // An unknown name is ignored silently.
    TAVItem *item = getItem(name);
    if (!item)
        return;
    if (item->GetClassID() == TAV_CLASS_VAULT) {
        auto *vault = static_cast<TAVVault *>(item);
        // Without its folder there is no index to remove, and an empty path
        // must never reach the removal.
        if (vault->isVaultIdxExisting())
            FileUtils::remove(vault->getVaultIdxFileName(), false);
        // The copies an index repair kept would bring the deleted items back.
        for (const QString &copy : vault->getIndexBackupFiles())
            FileUtils::remove(copy, false);
    }
    // The base removal runs last, after the index files are gone.
    TAVItemContainer::deleteItem(name);
}

TAVItem *TAVFileSystem::findItemByPath(const QString &path)
{
    if (path.isEmpty())
        return this;
    // Empty parts are kept, so a doubled or trailing slash looks up an empty name instead of being
    // skipped. "MyVault/Letters/a.txt" walks MyVault, then Letters, and looks up a.txt in Letters.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    TAVItemContainer *current = this;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        TAVItem *child = current->getItem(parts.at(i));
        // A file in the middle of a path has no children, so the walk ends with null.
        if (!child || child->GetClassID() == TAV_CLASS_FILE)
            return nullptr;
        current = static_cast<TAVItemContainer *>(child);
    }
    // The last name may be any kind of item, a file included.
    return current->getItem(parts.last());
}

namespace {
// Null for a missing item or a file; an empty target path gives the root itself as the container.
TAVItemContainer *asContainer(TAVItem *item)
{
    if (!item || item->GetClassID() == TAV_CLASS_FILE)
        return nullptr;
    return static_cast<TAVItemContainer *>(item);
}
} // namespace

bool TAVFileSystem::copyItem(const QString &sourcePath, const QString &targetPath)
{
    TAVItem *item = findItemByPath(sourcePath);
    TAVItemContainer *target = asContainer(findItemByPath(targetPath));
    if (!item || !target)
        return false;
    // A thrown failure becomes false and is logged; moveItem lets its exceptions through instead.
    try {
        copyItem(item, target);
    } catch (const TAVException &e) {
        LOG_ERROR << "copying" << sourcePath << "to" << targetPath << "failed:" << e.what();
        return false;
    }
    return true;
}

void TAVFileSystem::copyItem(TAVItem *item, TAVItemContainer *target)
{
    TAVItemTransfer::copy(item, target);
}

bool TAVFileSystem::moveItem(const QString &sourcePath, const QString &targetPath)
{
    TAVItem *item = findItemByPath(sourcePath);
    TAVItemContainer *target = asContainer(findItemByPath(targetPath));
    if (!item || !target)
        return false;
    return TAVItemTransfer::move(item, target);
}

int TAVFileSystem::vaultCount() const
{
    return getItemCount();
}

QStringList TAVFileSystem::getListVaultName() const
{
    QStringList names;
    // Compares exactly, so two names that differ only in letter case both appear.
    for (int i = 0; i < getItemCount(); ++i) {
        const QString name = getItemAt(i)->GetName();
        if (!names.contains(name, Qt::CaseSensitive))
            names.append(name);
    }
    return names;
}

QStringList TAVFileSystem::getListVault() const
{
    QStringList paths;
    for (int i = 0; i < getItemCount(); ++i) {
        TAVItem *item = getItemAt(i);
        // Children that are not vaults have no physical folder and are skipped.
        if (item->GetClassID() != TAV_CLASS_VAULT)
            continue;
        const QString path = static_cast<TAVVault *>(item)->getFullPhysicalVaultPath();
        if (!paths.contains(path, Qt::CaseSensitive))
            paths.append(path);
    }
    return paths;
}

bool TAVFileSystem::vaultNameIsExist(const QString &name) const
{
    // Exact match, unlike generateVaultName, which goes through exists().
    return getListVaultName().contains(name, Qt::CaseSensitive);
}

bool TAVFileSystem::existingVaultPhysicalPath(const QString &path) const
{
    return getListVault().contains(path, Qt::CaseSensitive);
}

QString TAVFileSystem::generateVaultName(const QString &name) const
{
    QString candidate = name;
    int n = 1;
    // With "Docs" and "Docs_1" taken, the loop tries "Docs_1" and then returns "Docs_2".
    while (exists(candidate))
        candidate = name + QLatin1Char('_') + QString::number(n++);
    return candidate;
}

bool TAVFileSystem::isFileItem(TAVItem *item)
{
    return item && item->GetClassID() == TAV_CLASS_FILE;
}

bool TAVFileSystem::isFolderItem(TAVItem *item)
{
    return item && item->GetClassID() == TAV_CLASS_FOLDER;
}

bool TAVFileSystem::isVaultItem(TAVItem *item)
{
    return item && item->GetClassID() == TAV_CLASS_VAULT;
}

int TAVFileSystem::getVaultInfo(const QString &path, QUuid &id, QString &name, TAVCipher &cipher)
{
    const QString fileName = path + QStringLiteral("/version.dat");
    QFile file(fileName);
    // Opening is capped at the vault's largest allowed version size.
    if (!FileUtils::openStored(file, TAVVault::kMaxVersionBytes)) {
        LOG_ERROR << "Cannot read version file" << fileName << "error" << file.errorString();
        return 1;
    }
    QDataStream stream(&file);
    // Must match the stream version the version file was written with.
    stream.setVersion(15);
    qint32 format = 0;
    QUuid readId;
    TAVVaultType type = TAV_VAULT_UNDEFINED;
    TAVCipher readCipher = TAV_CIPHER_NONE;
    QString readName;
    // Fields are read in their written order; the type is read only to reach the cipher and name.
    stream >> format >> readId >> type >> readCipher >> readName;
    // The out-values are assigned only after this check, so a damaged file leaves them as they
    // were.
    if (stream.status() != QDataStream::Ok || !TAVCipherProps::bitsOf(readCipher)) {
        LOG_ERROR << "Damaged version file" << fileName;
        return 2;
    }
    id = readId;
    name = readName;
    cipher = readCipher;
    return 0;
}

int TAVFileSystem::saveToFile(const QString &path, const TAVKey &key)
{
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(15);
        // The count comes first, then the records; readVaultFile reads the same four bytes as
        // unsigned.
        stream << qint32(vaultList.size());
        for (const TAVFileSystemEntry &entry : qAsConst(vaultList))
            stream << entry;
    }
    QString error;
    // The file's own header records the cipher chosen here, and readVaultFile gets it back from
    // open().
    if (AtomicFileWriter::writeDataFile(path, TAVCiphers::platform_preferred_cipher(), key, 1, payload, &error)
        != AtomicFileWriter::Written) {
        LOG_ERROR << "can not write vault list" << error;
        return 1;
    }
    return 0;
}

int TAVFileSystem::readVaultFile(const QString &path, const TAVKey &key)
{
    TAVCryptoFile file(path);
    TAVCipher cipher = TAV_CIPHER_NONE;
    unsigned int version = 0;
    // The open codes listed in the header are returned unchanged.
    const int opened = file.open(QIODevice::ReadOnly, &cipher, key, &version);
    if (opened != 0) {
        LOG_ERROR << "Error reading vaultlist" << path << "returned" << opened
                  << file.errorString();
        return opened;
    }
    // Bytes left after the header; a readAll that returns fewer is reported as 1.
    const qint64 expected = file.size() - file.pos();
    const QByteArray payload = file.readAll();
    if (file.error() != QFileDevice::NoError || payload.size() != expected) {
        LOG_ERROR << "Error reading vaultlist" << path << "returned" << 1
                  << file.errorString();
        return 1;
    }
    file.close();

    // Read whole before anything changes: a list cut short or damaged is
    // reported, never taken for a shorter list.
    QDataStream stream(payload);
    stream.setVersion(15);
    quint32 count = 0;
    stream >> count;
    TAVFileSystemEntryList entries;
    bool sound = stream.status() == QDataStream::Ok;
    // Stops at the first bad or unreadable record.
    for (quint32 i = 0; sound && i < count; ++i) {
        TAVFileSystemEntry entry;
        stream >> entry;
        sound = stream.status() == QDataStream::Ok && isSound(entry);
        if (sound)
            entries.append(entry);
    }
    // Trailing bytes count as damage too: a count of 2 followed by three records is refused.
    if (!sound || !stream.atEnd()) {
        LOG_ERROR << "Error reading vaultlist" << path << "returned" << int(VaultListDamaged)
                  << QStringLiteral("the vault list is damaged");
        return VaultListDamaged;
    }
    // The only place the list is replaced, after every check has passed.
    vaultList = entries;
    // Saves of the list killed half-way leave their temporary files beside it.
    AtomicFileWriter::removeLeftovers(QFileInfo(path).absolutePath());
    return 0;
}

QString TAVFileSystem::driveVaultFolder(const QString &mountPoint, const QString &relative)
{
    // With mount "/media/x" and relative "/Vaults/A", each prefix "/media/x/Vaults", then
    // "/media/x/Vaults/A", is tested for "." or "..", and for a link when a mount point is given.
    QString folder = mountPoint;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    for (const QString &step : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        folder += step;
        if (step == QLatin1String(".") || step == QLatin1String("..")
            || (!mountPoint.isEmpty() && QFileInfo(folder).isSymLink())) {
            LOG_ERROR << "a drive vault's path in the list leaves the drive or passes a link:" << relative;
            return QString();
        }
        folder += QLatin1Char('/');
    }
    // Returns the plain join and not the built folder, which carries a trailing slash; with an
    // empty mount point, relative comes back unchanged unless it has a dot step.
    return mountPoint + relative;
}

int TAVFileSystem::appendFromFile(const QString &path, const TAVKey &key)
{
    // A failed read returns before any vault is created.
    const int read = readVaultFile(path, key);
    if (read != 0)
        return read;
    for (const TAVFileSystemEntry &entry : qAsConst(vaultList)) {
        QString folder = entry.path;
        // Drive vaults store the drive's serial number and a path relative to it, so the folder is
        // rebuilt from the drive's current mount point.
        if (entry.type == TAV_VAULT_PARTNER_FLASH || entry.type == TAV_VAULT_FLASH)
            folder = driveVaultFolder(TAVStickManager::getPathBySerialNo(entry.location), entry.path);
        TAVVault *vault = addVault(entry.name, folder, entry.cipher, entry.key);
        vault->setVaultType(entry.type);
    }
    return 0;
}

int TAVFileSystem::addVaultItem(TAVVault *vault)
{
    TAVFileSystemEntry entry;
    const QString folder = vault->getFullPhysicalVaultPath();
    entry.name = vault->GetName();
    // The type comes from the folder, never from the vault; partner-flash only ever arrives from a
    // read list.
    entry.type = scanVaultType(folder);
    vault->setVaultType(entry.type);
    switch (entry.type) {
    case TAV_VAULT_PARTNER_FLASH:
    case TAV_VAULT_FLASH:
        entry.location = TAVStickManager::getSerialByPath(folder);
        // For folder "/media/x/Vaults/A" mounted at "/media/x" the stored path is "/Vaults/A", the
        // form driveVaultFolder expects.
        entry.path = folder.mid(TAVStickManager::getMountPoint(folder).size());
        break;
    case TAV_VAULT_LOCAL:
        entry.location = Utils::getHostName();
        entry.path = folder;
        break;
    case TAV_VAULT_NETWORK:
        entry.location = QString::fromLatin1("");
        entry.path = folder;
        break;
    // An undefined type is still appended, with empty location and path.
    default:
        LOG_ERROR << "undefined vault type";
        break;
    }
    entry.key = vault->getKey();
    entry.id = vault->GetId();
    entry.cipher = vault->getCipher();
    // Changes memory only; saveToFile writes it.
    vaultList.append(entry);
    return 0;
}

int TAVFileSystem::addNewVault(TAVVault *vault)
{
    // The record stays in the list even when the version file fails.
    addVaultItem(vault);
    if (vault->saveVaultVersion() != 0) {
        LOG_ERROR << "error saving vault version file";
        return 1;
    }
    return 0;
}

TAVVaultType TAVFileSystem::scanVaultType(const QString &path)
{
    // Flash is tested before local, so a flash drive never counts as local.
    if (TAVStickManager::isFlashDrive(path))
        return TAV_VAULT_FLASH;
    if (TAVStickManager::isLocalDrive(path))
        return TAV_VAULT_LOCAL;
    if (TAVStickManager::isNetworkDrive(path))
        return TAV_VAULT_NETWORK;
    return TAV_VAULT_UNDEFINED;
}

void TAVFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).name == oldName) {
            // Taking the record out and appending it moves the renamed record to the end of the
            // list.
            TAVFileSystemEntry renamed = vaultList.takeAt(i);
            renamed.name = newName;
            vaultList.append(renamed);
            return;
        }
    }
    // A missing record is only logged; nothing throws.
    LOG_ERROR << "failed to rename" << oldName << "to" << newName;
}

void TAVFileSystem::removeVaultItem(const QString &name)
{
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).name == name) {
            // Only the first match goes; any later duplicate stays.
            vaultList.removeAt(i);
            return;
        }
    }
    LOG_ERROR << "failed to remove" << name;
}
