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
      // Close pane. GTK mirrors this arrow in right-to-left text, where the pane
      // sits on the right, so the right-to-left glyph is the same icon.
      {"\uE0E2", "go-previous-symbolic"},
      {"\uE0E3", "go-previous-symbolic"},
      {"\uE700", "open-menu-symbolic"},           // menu
  };
  auto found = icons.find(text);
  return found == icons.end() ? "" : found->second;
}

}  // namespace platform
