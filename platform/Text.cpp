/*
 * Works on UTF-8 held in std::string, using GLib for case and white space and plain byte scans for
 * counting and placeholders.
 */
#include "platform/Text.h"

#include <glib.h>

namespace platform {
namespace {
// With an explicit length, a NUL byte inside the text also makes it invalid.
bool isUtf8(const std::string& text) { return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr); }
}  // namespace

std::string lowerCase(const std::string& utf8) {
  gchar* lower = isUtf8(utf8) ? g_utf8_strdown(utf8.data(), static_cast<gssize>(utf8.size()))
                              : g_ascii_strdown(utf8.data(), static_cast<gssize>(utf8.size()));
  std::string result(lower);
  g_free(lower);
  return result;
}

std::string trimWhiteSpace(const std::string& utf8) {
  // GLib's character functions are undefined on invalid UTF-8, so such text comes back untouched.
  if (!isUtf8(utf8)) return utf8;
  const char* begin = utf8.data();
  const char* end = begin + utf8.size();
  while (begin < end && g_unichar_isspace(g_utf8_get_char(begin))) begin = g_utf8_next_char(begin);
  // Text that is all white space arrives here with begin at end and gives "".
  while (end > begin) {
    const char* last = g_utf8_find_prev_char(begin, end);
    if (!g_unichar_isspace(g_utf8_get_char(last))) break;
    end = last;
  }
  return std::string(begin, end);
}

std::size_t characterCount(const std::string& utf8) {
  std::size_t count = 0;
  // Continuation bytes have the form 10xxxxxx: "é" is C3 A9, so only C3 counts.
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

std::string fillIn(const std::string& text, const std::vector<std::string>& values) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // One digit only: "{10}" stays as it is.
    const bool placeholder = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}' &&
                             text[at + 1] >= '0' && text[at + 1] <= '9';
    const std::size_t index = placeholder ? std::size_t(text[at + 1] - '0') : 0;
    if (placeholder && index < values.size()) {
      filled += values[index];
      // Together with the loop's own step this passes all three characters.
      at += 2;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace platform
