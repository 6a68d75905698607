/*
 * Fills buffers with random bytes, from OpenSSL by default or from a generator installed through
 * setGenerator, which then receives every non-negative request.
 */
#include "randomsource.h"

#include "cryptothreadstate.h"

#include <openssl/rand.h>

#include <atomic>

namespace {
std::atomic<RandomSource::Generator> replacement{nullptr};
}

bool RandomSource::bytes(unsigned char *out, int length)
{
    if (length < 0)
        return false;
    // An installed generator also sees zero-length requests.
    if (Generator generator = replacement.load())
        return generator(out, length);
    if (length == 0)
        return true;
    CryptoThreadState::releaseAtThreadEnd();
    return RAND_bytes(out, length) == 1;
}

void RandomSource::setGenerator(Generator generator)
{
    replacement.store(generator);
}
