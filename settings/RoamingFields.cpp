/*
 * Defines the key texts under which settings are stored; changing one makes values saved under the
 * old text unreachable. The strings are built during static initialization, so static objects in
 * other source files must not rely on them in their own initializers.
 */
#include "settings/RoamingFields.h"

namespace Velunar {

const std::string RoamingFields::SAVED_USERNAME = "LoginSavedUserName";
const std::string RoamingFields::SAVED_PASSWORD = "LoginSavedPassword";
const std::string RoamingFields::SAVED_PERMISSIONS = "WebAllowedPermissionsIDs";
const std::string RoamingFields::LOCK_TYPE = "LockType";
const std::string RoamingFields::SAVED_THEME = "SavedTheme";
// MyRoamingFields repeats this text and the next, so the copies must stay equal.
const std::string RoamingFields::MANUAL_LOCK_LAST_STATUS = "ManualLockLastStaus";
const std::string RoamingFields::MEDIA_FULL_SCREEN_TYPE = "MediaFullscreenType";
const std::string RoamingFields::WEB_ZOOM_LEVEL = "WebZoomLevel";
const std::string RoamingFields::WINDOW_WIDTH = "WindowWidth";
const std::string RoamingFields::WINDOW_HEIGHT = "WindowHeight";
const std::string RoamingFields::WINDOW_MAXIMIZED = "WindowMaximized";
const std::string RoamingFields::LOCK_WITH_SESSION = "LockWithSession";
const std::string RoamingFields::KEEP_RUNNING_IN_BACKGROUND = "KeepRunningInBackground";

}  // namespace Velunar
