/*
 * Encrypts and decrypts texts with OpenSSL and makes MD5 digests. The password picks a cached
 * AesEngine, whose key is derived once, and RunCipher uses it in a context made for that call, so
 * no cipher state carries over between texts. Encryption wraps the raw result in Base64, and
 * decryption undoes the two steps in reverse order. The one-argument overloads supply the default
 * password.
 */
#include "foundation/cryptography_helper.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/world.h"
#include "foundation/base64.h"
#include "foundation/format_exception.h"
#include "spindrop/build_settings.h"

namespace foundation {
namespace {

// A configured AES engine: the cipher with its key and vector.
struct AesEngine {
    std::array<unsigned char, 32> key{};
    std::array<unsigned char, 16> iv{};  // fixed zero vector
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Engines stay cached until a world reset empties the map. Adding an engine does not move the
// others in a std::map, so references handed out stay valid until that reset.
std::map<std::string, AesEngine>& Encryptors() {
    static std::map<std::string, AesEngine> encryptors;
    static const bool registered = [] {
        engine::World::AddResetHook([] { encryptors.clear(); });
        return true;
    }();
    (void)registered;
    return encryptors;
}

const AesEngine& AddEncryptor(const std::string& password) {
    AesEngine aes;
    unsigned int length = 0;
    // SHA-256 yields exactly 32 bytes, whatever the password's length, which fills the AES-256
    // key.
    EVP_Digest(password.data(), password.size(), aes.key.data(), &length, EVP_sha256(), nullptr);
    return Encryptors().emplace(password, aes).first->second;
}

const AesEngine& GetEncryptor(const std::string& password) {
    auto& encryptors = Encryptors();
    const auto found = encryptors.find(password);
    return found != encryptors.end() ? found->second : AddEncryptor(password);
}

// Runs all bytes through a fresh encryptor or decryptor and finishes the final block.
std::string RunCipher(const AesEngine& aes, std::string_view input, bool encrypt) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, aes.key.data(),
                                       aes.iv.data(), encrypt ? 1 : 0)) {
        throw CryptographicException("the AES engine could not be set up");
    }
    // Leaves room for one extra block, because padding adds 1 to 16 bytes: 15 bytes encrypt to 16,
    // but 16 bytes encrypt to 32.
    std::string output(input.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    // Update handles the complete blocks and Final the last one, written directly behind them.
    // When decrypting, Final also checks the padding, and a failure throws before any output is
    // returned.
    if (!EVP_CipherUpdate(context.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(input.data()),
                          int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + written, &finalWritten)) {
        throw CryptographicException("padding is invalid and cannot be removed");
    }
    output.resize(size_t(written + finalWritten));
    return output;
}

// Length of the UTF-8 sequence starting at `at`, or 0 when it is not one.
size_t Utf8SequenceLength(const std::string& text, size_t at) {
    // The high bits of the lead byte give the length: 0xC3 matches the second test, so 2. A
    // continuation byte such as 0xA9 matches none and leaves 0.
    const auto lead = uint8_t(text[at]);
    size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    }
    // A sequence cut off by the end of the text counts as no sequence, which also keeps the loop
    // below inside the string.
    if (at + length > text.size())
        return 0;
    for (size_t j = 1; j < length; ++j) {
        if ((uint8_t(text[at + j]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Each character outside ASCII becomes "?", one per UTF-16 unit as the digest was first
// defined (so two for a character beyond the basic plane); a stray byte counts as one.
std::string AsciiBytes(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 1) {
            out += text[i];
        } else {
            // "é" (C3 A9) becomes one "?", while a four-byte sequence becomes two.
            out += length == 4 ? "??" : "?";
        }
        // A stray byte has length 0, so the step is forced to 1; otherwise the loop would never
        // end.
        i += length == 0 ? 1 : length;
    }
    return out;
}

}  // namespace

const std::string& CryptographyHelper::PASS_DEFAULT() {
    static const std::string password = spindrop::build::kPrefsPassword;
    return password;
}

std::string CryptographyHelper::EncryptString(const std::string& plainText) {
    return EncryptString(plainText, PASS_DEFAULT());
}

std::string CryptographyHelper::DecryptString(const std::string& cipherText) {
    return DecryptString(cipherText, PASS_DEFAULT());
}

std::string CryptographyHelper::EncryptString(const std::string& plainText,
                                              const std::string& password) {
    return Base64Encode(RunCipher(GetEncryptor(password), plainText, true));
}

std::string CryptographyHelper::DecryptString(const std::string& cipherText,
                                              const std::string& password) {
    // The engine is fetched before the text is decoded, so a new password is cached and counted
    // even when the Base64 turns out to be malformed.
    const AesEngine& aes = GetEncryptor(password);
    return RunCipher(aes, Base64Decode(cipherText), false);
}

std::string CryptographyHelper::ToBase64(const std::string& str) {
    std::string text = Base64Encode(str);
    for (char& c : text) {
        // Only "/" changes; "+" and "=" stay. Base64Decode rejects "-", so a result containing it
        // has to be changed back before decoding.
        if (c == '/')
            c = '-';
    }
    return text;
}

std::string CryptographyHelper::CalculateMD5Hash(const std::string& input) {
    // The digest is taken after the replacement, so "é" and "?" give the same hash.
    const std::string bytes = AsciiBytes(input);
    std::array<unsigned char, 16> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char b : digest) {
        // The high half comes first: 0xAF is written as "AF".
        hex += kHex[b >> 4];
        hex += kHex[b & 0xF];
    }
    return hex;
}

size_t CryptographyHelper::encryptorCount() {
    return Encryptors().size();
}

}  // namespace foundation
