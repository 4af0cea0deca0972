#pragma once
#include <string>

namespace platform {

// The icon-theme name that draws a symbol-font glyph, or "" when the text is
// not a known glyph.
std::string iconNameForGlyph(const std::string& text);

}  // namespace platform
