/*
 * Checks digests, Base64, XXTEA and UUIDs in three ways: against fixed answers, by round trips and
 * with broken input. Decoding and decryption give an optional result, which is empty when the
 * input is refused.
 */
#include "core/codecs.h"

#include <gmock/gmock.h>

#include "core/random.h"
#include "core/xxtea.h"

namespace core {
namespace {

TEST(Codecs, GiveTheKnownAnswers) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(encodeBase64("Hello"), "SGVsbG8=");
    // Eight bytes go in and twelve come out: the text fills two 32-bit words, and one more word is
    // added.
    EXPECT_EQ(toHex(encryptXxtea("SGVsbG8=", "abcdefghijkl")), "b69501fd843269a9021f17ff");
}

TEST(Codecs, ADigestIsTheSameInEitherCaseButNotShortened) {
    const std::string digest = md5("abc");
    EXPECT_TRUE(isSameDigest(digest, "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_TRUE(isSameDigest("900150983Cd24fb0d6963f7d28e17f72", digest));
    EXPECT_FALSE(isSameDigest(digest, digest.substr(0, 31)));
    EXPECT_FALSE(isSameDigest(digest, md5("abd")));
}

TEST(Codecs, RoundTripBytesOfEveryLength) {
    Random random(1);
    // Starts with the empty string and grows by a byte a round up to 299, so every remainder by 3
    // (Base64) and by 4 (XXTEA words) occurs.
    for (std::string bytes; bytes.size() < 300; bytes += static_cast<char>(random.next())) {
        EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
        EXPECT_EQ(decryptXxtea(encryptXxtea(bytes, "key"), "key"), bytes);
    }
}

TEST(Codecs, RefuseBrokenInput) {
    for (const char* text : {"SGVsbG8", "SGV=bG8=", "SGVs*G8=", "S===", "===="})
        EXPECT_FALSE(decodeBase64(text)) << text;

    const std::string cipher = encryptXxtea("a secret of some length", "key");
    EXPECT_FALSE(decryptXxtea(cipher, "other key"));
    // 3 and 9 are not whole 32-bit words. 12 is, so there the cut must be noticed from what
    // decryption yields.
    for (const std::size_t kept : {3, 4, 9, 12}) EXPECT_FALSE(decryptXxtea(cipher.substr(0, kept), "key")) << kept;
}

TEST(Codecs, UuidsAreWellFormedAndDiffer) {
    EXPECT_THAT(makeUuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(makeUuid(), makeUuid());
}

}  // namespace
}  // namespace core
