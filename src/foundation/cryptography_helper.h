// Short texts encrypted with a password (AES-256-CBC, key = SHA-256 of the password,
// zero vector, PKCS#7 padding, Base64 output: the same text and password always give the
// same output), MD5 hex digests and a URL-friendlier Base64. Main thread only.
#pragma once

#include <string>

namespace foundation {

class CryptographyHelper {
public:
    // The default password: a build setting, never written in the code.
    static const std::string& PASS_DEFAULT();

    static std::string Encrypt(const std::string& s) { return EncryptString(s); }
    static std::string Decrypt(const std::string& s) { return DecryptString(s); }
    static std::string EncryptString(const std::string& plainText);
    static std::string DecryptString(const std::string& cipherText);
    static std::string EncryptString(const std::string& plainText, const std::string& password);
    // Throws FormatException for text that is not Base64 and CryptographicException when
    // the last block does not unpad (wrong password, damaged data); no partial text.
    static std::string DecryptString(const std::string& cipherText, const std::string& password);

    // Base64 of the UTF-8 bytes with every "/" replaced by "-".
    static std::string ToBase64(const std::string& str);
    // 32 upper-case hex digits of the MD5 of the text's ASCII bytes (other characters
    // count as "?").
    static std::string CalculateMD5Hash(const std::string& input);

    // One engine per distinct password used, made on first use.
    static size_t encryptorCount();
};

}  // namespace foundation
