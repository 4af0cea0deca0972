#pragma once
#include <optional>
#include <string>

namespace Velunar {

enum class LockTypeEnum { MANUALL = 0, STARTUP = 1, TIMER = 2 };

// Lock types are stored by member name.
std::string lockTypeName(LockTypeEnum type);
std::optional<LockTypeEnum> parseLockType(const std::string& name);

}  // namespace Velunar
