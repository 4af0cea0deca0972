#pragma once
#include <string>

namespace Velunar {

enum class LockStatusType { UNLOCKED = 0, LOCKED = 1 };

// Lock statuses are stored by member name.
inline std::string lockStatusName(LockStatusType status) {
  return status == LockStatusType::LOCKED ? "LOCKED" : "UNLOCKED";
}

}  // namespace Velunar
