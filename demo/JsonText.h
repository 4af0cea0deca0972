#pragma once

#include <string>
#include <string_view>

namespace Velunar::Demo {

// The text as a JSON string literal, quotes included.
std::string jsonQuoted(std::string_view text);

}
