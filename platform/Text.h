#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Unicode-aware helpers for UTF-8 text that users type.
namespace platform {

// Lower case, as the user's letters have it ("É" -> "é"); text that is not
// UTF-8 is lowered in its ASCII letters only.
std::string lowerCase(const std::string& utf8);

// Without the white space (any Unicode space, tab or line break) at both ends.
std::string trimWhiteSpace(const std::string& utf8);

// The number of characters (code points), not bytes.
std::size_t characterCount(const std::string& utf8);

// The text with "{0}", "{1}", ... replaced by the values in one pass: a value
// that itself holds "{1}" stays as it is. Placeholders without a value stay.
std::string fillIn(const std::string& text, const std::vector<std::string>& values);

}  // namespace platform
