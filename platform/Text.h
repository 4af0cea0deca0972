#pragma once
#include <cstddef>
#include <string>

// Unicode-aware helpers for UTF-8 text that users type.
namespace platform {

// Lower case, as the user's letters have it ("É" -> "é"); text that is not
// UTF-8 is lowered in its ASCII letters only.
std::string lowerCase(const std::string& utf8);

// Without the white space (any Unicode space, tab or line break) at both ends.
std::string trimWhiteSpace(const std::string& utf8);

// The number of characters (code points), not bytes.
std::size_t characterCount(const std::string& utf8);

}  // namespace platform
