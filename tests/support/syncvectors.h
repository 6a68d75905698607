#ifndef SYNCVECTORS_H
#define SYNCVECTORS_H

#include <QByteArray>
#include <QUuid>

class TAVKey;

// The fixed inputs of the sealed state's and the peer marker's known
// answers (computed with another HMAC implementation).
namespace SyncVectors {

TAVKey key();       // 128 bytes: 00, 01, ..., 7f
QUuid peer();       // {6a1f0c2e-9b3d-4e57-8c21-d04f7a9b1e63}
QByteArray mark();  // 16 bytes: 10, 11, ..., 1f

} // namespace SyncVectors

#endif // SYNCVECTORS_H
