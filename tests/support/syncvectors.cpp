/*
 * Builds the fixed key, peer id and mark that the sealed-state and peer-marker known-answer tests
 * take as input; each call rebuilds the same values.
 */
#include "syncvectors.h"

#include "tavkey.h"

namespace SyncVectors {

TAVKey key()
{
    QByteArray bytes;
    for (int i = 0; i < 128; ++i)
        bytes.append(char(i));
    return TAVKey::fromHex(QString::fromLatin1(bytes.toHex()));
}

QUuid peer()
{
    return QUuid(QStringLiteral("{6a1f0c2e-9b3d-4e57-8c21-d04f7a9b1e63}"));
}

QByteArray mark()
{
    QByteArray bytes;
    for (int i = 16; i < 32; ++i)
        bytes.append(char(i));
    return bytes;
}

} // namespace SyncVectors
