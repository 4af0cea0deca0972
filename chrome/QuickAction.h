#pragma once
#include <string>

namespace Velunar {

// One entry of the quick-action bar: its glyph, the key of its action and its
// name (the English text, the key of its translation), spoken and shown as a hint.
struct QuickAction {
  std::string Symbol;
  std::string Tag;
  std::string Name;
};

}  // namespace Velunar
