// Reads arbitrary bytes as a restore journal's body, signed under the vault's
// key so that the reader gets past the signature: a journal reads whole or
// not at all, names only the restore's own folders and the vault's own name
// forms, and one that reads writes back to the same bytes. The same bytes
// unsigned are never read.

#include "fuzzsupport.h"
#include "restorejournal.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Setup
{
    Setup() : key(FuzzSupport::patternKey())
    {
        FuzzSupport::silence();
        if (!dir.isValid() || !QDir().mkpath(dir.filePath(QStringLiteral("V"))))
            std::abort();
    }
    QTemporaryDir dir;
    TAVKey key;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Setup setup;
    const QString vault = setup.dir.filePath(QStringLiteral("V"));
    const QString journal = RestoreJournal::path(vault);
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));

    const QByteArray signedInput = RestoreJournal::sign(vault, setup.key, input);
    FuzzSupport::writeInputOrAbort(journal, reinterpret_cast<const uint8_t *>(signedInput.constData()),
                                   size_t(signedInput.size()));
    RestoreJournal::Record record;
    const RestoreJournal::ReadResult result = RestoreJournal::read(vault, setup.key, &record);
    if (result == RestoreJournal::Read) {
        if (!RestoreJournal::isStagingName(vault, record.staging) || !RestoreJournal::isAsideName(vault, record.aside))
            std::abort();
        for (const QString &name : qAsConst(record.newFiles))
            if (!RestoreJournal::isVaultFileName(name))
                std::abort();
        for (const QString &name : qAsConst(record.madeFolders))
            if (!RestoreJournal::isBodyFolderName(name))
                std::abort();
        if (RestoreJournal::encode(vault, setup.key, record) != signedInput)
            std::abort();
    } else if (result == RestoreJournal::Absent) {
        std::abort();
    }

    FuzzSupport::writeInputOrAbort(journal, data, size);
    if (RestoreJournal::read(vault, setup.key, &record) == RestoreJournal::Read)
        std::abort();
    return 0;
}
