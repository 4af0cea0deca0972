#include "settings/PasswordHash.h"

#include <glib.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Velunar {

namespace {

// Derivations run on the worker pool. OpenSSL starts here, before the pool can exist, so that its
// clean-up at exit comes after the pool's own end, never under a derivation still running.
[[maybe_unused]] const bool started = OPENSSL_init_crypto(0, nullptr) == 1;

constexpr std::size_t BLOCK_BYTES = 32;  // one SHA-256 output

void require(int status) {
  if (status != 1) throw std::runtime_error("PBKDF2-HMAC-SHA-256 failed");
}

}  // namespace

std::vector<unsigned char> pbkdf2Sha256(const std::string& utf8Password, const std::vector<unsigned char>& salt,
                                        unsigned iterations, std::size_t keyLength) {
  const std::atomic<bool> never{false};
  return *pbkdf2Sha256(utf8Password, salt, iterations, keyLength, never);
}

std::optional<std::vector<unsigned char>> pbkdf2Sha256(const std::string& utf8Password,
                                                       const std::vector<unsigned char>& salt, unsigned iterations,
                                                       std::size_t keyLength, const std::atomic<bool>& stop) {
  if (iterations == 0 || iterations > INT_MAX || keyLength == 0 || keyLength > INT_MAX ||
      utf8Password.size() > INT_MAX || salt.size() > INT_MAX)
    throw std::invalid_argument("PBKDF2 parameters out of range");
  std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr), EVP_MAC_free);
  std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> hmac(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr,
                                                                 EVP_MAC_CTX_free);
  if (!hmac) throw std::runtime_error("PBKDF2-HMAC-SHA-256 failed");
  char digest[] = "SHA256";
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                               OSSL_PARAM_construct_end()};
  // The password's pads are computed once here; every later init starts again from them.
  require(EVP_MAC_init(hmac.get(), reinterpret_cast<const unsigned char*>(utf8Password.data()), utf8Password.size(),
                       params));

  std::vector<unsigned char> key(keyLength);
  std::vector<unsigned char> u(BLOCK_BYTES), block(BLOCK_BYTES);
  std::size_t written = 0;
  for (std::uint32_t index = 1, offset = 0; offset < keyLength; ++index, offset += BLOCK_BYTES) {
    const unsigned char counter[4] = {static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
                                      static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
    require(EVP_MAC_init(hmac.get(), nullptr, 0, nullptr));
    require(EVP_MAC_update(hmac.get(), salt.data(), salt.size()));
    require(EVP_MAC_update(hmac.get(), counter, sizeof counter));
    require(EVP_MAC_final(hmac.get(), u.data(), &written, u.size()));
    block = u;
    for (unsigned i = 1; i < iterations; ++i) {
      if (stop.load(std::memory_order_relaxed)) {
        wipe(u);
        wipe(block);
        wipe(key);
        return std::nullopt;
      }
      require(EVP_MAC_init(hmac.get(), nullptr, 0, nullptr));
      require(EVP_MAC_update(hmac.get(), u.data(), u.size()));
      require(EVP_MAC_final(hmac.get(), u.data(), &written, u.size()));
      for (std::size_t k = 0; k < BLOCK_BYTES; ++k) block[k] ^= u[k];
    }
    std::copy_n(block.begin(), std::min(BLOCK_BYTES, keyLength - offset), key.begin() + offset);
  }
  wipe(u);
  wipe(block);
  return key;
}

std::vector<unsigned char> randomBytes(std::size_t count) {
  if (count > INT_MAX) throw std::invalid_argument("too many random bytes requested");
  std::vector<unsigned char> bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    throw std::runtime_error("the secure random generator failed");
  return bytes;
}

bool constantTimeEquals(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string base64Encode(const std::vector<unsigned char>& bytes) {
  g_autofree gchar* text = g_base64_encode(bytes.data(), bytes.size());
  return text;
}

std::optional<std::vector<unsigned char>> base64Decode(const std::string& text) {
  gsize length = 0;
  g_autofree guchar* bytes = g_base64_decode(text.c_str(), &length);
  std::vector<unsigned char> decoded(bytes, bytes + length);
  // The decoder skips blanks and stray characters; only the canonical form is accepted.
  if (base64Encode(decoded) != text) return std::nullopt;
  return decoded;
}

void wipe(std::vector<unsigned char>& secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

}  // namespace Velunar
