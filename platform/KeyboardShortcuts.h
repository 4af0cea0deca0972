#pragma once
#include <functional>
#include <string>

#include "platform/Element.h"

namespace platform {

// Keyboard shortcuts that belong to one page: they work anywhere in the window
// while the page's root is in it, and do nothing once the page has left.
class KeyboardShortcuts {
 public:
  // `accelerator` in the toolkit's form, e.g. "<Control>l", "F5", "<Control><Shift>s".
  // Throws std::invalid_argument for an accelerator that cannot be parsed.
  // The shortcut does nothing once its subscription is gone.
  static Subscription add(Element root, const std::string& accelerator, std::function<void()> action);
  // Opens the window that lists the application's shortcuts (resources/ui/Shortcuts.ui).
  static void showShortcutsWindow();
  // The shortcuts window, if open; for tests.
  static bool isShortcutsWindowOpen();
};

}  // namespace platform
