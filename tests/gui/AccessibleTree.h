#pragma once
#include <string>
#include <vector>

// What a screen reader finds in this process's windows, read through the
// accessibility bus (AT-SPI) by a separate reader, as assistive technology
// does.

// An accessibility bus of the test's own session (run the test inside
// dbus-run-session), ready before the toolkit starts.
class AccessibilityBus {
 public:
  AccessibilityBus();
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus &) = delete;
  AccessibilityBus &operator=(const AccessibilityBus &) = delete;
  bool ready() const;

 private:
  int pid_;
};

struct AccessibleObject {
  std::string role;
  std::string name;
  // In window coordinates; read only for visible objects.
  int x = 0, y = 0, width = 0, height = 0;

  bool overlaps(const AccessibleObject &other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
};

// Every object of this process's accessibility tree, depth first; with
// `visibleOnly`, only the visible ones, with their extents. A failure of the
// test when it cannot be read.
std::vector<AccessibleObject> readAccessibleTree(bool visibleOnly = false);
