/*
 * Pins down the text encryption, Base64 and MD5 helpers with fixed expected strings. Encryption is
 * deterministic for a given text and password, which is what allows results to be compared
 * literally. The tests also cover the per-password engines that are kept until a world reset, and
 * which exception each kind of bad input raises.
 */
#include "foundation/cryptography_helper.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "foundation/format_exception.h"
#include "spindrop/build_settings.h"
#include "support/engine_fixture.h"

namespace {

using foundation::CryptographyHelper;

class CryptographyHelperTest : public spindrop::test::EngineTest {};

TEST_F(CryptographyHelperTest, EncryptsToKnownAesVectors) {
    struct Case {
        std::string plain;
        std::string cipher;
    };
    // Produced by a separate AES tool with key = SHA-256("secret") and a zero vector.
    const std::vector<Case> cases = {
        {"hello", "K00hZbv5CqgOWD+Mht57Tw=="},
        {"", "5de863U22NzSsHoxv5zbfQ=="},
        {"Привет, мир", "oNMJS//9xsQZkZS5SnzQmqTva1wbi8kFm88MrlUC5pI="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CryptographyHelper::EncryptString(c.plain, "secret"), c.cipher);
        EXPECT_EQ(CryptographyHelper::DecryptString(c.cipher, "secret"), c.plain);
    }
}

TEST_F(CryptographyHelperTest, TheEmptyTextIsOnePaddingBlockAndDecryptsBack) {
    const std::string cipher = CryptographyHelper::Encrypt("");
    // Padding is added even to an empty text, giving 16 bytes, and 16 bytes encode to 24
    // characters.
    EXPECT_EQ(cipher.size(), 24u);
    EXPECT_EQ(CryptographyHelper::Decrypt(cipher), "");
    EXPECT_EQ(CryptographyHelper::PASS_DEFAULT(), spindrop::build::kPrefsPassword);
    // Encrypt without a password must equal EncryptString with the default one, or stored texts
    // could not be read through the other call.
    EXPECT_EQ(cipher, CryptographyHelper::EncryptString("", spindrop::build::kPrefsPassword));
}

TEST_F(CryptographyHelperTest, OneEnginePerPassword) {
    EXPECT_EQ(CryptographyHelper::encryptorCount(), 0u);
    CryptographyHelper::EncryptString("a", "one");
    // Encrypting and decrypting with the same password share one engine, so the count stays at 1.
    CryptographyHelper::DecryptString(CryptographyHelper::EncryptString("b", "one"), "one");
    EXPECT_EQ(CryptographyHelper::encryptorCount(), 1u);
    CryptographyHelper::EncryptString("a", "two");
    EXPECT_EQ(CryptographyHelper::encryptorCount(), 2u);
    // The engines belong to the world's state: a reset drops them all.
    engine::World::Get().Reset();
    EXPECT_EQ(CryptographyHelper::encryptorCount(), 0u);
}

TEST_F(CryptographyHelperTest, WrongPasswordOrDamagedTextRaises) {
    const std::string cipher = CryptographyHelper::EncryptString("payload", "right");
    EXPECT_THROW(CryptographyHelper::DecryptString(cipher, "wrong"),
                 foundation::CryptographicException);
    std::string damaged = cipher;
    // Swaps one character for a different one that is still valid Base64, so the failure comes
    // from decryption and not from the format check.
    damaged[5] = damaged[5] == 'A' ? 'B' : 'A';
    EXPECT_THROW(CryptographyHelper::DecryptString(damaged, "right"),
                 foundation::CryptographicException);
    // In turn: a length that is not a multiple of four, a character outside the alphabet, padding
    // before data, and padding alone. These fail before any decryption, with a different exception
    // type.
    for (const char* notBase64 : {"abc", "a*bc", "ab=c", "===="}) {
        EXPECT_THROW(CryptographyHelper::DecryptString(notBase64, "right"),
                     foundation::FormatException)
            << notBase64;
    }
}

TEST_F(CryptographyHelperTest, ToBase64ReplacesOnlyTheSlash) {
    EXPECT_EQ(CryptographyHelper::ToBase64(""), "");
    EXPECT_EQ(CryptographyHelper::ToBase64("f"), "Zg==");
    EXPECT_EQ(CryptographyHelper::ToBase64("foobar"), "Zm9vYmFy");
    // Standard Base64 of these bytes is "Pz8/"; the slash becomes a minus.
    EXPECT_EQ(CryptographyHelper::ToBase64("???"), "Pz8-");
    // Standard form "+/8=": the plus and the padding are kept, so this is not the usual URL-safe
    // alphabet, which also replaces the plus.
    EXPECT_EQ(CryptographyHelper::ToBase64("\xfb\xff"), "+-8=");
}

TEST_F(CryptographyHelperTest, MD5IsUpperCaseHexOfTheAsciiBytes) {
    EXPECT_EQ(CryptographyHelper::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CryptographyHelper::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The two UTF-8 bytes of one accented letter become a single question mark before hashing. The
    // literal is split because "b" would otherwise be read as part of the hex escape.
    EXPECT_EQ(CryptographyHelper::CalculateMD5Hash("a\xc3\xa9"
                                                   "b"),
              "0166D849F21A9D699D896EA2A79A375F");  // "a?b"
    // A character beyond the 16-bit range counts as two UTF-16 units, so it turns into two
    // question marks.
    EXPECT_EQ(CryptographyHelper::CalculateMD5Hash("a\xf0\x9f\x98\x80"
                                                   "b"),
              "5C04ABB6B0CAB26B9DF5BAA55E1A21D7");  // "a??b"
}

}  // namespace
