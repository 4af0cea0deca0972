/*
 * Parses text strictly as an int, without exceptions.
 */
#include "NumberText.h"

#include <charconv>

namespace Velunar::Demo {

std::optional<int> parseIntInRange(std::string_view text, int min, int max)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop check rejects trailing text such as "12x"; empty text already gives an error.
    if (error != std::errc() || stop != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

}
