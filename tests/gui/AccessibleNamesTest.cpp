// The names a screen reader speaks for the main page's controls, read through
// the accessibility tree (AT-SPI) by a separate reader, in English and in Hebrew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "Command.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "PreparedProcess.h"
#include "platform/ResourceLoader.h"

namespace {

// Roles of what a user can act on.
const std::set<std::string> controlRoles = {"push button", "toggle button", "check box", "radio button", "combo box",
                                            "link",        "entry",         "password text", "spin button", "slider"};

// The texts, by key, of the menu button and the quick-action bar.
const char* const barNames[] = {"Settings", "Hide or show the quick actions", "Lock", "Reload", "Screenshot",
                                "Full screen"};

struct Language {
  const char* name;
  const char* value;  // LANGUAGE
};

class AccessibleNamesTest : public testing::TestWithParam<Language> {};

// An accessibility bus of the test's own session, ready before the toolkit starts.
class AccessibilityBus {
 public:
  AccessibilityBus() : pid_(startProgram({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"})) {}
  ~AccessibilityBus() { stopProgram(pid_); }
  bool ready() const {
    return pid_ > 0 && runMainLoopUntil([] {
             return runCommand({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner", "string:org.a11y.Bus"});
           });
  }

 private:
  int pid_;
};

// (role, name) of every object of this process's accessibility tree.
std::vector<std::pair<std::string, std::string>> readAccessibleTree() {
  const std::string output = preparedHome() + "/accessible-names.txt";
  std::vector<std::pair<std::string, std::string>> objects;
  if (!runCommand({"/usr/bin/python3", VELUNAR_GUI_TEST_DIR "/accessible_names.py", std::to_string(getpid()), output})) {
    ADD_FAILURE() << "the accessibility tree could not be read";
    return objects;
  }
  std::ifstream in(output);
  for (std::string line; std::getline(in, line);) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos) objects.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return objects;
}

TEST_P(AccessibleNamesTest, EveryControlOfTheMainPageHasASpokenName) {
  ProcessSetup setup;
  setup.environment = {{"LANGUAGE", GetParam().value}};
  setup.launcher = {"dbus-run-session", "--"};
  if (!inPreparedProcess(setup)) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  MainPageHarness app;
  ASSERT_TRUE(app.start());

  const auto objects = readAccessibleTree();
  std::multiset<std::string> controlNames;
  for (const auto& [role, name] : objects) {
    if (!controlRoles.count(role)) continue;
    controlNames.insert(name);
    EXPECT_FALSE(name.empty()) << "a " << role << " without a name";
    EXPECT_NE(name.rfind("Gtk", 0), 0u) << "a " << role << " named after its type: " << name;
  }
  ASSERT_GE(controlNames.size(), std::size(barNames));

  const platform::ResourceLoader texts;
  const bool english = std::string(GetParam().value).empty();
  for (const char* key : barNames) {
    const std::string name = texts.GetString(key);
    EXPECT_EQ(controlNames.count(name), 1u) << key << " as " << name;
    if (!english) EXPECT_NE(name, key) << "no translation";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNamesTest,
                         testing::Values(Language{"English", ""}, Language{"Hebrew", "he"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
