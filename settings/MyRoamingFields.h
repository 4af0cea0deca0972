#pragma once
#include <string>

namespace Velunar {

// The two keys that are fixed texts, as RoamingFields has them.
class MyRoamingFields {
 public:
  static inline const std::string MANUAL_LOCK_LAST_STATUS = "ManualLockLastStaus";
  static inline const std::string MEDIA_FULL_SCREEN_TYPE = "MediaFullscreenType";
};

}  // namespace Velunar
