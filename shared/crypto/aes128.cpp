/*
 * Wraps one AES-128 key for OpenSSL's EVP interface in two contexts: an ECB context made at
 * construction for whole-block encryption, and a CTR context that ctrXor() makes on first use.
 * Both run without padding and take buffers in slices of at most 1 GiB, because EVP lengths are
 * int. Copies duplicate the contexts, and reset() frees them and cleanses the key. forThisThread()
 * keeps the two most recently used keys per thread, so repeated calls with one key skip the key
 * set-up.
 */
#include "aes128.h"

#include "cryptothreadstate.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

// The ciphers are fetched once: an implicit fetch on every key set-up costs
// more than the AES work of a small call.
const EVP_CIPHER *ecbCipher()
{
#if OPENSSL_VERSION_NUMBER >= 0x30000000L
    // A function-local static, so it is fetched once, thread-safely, and kept; if the fetch gives
    // null, makeContext() returns null.
    static EVP_CIPHER *cipher = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
    return cipher;
#else
    return EVP_aes_128_ecb();
#endif
}

const EVP_CIPHER *ctrCipher()
{
#if OPENSSL_VERSION_NUMBER >= 0x30000000L
    static EVP_CIPHER *cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
    return cipher;
#else
    return EVP_aes_128_ctr();
#endif
}

// Keyed with no IV: ECB needs none, and CTR gets its counter in ctrXor().
EVP_CIPHER_CTX *makeContext(const EVP_CIPHER *cipher, const unsigned char *key)
{
    if (!cipher)
        return nullptr;
    CryptoThreadState::releaseAtThreadEnd();
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return nullptr;
    // Padding is off because input is always whole blocks; the update loops check that exactly the
    // input length comes out.
    if (EVP_EncryptInit_ex(ctx, cipher, nullptr, key, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
        EVP_CIPHER_CTX_free(ctx);
        return nullptr;
    }
    return ctx;
}

EVP_CIPHER_CTX *copyContext(const EVP_CIPHER_CTX *from)
{
    if (!from)
        return nullptr;
    CryptoThreadState::releaseAtThreadEnd();
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // Either a full copy or null, never a half-set context.
    if (ctx && EVP_CIPHER_CTX_copy(ctx, from) != 1) {
        EVP_CIPHER_CTX_free(ctx);
        return nullptr;
    }
    return ctx;
}

// EVP takes int lengths; large buffers go through in slices.
constexpr size_t kSlice = size_t(1) << 30;

} // namespace

Aes128::Aes128(const unsigned char *key16)
{
    std::memcpy(m_key, key16, sizeof m_key);
    // A failed set-up leaves m_ecb null, and encryptBlocks() and ctrXor() then return false.
    m_ecb = makeContext(ecbCipher(), m_key);
}

Aes128::Aes128(const Aes128 &other)
{
    copyFrom(other);
}

Aes128 &Aes128::operator=(const Aes128 &other)
{
    if (this != &other) {
        // Frees the old contexts and wipes the old key before the copy overwrites them.
        reset();
        copyFrom(other);
    }
    return *this;
}

Aes128::~Aes128()
{
    reset();
}

void Aes128::reset()
{
    // Freeing a context cleanses its key schedule.
    EVP_CIPHER_CTX_free(m_ecb);
    EVP_CIPHER_CTX_free(m_ctr);
    m_ecb = m_ctr = nullptr;
    OPENSSL_cleanse(m_key, sizeof m_key);
}

bool Aes128::copyFrom(const Aes128 &other)
{
    std::memcpy(m_key, other.m_key, sizeof m_key);
    m_ecb = copyContext(other.m_ecb);
    m_ctr = copyContext(other.m_ctr);
    // A null m_ctr is no failure, because ctrXor() makes it when needed.
    return m_ecb != nullptr;
}

Aes128 *Aes128::forThisThread(const unsigned char *key16)
{
    // Freed, and so cleansed, when the thread ends.
    thread_local std::unique_ptr<Aes128> recent[2];
    // Both slots are checked, newest first, with a constant-time key comparison.
    for (auto &entry : recent) {
        if (entry && entry->usesKey(key16))
            return entry.get();
    }
    // The older entry makes way; the newer one moves down.
    recent[1] = std::move(recent[0]);
    recent[0] = std::make_unique<Aes128>(key16);
    // An object that failed set-up is not cached; slot 0 stays empty and the previous newest entry
    // stays in slot 1.
    if (!recent[0]->isValid()) {
        recent[0].reset();
        return nullptr;
    }
    // The pointer stays valid only until calls with other keys on this thread push the entry out
    // of both slots.
    return recent[0].get();
}

bool Aes128::usesKey(const unsigned char *key16) const
{
    return CRYPTO_memcmp(m_key, key16, sizeof m_key) == 0;
}

bool Aes128::encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks)
{
    if (!m_ecb)
        return false;
    // Counts 16-byte AES blocks; for example, 3 blocks is 48 bytes.
    size_t length = blocks * 16;
    while (length > 0) {
        const size_t n = length < kSlice ? length : kSlice;
        int outLength = 0;
        if (EVP_EncryptUpdate(m_ecb, out, &outLength, in, int(n)) != 1 || size_t(outLength) != n)
            return false;
        in += n;
        out += n;
        length -= n;
    }
    return true;
}

bool Aes128::ctrXor(unsigned char *data, size_t length, const unsigned char *counter16)
{
    if (!m_ecb)
        return false;
    if (!m_ctr) {
        m_ctr = makeContext(ctrCipher(), m_key);
        if (!m_ctr)
            return false;
    }
    // A new IV also clears the context's position inside a keystream block.
    if (EVP_EncryptInit_ex(m_ctr, nullptr, nullptr, nullptr, counter16) != 1)
        return false;
    while (length > 0) {
        const size_t n = length < kSlice ? length : kSlice;
        int outLength = 0;
        // Works in place, since CTR encryption and decryption are the same XOR with the keystream.
        if (EVP_EncryptUpdate(m_ctr, data, &outLength, data, int(n)) != 1 || size_t(outLength) != n)
            return false;
        data += n;
        length -= n;
    }
    return true;
}
