#include "AccessibleTree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "Command.h"
#include "MainLoop.h"
#include "PreparedProcess.h"

AccessibilityBus::AccessibilityBus()
    : pid_(startProgram({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"})) {}

AccessibilityBus::~AccessibilityBus() { stopProgram(pid_); }

bool AccessibilityBus::ready() const {
  return pid_ > 0 && runMainLoopUntil([] {
           return runCommand({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner", "string:org.a11y.Bus"});
         });
}

std::vector<AccessibleObject> readAccessibleTree(bool visibleOnly) {
  const std::string output = preparedHome() + "/accessible-tree.txt";
  std::vector<std::string> command = {"/usr/bin/python3", VELUNAR_GUI_TEST_DIR "/accessible_names.py",
                                      std::to_string(getpid()), output};
  if (visibleOnly) command.push_back("--extents");
  std::vector<AccessibleObject> objects;
  if (!runCommand(command)) {
    ADD_FAILURE() << "the accessibility tree could not be read";
    return objects;
  }
  std::ifstream in(output);
  for (std::string line; std::getline(in, line);) {
    const auto roleEnd = line.find('\t');
    if (roleEnd == std::string::npos) continue;
    const auto nameEnd = line.find('\t', roleEnd + 1);
    AccessibleObject object{line.substr(0, roleEnd), line.substr(roleEnd + 1, nameEnd - roleEnd - 1)};
    if (nameEnd != std::string::npos) {
      std::istringstream extents(line.substr(nameEnd + 1));
      extents >> object.x >> object.y >> object.width >> object.height;
    }
    objects.push_back(object);
  }
  return objects;
}
