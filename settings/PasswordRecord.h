#pragma once
#include <atomic>
#include <optional>
#include <string>

namespace Velunar {

// The stored form of the lock password:
//   pbkdf2-sha256$<iterations>$<salt, Base64 of 16 bytes>$<key, Base64 of 32 bytes>
// where the key is PBKDF2-HMAC-SHA-256 of the password's UTF-8 bytes. A stored value that starts
// with "pbkdf2-sha256$" but is not exactly such a record is damaged: it matches nothing. Any
// other value is plain password text from before passwords were protected.
// Pure functions: safe to call from a worker thread.
class PasswordRecord {
 public:
  static constexpr unsigned DEFAULT_ITERATIONS = 600000;

  // A new record with a fresh random salt.
  static std::string create(const std::string& password, unsigned iterations = DEFAULT_ITERATIONS);

  static bool isRecord(const std::string& storedValue);
  static bool isDamaged(const std::string& storedValue);

  // Whether `candidate`, exactly as typed, is the password behind `storedValue`: a record is
  // checked by derivation, plain text by exact comparison. Nothing stored (empty) and a damaged
  // record match nothing.
  static bool matches(const std::string& storedValue, const std::string& candidate);
  // The same check for a worker thread: gives up as soon as `stop` is set and answers nullopt then.
  static std::optional<bool> matches(const std::string& storedValue, const std::string& candidate,
                                     const std::atomic<bool>& stop);
};

}  // namespace Velunar
