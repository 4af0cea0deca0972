#include "settings/PasswordRecord.h"

#include "settings/PasswordHash.h"

#include <charconv>
#include <climits>
#include <optional>
#include <vector>

namespace Velunar {
namespace {

const std::string TAG = "pbkdf2-sha256";
const char SEPARATOR = '$';
// parse() demands these exact sizes, so changing either one turns existing records into damaged
// ones that match nothing.
const std::size_t SALT_BYTES = 16;
const std::size_t KEY_BYTES = 32;

struct ParsedRecord {
  unsigned iterations;
  std::vector<unsigned char> salt;
  std::vector<unsigned char> key;
};

std::optional<unsigned> parseIterations(const std::string& text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "600000" passes, while "600000x" stops early and "0" is
  // refused.
  if (text.empty() || error != std::errc() || stop != end || value == 0 || value > INT_MAX) return std::nullopt;
  return value;
}

std::optional<ParsedRecord> parse(const std::string& storedValue) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = storedValue.find(SEPARATOR, start)) != std::string::npos; start = at + 1)
    fields.push_back(storedValue.substr(start, at - start));
  fields.push_back(storedValue.substr(start));
  if (fields.size() != 4 || fields[0] != TAG) return std::nullopt;

  auto iterations = parseIterations(fields[1]);
  auto salt = base64Decode(fields[2]);
  auto key = base64Decode(fields[3]);
  if (!iterations || !salt || salt->size() != SALT_BYTES || !key || key->size() != KEY_BYTES) return std::nullopt;
  return ParsedRecord{*iterations, std::move(*salt), std::move(*key)};
}

// Searching backwards from position 0 tests the prefix only. The tag without its separator counts
// as plain text.
bool isTagged(const std::string& storedValue) { return storedValue.rfind(TAG + SEPARATOR, 0) == 0; }

std::string join(unsigned iterations, const std::vector<unsigned char>& salt, const std::vector<unsigned char>& key) {
  return TAG + SEPARATOR + std::to_string(iterations) + SEPARATOR + base64Encode(salt) + SEPARATOR +
         base64Encode(key);
}

}  // namespace

std::string PasswordRecord::create(const std::string& password, unsigned iterations) {
  std::vector<unsigned char> salt = randomBytes(SALT_BYTES);
  std::vector<unsigned char> key = pbkdf2Sha256(password, salt, iterations, KEY_BYTES);
  std::string record = join(iterations, salt, key);
  wipe(key);
  return record;
}

bool PasswordRecord::isRecord(const std::string& storedValue) { return parse(storedValue).has_value(); }

bool PasswordRecord::isDamaged(const std::string& storedValue) { return isTagged(storedValue) && !isRecord(storedValue); }

bool PasswordRecord::matches(const std::string& storedValue, const std::string& candidate) {
  const std::atomic<bool> never{false};
  // The flag is never set, so the derivation is not asked to stop and a result is expected here.
  return *matches(storedValue, candidate, never);
}

std::optional<bool> PasswordRecord::matches(const std::string& storedValue, const std::string& candidate,
                                            const std::atomic<bool>& stop) {
  if (storedValue.empty()) return false;
  std::optional<ParsedRecord> record = parse(storedValue);
  // Compared as plain text, a damaged record would let its own text in.
  if (!record) return !isTagged(storedValue) && candidate == storedValue;
  std::optional<std::vector<unsigned char>> derived =
      pbkdf2Sha256(candidate, record->salt, record->iterations, KEY_BYTES, stop);
  if (!derived) return std::nullopt;
  bool equal = constantTimeEquals(*derived, record->key);
  wipe(*derived);
  return equal;
}

}  // namespace Velunar
