#pragma once
#include <string>

namespace Velunar {

// One entry of the quick-action bar: its glyph and the key of its action.
struct QuickAction {
  std::string Symbol;
  std::string Tag;
};

}  // namespace Velunar
