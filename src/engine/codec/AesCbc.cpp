/*
 * Runs both directions through Transform, which drives OpenSSL's EVP interface and picks the
 * cipher by the length of the key.
 */
#include "engine/codec/AesCbc.h"

#include "engine/base/Error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// The order matters: the values 0 and 1 are passed to EVP_CipherInit_ex, which takes 0 for
// deciphering and 1 for enciphering.
enum Direction { Deciphering, Enciphering };

const unsigned char* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

const EVP_CIPHER* CipherFor(const QByteArray& key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw Error("The key is not 16, 24 or 32 bytes long");
    }
}

QByteArray Transform(const QByteArray& input, const QByteArray& key, const QByteArray& iv, Direction direction)
{
    if (iv.size() != AesCbc::BlockSize)
        throw Error("The IV is not 16 bytes long");

    // Owned by a smart pointer so that the context is freed on every way out, including an Error
    // from CipherFor.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32; one spare block is always
    // enough.
    QByteArray output(input.size() + AesCbc::BlockSize, Qt::Uninitialized);
    auto* const start = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // Each call needs the one before it, and the chain stops at the first failure. The final call
    // writes after the body; when deciphering it also checks and strips the padding, which is
    // where a wrong key usually shows.
    const bool isDone =
        context && EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(iv), direction) &&
        EVP_CipherUpdate(context.get(), start, &bodySize, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), start + bodySize, &tailSize);
    if (!isDone)
        throw Error("The key is wrong or the data is damaged");
    // A 20-byte text comes back from 32 bytes of cipher as a body of 16 and a tail of 4.
    output.truncate(bodySize + tailSize);
    return output;
}

} // namespace

QByteArray AesCbc::Encrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    return Transform(plain, key, iv, Enciphering);
}

QByteArray AesCbc::Decrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv)
{
    return Transform(cipher, key, iv, Deciphering);
}

QByteArray AesCbc::RandomIv()
{
    QByteArray iv(BlockSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), BlockSize) != 1)
        throw Error("No random bytes are available");
    return iv;
}
