#pragma once
#include <string>

namespace Velunar {

// Keys of the stored settings. The texts are the stored format: never correct their spelling.
class RoamingFields {
 public:
  static const std::string SAVED_USERNAME;
  static const std::string SAVED_PASSWORD;
  static const std::string SAVED_PERMISSIONS;
  static const std::string LOCK_TYPE;
  static const std::string SAVED_THEME;
  static const std::string MANUAL_LOCK_LAST_STATUS;
  static const std::string MEDIA_FULL_SCREEN_TYPE;
  static const std::string WEB_ZOOM_LEVEL;
  static const std::string WINDOW_WIDTH;
  static const std::string WINDOW_HEIGHT;
  static const std::string WINDOW_MAXIMIZED;
  static const std::string LOCK_WITH_SESSION;
  static const std::string KEEP_RUNNING_IN_BACKGROUND;
};

}  // namespace Velunar
