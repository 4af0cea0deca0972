#include "chrome/PageTitle.h"

#include <algorithm>
#include <string_view>

namespace Velunar {
namespace {

const std::string_view ELLIPSIS = "\u2026";

// Bytes of the UTF-8 character that starts at `at`; a stray byte counts as one.
std::size_t characterLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - at);
}

bool isBidiControl(std::string_view character) {
  if (character.size() != 3 || character[0] != '\xE2') return false;
  const auto second = static_cast<unsigned char>(character[1]);
  const auto third = static_cast<unsigned char>(character[2]);
  return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

}  // namespace

std::string PageTitle::forWindow(const std::string& title) {
  std::string kept;
  std::size_t characters = 0;
  std::size_t keptAtLimit = 0;  // bytes of the first MAX_CHARACTERS - 1 characters, room for the ellipsis
  for (std::size_t at = 0; at < title.size();) {
    const std::string_view character(title.data() + at, characterLength(title, at));
    at += character.size();
    if (isBidiControl(character)) continue;
    if (++characters == MAX_CHARACTERS) keptAtLimit = kept.size();
    kept += character;
  }
  if (characters <= MAX_CHARACTERS) return kept;
  kept.resize(keptAtLimit);
  return kept += ELLIPSIS;
}

}  // namespace Velunar
