#pragma once
#include <string>

namespace platform {

// What kind of device this is: "Linux.Mobile" for a phone (chassis
// "handset"), "Linux.Desktop" for everything else.
class AnalyticsInfo {
 public:
  static inline const std::string MobileFamily = "Linux.Mobile";
  static inline const std::string DesktopFamily = "Linux.Desktop";
  static std::string DeviceFamily();
  // The chassis named in a machine-info text (KEY=VALUE lines), or "".
  static std::string chassisFromMachineInfo(const std::string& text);
};

}  // namespace platform
