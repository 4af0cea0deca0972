#pragma once
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Key derivation, random bytes and Base64 for the stored lock password.
namespace Velunar {

// PBKDF2 with HMAC-SHA-256 (RFC 8018) over the given bytes. `iterations` must be 1..INT_MAX.
std::vector<unsigned char> pbkdf2Sha256(const std::string& utf8Password, const std::vector<unsigned char>& salt,
                                        unsigned iterations, std::size_t keyLength);
// The same derivation for a worker thread, given up as soon as `stop` is set (checked at every
// iteration); answers nullopt then.
std::optional<std::vector<unsigned char>> pbkdf2Sha256(const std::string& utf8Password,
                                                       const std::vector<unsigned char>& salt, unsigned iterations,
                                                       std::size_t keyLength, const std::atomic<bool>& stop);

// Bytes from the cryptographically secure generator; throws std::runtime_error if it fails.
std::vector<unsigned char> randomBytes(std::size_t count);

// Compares every byte whatever the first difference; different lengths are unequal.
bool constantTimeEquals(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);

// Standard Base64 with padding. Decoding accepts only the canonical encoding (no blanks,
// no line breaks, correct padding and unused bits zero); anything else gives nullopt.
std::string base64Encode(const std::vector<unsigned char>& bytes);
std::optional<std::vector<unsigned char>> base64Decode(const std::string& text);

// Overwrites secret bytes in a way the compiler cannot drop.
void wipe(std::vector<unsigned char>& secret);

}  // namespace Velunar
