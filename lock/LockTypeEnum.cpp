/*
 * Turns lock types into their stored names and back, matching the exact spelling.
 */
#include "lock/LockTypeEnum.h"

namespace Velunar {

std::string lockTypeName(LockTypeEnum type) {
  switch (type) {
    case LockTypeEnum::MANUALL: return "MANUALL";
    case LockTypeEnum::STARTUP: return "STARTUP";
    case LockTypeEnum::TIMER: return "TIMER";
  }
  return "";
}

std::optional<LockTypeEnum> parseLockType(const std::string& name) {
  // A new type must be added here too, or its stored name parses as nothing.
  for (auto type : {LockTypeEnum::MANUALL, LockTypeEnum::STARTUP, LockTypeEnum::TIMER})
    if (lockTypeName(type) == name) return type;
  return std::nullopt;
}

}  // namespace Velunar
