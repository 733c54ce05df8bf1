/*
 * Compares hashing, key derivation and AES with fixed expected answers, then checks that encrypted
 * or encoded data reads back unchanged. The decoding functions return an empty optional-like
 * result for malformed input, which the tests check as false.
 */
#include "engine/base/Crypto.h"

#include <gtest/gtest.h>

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2Sha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");

    const std::string zeros(16, '\0');
    // Only the first block is compared, since padding adds a further block after a full one.
    EXPECT_EQ(Crypto::ToHex(Crypto::EncryptAes(zeros, zeros, zeros).substr(0, 16)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
}

TEST(Crypto, DecryptsWhatItEncryptedAndRefusesATruncatedText) {
    const std::string key(16, 'k');
    const std::string iv(16, 'i');
    for (const std::string plain : {"", "short", "exactly 16 bytes"}) {
        const std::string cipher = Crypto::EncryptAes(key, iv, plain);
        EXPECT_EQ(Crypto::DecryptAes(key, iv, cipher), plain);
        // One byte less leaves a length that is not a multiple of the 16-byte block.
        EXPECT_FALSE(Crypto::DecryptAes(key, iv, cipher.substr(1)));
    }
}

TEST(Crypto, Base64ReadsBothAlphabetsAndRefusesOtherText) {
    // These bytes split into the six-bit values 62, 63 and 60; the first two are written
    // differently in the two alphabets.
    EXPECT_EQ(Crypto::ToBase64("\xfb\xff"), "+/8=");
    EXPECT_EQ(Crypto::ToBase64Url("\xfb\xff"), "-_8");
    for (const std::string bytes : {"", "f", "fo", "foo", "\xfb\xff"}) {
        EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
        EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64Url(bytes)), bytes);
    }
    for (const char* text : {"A", "A=AA", "AAAA=", "AA*A", "===="})
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}
