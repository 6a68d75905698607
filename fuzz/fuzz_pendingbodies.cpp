// Reads arbitrary bytes as the list of pending bodies: once as the list's
// plain bytes after its signature (a list reads whole or not at all, and one
// that reads writes back to the same bytes), once as the whole file on the
// drive, unsigned, which must list nothing.

#include "atomicfilewriter.h"
#include "fuzzsupport.h"
#include "pendingbodies.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Setup
{
    Setup() : key(FuzzSupport::patternKey())
    {
        FuzzSupport::silence();
        if (!dir.isValid())
            std::abort();
    }
    QTemporaryDir dir;
    TAVKey key;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Setup setup;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));

    QStringList names{QStringLiteral("marker")};
    if (PendingBodies::parse(input, &names)) {
        if (PendingBodies::encode(names) != input)
            std::abort();
    } else if (!names.isEmpty()) {
        std::abort(); // refused, yet half-read
    }

    FuzzSupport::writeInputOrAbort(PendingBodies::fileName(setup.dir.path()), data, size);
    if (!PendingBodies::read(setup.dir.path(), setup.key).isEmpty())
        std::abort();
    if (AtomicFileWriter::writeDataFile(PendingBodies::fileName(setup.dir.path()), TAV_AES256, setup.key, 1, input) != 0
        || !PendingBodies::read(setup.dir.path(), setup.key).isEmpty())
        std::abort();
    return 0;
}
