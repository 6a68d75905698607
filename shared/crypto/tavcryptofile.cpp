/*
 * Reads and writes data files as a QFile whose bytes after a short plain header pass through a
 * keystream keyed by file offset, so callers see plain data through ordinary reads and writes.
 * open() either writes the header (magic, version, cipher, random nonce, then the magic again
 * under the keystream) or reads and checks it, and prepares the keystream from the key and the
 * cipher's width. readData and writeData then apply it at each byte's offset. reKey rewrites a
 * whole file under a new key through a save file, keeping the header fields and nonce.
 */
#include "tavcryptofile.h"

#include "aes128.h"
#include "fileutils.h"
#include "keystream.h"
#include "randomsource.h"
#include "safefile.h"
#include "tavlogging.h"

#include <QSaveFile>
#include <QtEndian>

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// Writes go to the file in pieces of this size: the enciphered copy of a
// large write never needs a buffer of the whole payload.
constexpr qint64 kWritePiece = 16384;
// reKey copies the body in pieces of this many bytes.
constexpr qint64 kReKeyChunk = 65536;
// Far beyond any vault's index (a million items take a few hundred MB);
// data files are read whole into memory.
constexpr qint64 kMaxDataFileBytes = qint64(1) << 30;

// Four little-endian bytes of value, the form of every header field: 1 becomes 01 00 00 00.
QByteArray leField(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

// Sets up a CTR counter for stream i at file offset pos: the first 8 bytes are the nonce, XORed
// with derivedKey bytes 16i to 16i+7 when i is above 0, the last 8 the 16-byte block number in
// big-endian order, so offset 40 gives block 2; ecount is zeroed and 0 is always returned.
int xinit_ctr(unsigned char *counter, unsigned char *ecount, unsigned char *nonce,
              unsigned long long pos, unsigned char *derivedKey, unsigned int i)
{
    for (int k = 0; k < 8; ++k)
        counter[k] = i > 0 ? nonce[k] ^ derivedKey[16 * i + k] : nonce[k];
    qToBigEndian(quint64(pos / 16), counter + 8);
    std::memset(ecount, 0, 16);
    return 0;
}

TAVCryptoFile::TAVCryptoFile(const QString &path) : QFile(path) {}

TAVCryptoFile::~TAVCryptoFile()
{
    // QFile's destructor closes; the keystream must be off by then.
    encryption = false;
    close();
    // The derived key is cleared only when no other QByteArray shares its buffer.
    if (!derivedKey.isEmpty() && derivedKey.isDetached())
        OPENSSL_cleanse(derivedKey.data(), size_t(derivedKey.size()));
    OPENSSL_cleanse(nonce, sizeof nonce);
}

int TAVCryptoFile::open(QIODevice::OpenMode mode, TAVCipher cipher, const TAVKey &key, unsigned int version)
{
    // Passes the values by address; the cipher and version read from an existing file are not
    // handed back through this overload.
    return open(mode, &cipher, key, &version);
}

bool TAVCryptoFile::prepareKeystream(TAVCipher cipher, const TAVKey &key)
{
    // Fails on a cipher with no known width or a key shorter than width/8 bytes; a 256-bit cipher
    // gives rounds 2 and keeps the key's first 32 bytes.
    const int bits = TAVCipherProps::bitsOf(cipher);
    if (bits == 0 || key.key.size() < bits / 8) {
        LOG_ERROR << "data file: refusing cipher" << int(cipher) << "with a key of"
                  << key.key.size() << "bytes";
        return false;
    }
    rounds = bits / 128;
    derivedKey = key.deriveKey(bits);
    aes = std::make_unique<Aes128>(reinterpret_cast<const unsigned char *>(derivedKey.constData()));
    return aes->isValid();
}

bool TAVCryptoFile::applyKeystream(unsigned char *data, qint64 length, qint64 position)
{
    // False until prepareKeystream has built the schedule, and for a negative offset.
    if (!aes || position < 0)
        return false;
    return Keystream::dataFile(*aes, rounds,
                               reinterpret_cast<const unsigned char *>(derivedKey.constData()),
                               nonce, quint64(position), data, size_t(length));
}

int TAVCryptoFile::open(QIODevice::OpenMode mode, TAVCipher *cipher, const TAVKey &key,
                        unsigned int *version)
{
    // Returns 0 when opened; 1 the file cannot be opened or its header written; 2 no random nonce
    // or a short header; 3 the first magic differs; 4 the enciphered magic differs; 5 neither read
    // nor write asked; 6 the cipher or key refused.
    if (!(mode & (QIODevice::ReadOnly | QIODevice::WriteOnly)))
        return 5;
    encryption = false;

    if (mode & QIODevice::WriteOnly) {
        // A null cipher means the platform's preferred one; a null version below means 1.
        const TAVCipher writeCipher = cipher ? *cipher : TAVCiphers::platform_preferred_cipher();
        // Everything that can fail without touching the disk is done first,
        // so a refused open leaves an existing file as it was.
        if (!prepareKeystream(writeCipher, key))
            return 6;
        if (!RandomSource::bytes(nonce, int(sizeof nonce))) {
            LOG_ERROR << "Could not create random bytes.";
            return 2;
        }
        if (!QFile::open(mode | QIODevice::Unbuffered))
            return 1;
        // The plain fields, written while the keystream is still off.
        const QByteArray plain = leField(kMagic) + leField(version ? *version : 1u)
            + leField(quint32(writeCipher))
            + QByteArray(reinterpret_cast<const char *>(nonce), sizeof nonce);
        bool ok = write(plain) == plain.size();
        // From here writes are enciphered, so the closing magic goes out under the keystream at
        // its own offset.
        encryption = true;
        ok = ok && write(leField(kMagic)) == 4;
        if (!ok) {
            // A short write sets no error of its own; close() clears any.
            const QString reason =
                error() != NoError ? errorString() : QString::fromLocal8Bit(std::strerror(errno));
            LOG_ERROR << "data file: cannot write the header of" << fileName() << reason;
            encryption = false;
            close();
            setErrorString(reason);
            return 1;
        }
        return 0;
    }

    // Data files lie on the drive or in a vault folder: a link, a FIFO or a
    // device in a data file's place is refused, as is a size no vault reaches.
    if (!FileUtils::openStored(*this, kMaxDataFileBytes, mode | QIODevice::Unbuffered)) {
        // errno is copied before logging can change it; a missing file returns 1 without a log
        // line.
        const int failure = errno;
        if (failure != ENOENT)
            LOG_ERROR << "data file refused:" << fileName() << std::strerror(failure);
        return 1;
    }
    char field[4];
    if (read(field, 4) != 4)
        return 2;
    if (qFromLittleEndian<quint32>(field) != kMagic)
        return 3;
    char rest[16];
    if (read(rest, 16) != 16)
        return 2;
    // The cipher and version are handed out before the key is checked, so a caller still sees them
    // when 6 is returned.
    const TAVCipher fileCipher = TAVCipher(qFromLittleEndian<quint32>(rest + 4));
    if (version)
        *version = qFromLittleEndian<quint32>(rest);
    if (cipher)
        *cipher = fileCipher;
    std::memcpy(nonce, rest + 8, sizeof nonce);
    if (!prepareKeystream(fileCipher, key))
        return 6;
    // Turned on before the second magic is read so readData deciphers it; a key other than the
    // writer's makes it differ and gives 4.
    encryption = true;
    if (read(field, 4) != 4)
        return 2;
    if (qFromLittleEndian<quint32>(field) != kMagic)
        return 4;
    return 0;
}

int TAVCryptoFile::setEncryption(bool on)
{
    // Only flips the flag; the keystream open() prepared is kept.
    encryption = on;
    return 0;
}

qint64 TAVCryptoFile::readData(char *data, qint64 maxSize)
{
    if (!encryption)
        return QFile::readData(data, maxSize);
    // The offset is taken before reading, since the keystream depends on where the bytes lie in
    // the file.
    const qint64 position = pos();
    const qint64 count = QFile::readData(data, maxSize);
    if (count <= 0)
        return count;
    if (!applyKeystream(reinterpret_cast<unsigned char *>(data), count, position)) {
        // Bytes that could not be deciphered are wiped rather than handed out.
        OPENSSL_cleanse(data, size_t(count));
        return -1;
    }
    return count;
}

qint64 TAVCryptoFile::writeData(const char *data, qint64 maxSize)
{
    if (!encryption)
        return QFile::writeData(data, maxSize);
    const qint64 position = pos();
    // Each piece is copied before it is enciphered, leaving the caller's buffer untouched.
    unsigned char piece[kWritePiece];
    qint64 done = 0;
    while (done < maxSize) {
        const qint64 n = qMin(kWritePiece, maxSize - done);
        std::memcpy(piece, data + done, size_t(n));
        if (!applyKeystream(piece, n, position + done)) {
            // Progress already written is reported; -1 only when nothing went out.
            done = done > 0 ? done : -1;
            break;
        }
        const qint64 written = QFile::writeData(reinterpret_cast<const char *>(piece), n);
        if (written < 0) {
            done = done > 0 ? done : -1;
            break;
        }
        done += written;
        // A short write ends the loop; the count returned tells the caller how far it got.
        if (written < n)
            break;
    }
    OPENSSL_cleanse(piece, sizeof piece);
    return done;
}

int TAVCryptoFile::reKey(const QString &path, const TAVKey &oldKey, const TAVKey &newKey)
{
    TAVCryptoFile source(path);
    TAVCipher cipher = TAV_CIPHER_NONE;
    unsigned int version = 0;
    // Returns 0 when done; 1 to 4 as open() gives them, 1 also for a failed body read; 5 the
    // target cannot be opened; 6 writing failed; 7 the old or new key is refused for the file's
    // cipher.
    const int opened = source.open(QIODevice::ReadOnly, &cipher, oldKey, &version);
    if (opened == 1)
        LOG_ERROR << "cannot open file" << path << source.errorString();
    if (opened == 6)
        return 7;
    if (opened != 0)
        return opened;
    const int bits = TAVCipherProps::bitsOf(cipher);
    if (newKey.key.size() < bits / 8)
        return 7;

    // The new file has the old header and nonce, enciphered under the new key.
    const QByteArray newDerived = newKey.deriveKey(bits);
    Aes128 aes(reinterpret_cast<const unsigned char *>(newDerived.constData()));
    const auto *derived = reinterpret_cast<const unsigned char *>(newDerived.constData());
    // Enciphers bytes in place under the new key at their file offset, with the source's nonce and
    // the cipher's rounds.
    auto encipher = [&](QByteArray &bytes, qint64 position) {
        return Keystream::dataFile(aes, bits / 128, derived, source.nonce, quint64(position),
                                   reinterpret_cast<unsigned char *>(bytes.data()),
                                   size_t(bytes.size()));
    };

    // QSaveFile writes beside path and replaces it only on commit, so any failure leaves the old
    // file as it was.
    QSaveFile target(path);
    QString reason;
    if (!SafeFile::open(target, &reason)) {
        LOG_ERROR << "cannot open file" << path << reason;
        return 5;
    }
    QByteArray header = leField(kMagic) + leField(version) + leField(quint32(cipher))
        + QByteArray(reinterpret_cast<const char *>(source.nonce), sizeof source.nonce);
    QByteArray magic = leField(kMagic);
    // The header goes out plain and the closing magic enciphered at offset 20, as open() writes
    // them.
    bool ok = aes.isValid() && encipher(magic, 20) && target.write(header) == header.size()
        && target.write(magic) == magic.size();
    qint64 position = kHeaderSize;
    bool readFailed = false;
    while (ok) {
        // The source deciphers under the old key as it reads; an empty chunk means the end or a
        // read error, told apart by atEnd().
        QByteArray chunk = source.read(kReKeyChunk);
        if (chunk.isEmpty()) {
            readFailed = !source.atEnd();
            ok = !readFailed;
            if (readFailed)
                LOG_ERROR << "cannot read file" << path << source.errorString();
            break;
        }
        // Each chunk is enciphered at the offset it held in the source, so the body keeps its
        // layout.
        ok = encipher(chunk, position) && target.write(chunk) == chunk.size();
        position += chunk.size();
        OPENSSL_cleanse(chunk.data(), size_t(chunk.size()));
    }
    // commit() alone would rename a file whose last flush fell short into place.
    ok = ok && target.flush() && ::fsync(target.handle()) == 0;
    if (!ok) {
        LOG_ERROR << "cannot write file" << path << target.errorString();
        // Dropping the save file keeps the original; the return tells a failed read (1) from a
        // failed write (6).
        target.cancelWriting();
        return readFailed ? 1 : 6;
    }
    if (!target.commit()) {
        LOG_ERROR << "cannot write file" << path << target.errorString();
        return 6;
    }
    return 0;
}
