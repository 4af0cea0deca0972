#pragma once
#include <cstddef>
#include <string>

namespace Velunar {

// The web page's title as the window may show it. Bidirectional embedding, override and isolate
// controls (U+202A–U+202E, U+2066–U+2069) are dropped, since they can make a title read as
// something else; a title longer than MAX_CHARACTERS is cut at a character and ends in "…".
class PageTitle {
 public:
  static constexpr std::size_t MAX_CHARACTERS = 200;

  static std::string forWindow(const std::string& title);
};

}  // namespace Velunar
