/*
 * A refused reload leaves the stored time alone, so only allowed ones restart the quiet period.
 */
#include "web/CrashReload.h"

namespace Velunar {

bool CrashReload::allowsReloadAt(Clock::time_point now) {
  if (lastReload_ && now - *lastReload_ < quiet_) return false;
  lastReload_ = now;
  return true;
}

}  // namespace Velunar
