#pragma once
#include <functional>
#include <string>

namespace Velunar {

// Desktop notifications of the application. While the application says it is
// locked, a notification carries only the application's name and a neutral line.
class Notifications {
 public:
  static void send(const std::string& title, const std::string& body);
  // Asked before each notification; none registered means unlocked.
  static void setIsLocked(std::function<bool()> isLocked);
  // Receives every notification, as it would be shown, instead of the desktop.
  static void setSinkForTesting(std::function<void(const std::string& title, const std::string& body)> sink);

  static const char* const lockedTitle;
  static const char* const lockedBody;
};

}  // namespace Velunar
