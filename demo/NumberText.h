#pragma once

#include <optional>
#include <string_view>

namespace Velunar::Demo {

// The whole text as a decimal integer within [min, max]; nothing for anything else.
std::optional<int> parseIntInRange(std::string_view text, int min, int max);

}
