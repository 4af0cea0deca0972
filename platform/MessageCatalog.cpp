/*
 * Turns the bytes of a compiled catalog into a map from msgid to translation. load reads the file
 * and passes it to parse, which checks the header and then walks the tables of originals and
 * translations in step. Reader checks each range against the size before touching the bytes, and a
 * bad header or entry gives an empty catalog.
 */
#include "platform/MessageCatalog.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool valid() const { return bytes_.size() >= 28 && (raw(0) == kMagic || raw(0) == kSwappedMagic); }

  std::uint32_t word(std::uint64_t offset) const {
    const std::uint32_t value = raw(offset);
    // raw reads little-endian on any host, so a first word other than kMagic means the file is
    // big-endian and its words need swapping.
    return raw(0) == kMagic ? value : __builtin_bswap32(value);
  }

  bool fits(std::uint64_t offset, std::uint64_t length) const {
    // Subtracting instead of adding keeps huge values from wrapping: with 100 bytes, offset 96 and
    // length 8 fail, since 8 is more than the 4 left.
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }

  // The string of a table entry (length, offset) up to its first NUL: plural
  // entries keep the singular form.
  std::optional<std::string_view> string(std::uint64_t entry) const {
    if (!fits(entry, 8)) return std::nullopt;
    const std::uint32_t length = word(entry);
    const std::uint32_t offset = word(entry + 4);
    if (!fits(offset, length)) return std::nullopt;
    const std::string_view text = bytes_.substr(offset, length);
    return text.substr(0, text.find('\0'));
  }

 private:
  std::uint32_t raw(std::uint64_t offset) const {
    if (!fits(offset, 4)) return 0;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes_[offset + i]);
    return value;
  }

  std::string_view bytes_;
};

}  // namespace

MessageCatalog MessageCatalog::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that did not open yields no bytes, which parse rejects as too short.
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return parse(bytes);
}

MessageCatalog MessageCatalog::parse(std::string_view bytes) {
  MessageCatalog catalog;
  const Reader reader(bytes);
  // The upper 16 bits hold the major revision; only 0 and 1 are read.
  if (!reader.valid() || (reader.word(4) >> 16) > 1) return catalog;
  const std::uint64_t count = reader.word(8);
  const std::uint64_t originals = reader.word(12);
  const std::uint64_t translations = reader.word(16);
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto msgid = reader.string(originals + 8 * i);
    const auto msgstr = reader.string(translations + 8 * i);
    // One bad entry drops the whole catalog, and also ends the loop early when the count is far
    // too large for the data.
    if (!msgid || !msgstr) return {};
    // The empty msgid carries the catalog's header, not a text. For a repeated msgid, emplace
    // keeps the first.
    if (!msgid->empty()) catalog.texts_.emplace(*msgid, *msgstr);
  }
  return catalog;
}

std::optional<std::string> MessageCatalog::lookup(const std::string& msgid) const {
  const auto found = texts_.find(msgid);
  if (found == texts_.end()) return std::nullopt;
  return found->second;
}

}  // namespace platform
