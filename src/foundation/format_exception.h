// Errors the foundation utilities raise to their callers (everything else logs instead).
#pragma once

#include <stdexcept>

namespace foundation {

// A stored or given text is not in the expected format (a tick count, Base64 text).
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ciphertext that does not decrypt: wrong password or damaged data.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace foundation
