#pragma once
#include <string>
#include <vector>

namespace platform {

// A command's keys, as the shortcuts window lists them.
struct Shortcut {
  std::string action;                     // "win.lock"
  std::vector<std::string> accelerators;  // "<Control>l"
  std::string title;                      // the English text, the key of its translation
};

// Sets the application's keys for each action.
void setAccelerators(const std::vector<Shortcut>& shortcuts);
// Opens the window that lists the shortcuts, made once.
void showShortcutsWindow(const std::vector<Shortcut>& shortcuts);
bool isShortcutsWindowOpen();
void showAboutWindow(const std::string& name, const std::string& version);

}  // namespace platform
