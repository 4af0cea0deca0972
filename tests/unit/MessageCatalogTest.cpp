/*
 * Builds GNU message catalogs in memory and feeds them to MessageCatalog::parse, first intact in
 * both byte orders and then damaged. A damaged or missing file must give an empty catalog, not an
 * exception or a partial one. moFile lays out header, two tables and strings, so the damage tests
 * can alter bytes at known offsets.
 */
#include "platform/MessageCatalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

using platform::MessageCatalog;

// A GNU .mo file with the given entries, in either byte order.
std::string moFile(const std::map<std::string, std::string>& entries, bool bigEndian = false) {
  std::string bytes;
  auto word = [&](std::uint32_t value) {
    // Emits the highest byte first for big-endian and the lowest first otherwise: 0x950412de
    // becomes 95 04 12 de or de 12 04 95.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (bigEndian ? 24 - 8 * i : 8 * i)));
  };
  const auto count = static_cast<std::uint32_t>(entries.size());
  // The header is seven words of four bytes, so the first table starts at 28. Each table row takes
  // eight bytes, a length and an offset: with three entries the second table starts at 52 and the
  // strings at 76.
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::string strings;
  std::string originalTable;
  std::string translationTable;
  std::uint32_t offset = translations + 8 * count;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ids;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> texts;
  // std::map iterates in sorted order, which the format requires of the original strings.
  for (const auto& [id, text] : entries) {
    // The offset is taken before the string is appended, and the length leaves out the terminating
    // NUL.
    ids.emplace_back(id.size(), offset + strings.size());
    strings += id + '\0';
  }
  for (const auto& [id, text] : entries) {
    texts.emplace_back(text.size(), offset + strings.size());
    strings += text + '\0';
  }
  for (std::uint32_t value : {0x950412deu, 0u, count, originals, translations, 0u, 0u}) word(value);
  for (const auto& [length, at] : ids) word(length), word(at);
  for (const auto& [length, at] : texts) word(length), word(at);
  return bytes + strings;
}

// The entry with the empty id is the catalog's header, which lookup must not hand out as a
// translation.
const std::map<std::string, std::string> kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"Save", "שמירה"}, {"Cancel", "ביטול"}};

TEST(MessageCatalogTest, ReadsBothByteOrders) {
  for (bool bigEndian : {false, true}) {
    const MessageCatalog catalog = MessageCatalog::parse(moFile(kEntries, bigEndian));
    EXPECT_EQ(catalog.lookup("Save"), "שמירה") << bigEndian;
    EXPECT_EQ(catalog.lookup("Cancel"), "ביטול") << bigEndian;
    EXPECT_EQ(catalog.lookup("Close"), std::nullopt) << bigEndian;
    EXPECT_EQ(catalog.lookup(""), std::nullopt) << "the header is no text";
  }
}

TEST(MessageCatalogTest, DamagedFilesGiveAnEmptyCatalog) {
  const std::string whole = moFile(kEntries);
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // Cutting off only the last terminating NUL leaves every string in bounds.
    if (length == whole.size() - 1) continue;
    EXPECT_TRUE(MessageCatalog::parse(whole.substr(0, length)).empty()) << "cut at " << length;
  }
  std::string badMagic = whole;
  badMagic[0] = 'x';
  EXPECT_TRUE(MessageCatalog::parse(badMagic).empty());
  std::string hugeCount = whole;
  // Bytes 8 to 11 hold the entry count. Multiplied by the row size, this count no longer fits 32
  // bits, so bounds arithmetic must not wrap.
  hugeCount.replace(8, 4, "\xff\xff\xff\xff");
  EXPECT_TRUE(MessageCatalog::parse(hugeCount).empty());
  std::string laterRevision = whole;
  // Byte 6 lies in the upper half of the little-endian revision word, which makes the major
  // revision 2.
  laterRevision[6] = 2;
  EXPECT_TRUE(MessageCatalog::parse(laterRevision).empty());
  EXPECT_TRUE(MessageCatalog::load("/nonexistent/velunar.mo").empty());
}

}  // namespace
