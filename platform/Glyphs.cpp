#include "platform/Glyphs.h"

#include <map>

namespace platform {

std::string iconNameForGlyph(const std::string& text) {
  static const std::map<std::string, std::string> icons = {
      {"\uE72E", "system-lock-screen-symbolic"},  // padlock
      {"\uE149", "view-refresh-symbolic"},        // circling arrows
      {"\uE114", "camera-photo-symbolic"},        // camera
      {"\uE740", "view-fullscreen-symbolic"},     // enter full screen
      {"\uE73F", "view-restore-symbolic"},        // back to window
      {"\uE0E4", "pan-up-symbolic"},              // bar shown: tap to hide
      {"\uE0E5", "pan-down-symbolic"},            // bar hidden: tap to show
      {"\uE0E2", "go-previous-symbolic"},         // close pane, left to right
      {"\uE0E3", "go-next-symbolic"},             // close pane, right to left
      {"\uE700", "open-menu-symbolic"},           // menu
  };
  auto found = icons.find(text);
  return found == icons.end() ? "" : found->second;
}

}  // namespace platform
