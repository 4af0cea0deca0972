#include "platform/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace platform {

std::vector<unsigned char> pbkdf2Sha256(const std::string& utf8Password, const std::vector<unsigned char>& salt,
                                        unsigned iterations, std::size_t keyLength) {
  if (iterations == 0 || iterations > INT_MAX || keyLength == 0 || keyLength > INT_MAX ||
      utf8Password.size() > INT_MAX || salt.size() > INT_MAX)
    throw std::invalid_argument("PBKDF2 parameters out of range");
  std::vector<unsigned char> key(keyLength);
  if (PKCS5_PBKDF2_HMAC(utf8Password.data(), static_cast<int>(utf8Password.size()), salt.data(),
                        static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                        static_cast<int>(keyLength), key.data()) != 1) {
    wipe(key);
    throw std::runtime_error("PBKDF2-HMAC-SHA-256 failed");
  }
  return key;
}

std::vector<unsigned char> randomBytes(std::size_t count) {
  if (count > INT_MAX) throw std::invalid_argument("too many random bytes requested");
  std::vector<unsigned char> bytes(count);
  // RAND_bytes takes an int count, hence the limit above. A count of zero gives an empty vector
  // without calling it.
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    throw std::runtime_error("the secure random generator failed");
  return bytes;
}

bool constantTimeEquals(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  // This early return reveals only that the lengths differ, not anything about the contents.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string base64Encode(const std::vector<unsigned char>& bytes) {
  if (bytes.size() > INT_MAX / 4 * 3) throw std::invalid_argument("too many bytes to encode");
  // Every started group of 3 bytes becomes 4 characters, plus one for the NUL that EVP_EncodeBlock
  // writes. For 4 bytes that is 4 * 2 + 1 = 9, and the resize below leaves 8.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::optional<std::vector<unsigned char>> base64Decode(const std::string& text) {
  if (text.size() % 4 != 0 || text.size() > INT_MAX) return std::nullopt;
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // Keeps the unsigned subtraction below from wrapping.
  if (static_cast<std::size_t>(written) < padding) return std::nullopt;
  // For "TQ==" the decoder reports 3 bytes and the padding is 2, so a single byte remains.
  bytes.resize(static_cast<std::size_t>(written) - padding);
  // EVP_DecodeBlock tolerates blanks and stray padding; only the canonical form is accepted.
  if (base64Encode(bytes) != text) return std::nullopt;
  return bytes;
}

// The vector keeps its length; only its contents are overwritten.
void wipe(std::vector<unsigned char>& secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

}  // namespace platform
