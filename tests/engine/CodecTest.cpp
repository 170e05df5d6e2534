/*
 * Checks the two ciphers and the compression, above all how each one reports bad input. AesCrypto
 * throws, while Rijndael and DecompressBytes return something empty and DecompressBytesV2 throws.
 * InflatingBuffer serves a stream piece by piece, so its reader learns from IsWhole, after
 * reading, whether everything came.
 */
#include "engine/base/Error.h"
#include "engine/codec/AesCbc.h"
#include "engine/codec/AesCrypto.h"
#include "engine/codec/DeflateCompressor.h"
#include "engine/codec/InflatingBuffer.h"
#include "engine/codec/Rijndael.h"

#include <gmock/gmock.h>

#include <istream>
#include <iterator>

namespace {

using namespace DeflateCompressor;

const QString Text = "گل به خودی";
const QByteArray Key = "0123456789abcdef";

TEST(CodecTest, ABlockHasAFreshIvAndReadsWithOrWithoutItsMark)
{
    const QString key = Key.toBase64();
    const QByteArray block = AesCrypto::Encrypt(Text, key);
    // A new IV for every call makes two encryptions of the same text differ.
    EXPECT_NE(block, AesCrypto::Encrypt(Text, key));
    EXPECT_EQ(AesCrypto::Decrypt(block, key), Text);
    EXPECT_EQ(AesCrypto::Decrypt(AesCrypto::Encrypt("", key), key), "");

    const QByteArray iv = AesCbc::RandomIv();
    // Data with just the IV in front of the ciphertext, without the mark that Encrypt adds, must
    // stay readable.
    EXPECT_EQ(AesCrypto::Decrypt(iv + AesCbc::Encrypt(Text.toUtf8(), Key, iv), key), Text);

    // The first two cuts leave no ciphertext after a 16-byte IV, and the last one breaks the
    // multiple of 16 bytes.
    for (const QByteArray& damaged : {block.left(15), block.left(16), block.chopped(1)})
        EXPECT_THROW(AesCrypto::Decrypt(damaged, key), Error);
    for (const char* badKey : {"not base64!", "c2hvcnQ="})
        EXPECT_THROW(AesCrypto::Encrypt(Text, badKey), Error);
}

TEST(CodecTest, TheSaveCipherKeepsItsFormatAndFailsQuietly)
{
    const QByteArray soup = QByteArray::fromHex("2a9d95924fc8dfe91a4e40f34c60d4ac");
    // The output is compared with fixed bytes, so any change to the cipher's format shows up, even
    // one that Decrypt would follow.
    EXPECT_EQ(Rijndael::Encrypt("{}", Key), soup);
    EXPECT_EQ(Rijndael::Decrypt(soup, Key), "{}");
    EXPECT_EQ(Rijndael::Decrypt(soup, "fedcba9876543210"), "");
    EXPECT_TRUE(Rijndael::Encrypt("{}", "").isEmpty());
}

TEST(CodecTest, DeflateIsRawAndRefusesDamageAndBombs)
{
    EXPECT_EQ(DecompressBytes(QByteArray::fromHex("4b4c4a0600")), "abc");
    EXPECT_TRUE(CompressString("").isNull());

    // The text takes 18 bytes in UTF-8, so this makes 180,000. A limit one byte lower must give
    // null, not a shortened result.
    const QString large = Text.repeated(10'000);
    const QByteArray stream = CompressString(large);
    // Compared inside EXPECT_TRUE so that a failure doesn't print the whole text.
    EXPECT_TRUE(DecompressBytes(stream) == large);
    EXPECT_TRUE(DecompressBytes(stream, large.toUtf8().size() - 1).isNull());
    EXPECT_TRUE(DecompressBytes(stream.chopped(2)).isNull());
    EXPECT_THROW(DecompressBytesV2("\xff not deflate"), Error);
}

TEST(CodecTest, AnInflatingStreamIsWholeOnlyToTheEndOfAWholeStreamWithinItsCap)
{
    const QByteArray large = Text.repeated(10'000).toUtf8();
    const QByteArray stream = CompressBytesV2(large);
    const std::tuple<const char*, QByteArray, qsizetype> cases[] = {
        {"a whole stream", stream, large.size()},
        {"one byte beyond the cap", stream, large.size() - 1},
        {"a stream cut short", stream.chopped(2), large.size()},
        {"no stream", "\xff not deflate", large.size()},
    };
    for (const auto& [what, compressed, cap] : cases) {
        InflatingBuffer buffer(compressed, cap);
        std::istream input(&buffer);
        const std::string read{std::istreambuf_iterator<char>(input), {}};
        EXPECT_EQ(buffer.IsWhole(), compressed == stream && cap == large.size()) << what;
        // Whatever was handed out before the stream failed must still be the true beginning of the
        // data. An empty read passes too.
        EXPECT_TRUE(large.startsWith(QByteArray::fromStdString(read))) << what;
    }
}

} // namespace
