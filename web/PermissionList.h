#pragma once
#include <cstdint>
#include <string>

namespace Velunar {

// The stored record of allowed permission requests: decimal ids joined by "|",
// each at most once, in the order they were first allowed.
std::string withPermissionId(const std::string& stored, std::uint32_t id);

}  // namespace Velunar
