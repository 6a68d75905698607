// Reads arbitrary bytes as a peer's state file. The bytes are parsed whole or
// refused whole; a sealed state is accepted only with a seal made under the
// vault's key for this peer, and what is accepted encodes and decodes back
// to the same contents.

#include "fuzzsupport.h"
#include "sealedsyncstate.h"
#include "syncstatefile.h"
#include "tavkey.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

struct Setup
{
    Setup() { FuzzSupport::silence(); }
    const TAVKey key = TAVKey::fromHex(QStringLiteral("00112233445566778899aabbccddeeff"));
    const QUuid peer = QUuid(QStringLiteral("{6a1f0c2e-9b3d-4e57-8c21-d04f7a9b1e63}"));
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Setup setup;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    QStringList keys{QStringLiteral("marker")};
    if (!SyncStateFile::parse(bytes, &keys)) {
        if (!keys.isEmpty())
            std::abort();
    } else {
        QStringList again;
        if (!SyncStateFile::parse(SyncStateFile::serialize(keys), &again)
            || QSet<QString>(again.cbegin(), again.cend()) != QSet<QString>(keys.cbegin(), keys.cend()))
            std::abort();
    }

    SealedSyncState::Contents contents;
    if (SealedSyncState::decode(bytes, setup.key, setup.peer, &contents) != SealedSyncState::Read)
        return 0;
    SealedSyncState::Contents again;
    if (SealedSyncState::decode(SealedSyncState::encode(setup.key, setup.peer, contents), setup.key, setup.peer, &again)
            != SealedSyncState::Read
        || again.entries != contents.entries || again.mark != contents.mark || again.listed != contents.listed)
        std::abort();
    return 0;
}
