// Where the header's controls sit, as a screen reader finds them: none lies over the
// hosted page, in a desktop's window and in a phone's, with the quick actions shown
// or folded away by a real click on the expander.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "AccessibleTree.h"
#include "AppSession.h"
#include "Command.h"
#include "DemoService.h"
#include "PreparedProcess.h"

namespace {

const std::vector<std::string> quickActions = {"Lock", "Reload", "Screenshot", "Full screen"};
const std::string expanderName = "Hide or show the quick actions";

struct WindowSize {
  int width;
  int height;
};

class QuickActionPlacement : public testing::TestWithParam<WindowSize> {};

std::optional<AccessibleObject> find(const std::vector<AccessibleObject>& objects, const std::string& role,
                                     const std::string& name) {
  const auto found = std::find_if(objects.begin(), objects.end(),
                                  [&](const AccessibleObject& o) { return o.role == role && o.name == name; });
  return found == objects.end() ? std::nullopt : std::optional(*found);
}

std::string describe(const AccessibleObject& o) {
  return o.role + " '" + o.name + "' at " + std::to_string(o.x) + "," + std::to_string(o.y) + " " +
         std::to_string(o.width) + "x" + std::to_string(o.height);
}

// A real click at the middle of what a screen reader finds, in this process's window.
void click(GtkWindow* window, const AccessibleObject& object) {
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(GTK_NATIVE(window), &surfaceX, &surfaceY);
  ASSERT_TRUE(runCommand({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(getpid()), "",
                          "mousemove", "--window", "%1", std::to_string(int(surfaceX + object.x + object.width / 2)),
                          std::to_string(int(surfaceY + object.y + object.height / 2)), "click", "1"}));
}

// The header's controls lie in the window, clear of the hosted page; the quick actions and
// the menu button are visible or not, as `expanded` says, the expander always.
void expectClearOfThePage(const std::vector<AccessibleObject>& visible, bool expanded, int windowWidth) {
  const std::optional<AccessibleObject> page = find(visible, "filler", "Tandemo");
  ASSERT_TRUE(page) << "no hosted page among what a screen reader finds";
  ASSERT_GT(page->width * page->height, 0);
  std::vector<std::string> controls = {expanderName};
  if (expanded) controls.push_back("Settings");
  for (const std::string& action : quickActions) {
    EXPECT_EQ(find(visible, "push button", action).has_value(), expanded) << action;
    if (expanded) controls.push_back(action);
  }
  for (const std::string& name : controls) {
    const std::optional<AccessibleObject> control = find(visible, "push button", name);
    if (!control) {
      ADD_FAILURE() << name << " is not visible";
      continue;
    }
    EXPECT_FALSE(control->overlaps(*page)) << describe(*control) << " lies over the " << describe(*page);
    EXPECT_GE(control->x, 0) << describe(*control);
    EXPECT_LE(control->x + control->width, windowWidth) << describe(*control) << " reaches past the window";
  }
}

TEST_P(QuickActionPlacement, NoHeaderControlLiesOverTheHostedPage) {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  if (!inPreparedProcess(setup)) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  DemoService demo;
  const auto [width, height] = GetParam();
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage(width, height));

  const std::vector<AccessibleObject> expanded = readAccessibleTree(true);
  {
    SCOPED_TRACE("expanded");
    expectClearOfThePage(expanded, true, width);
  }
  const std::optional<AccessibleObject> expander = find(expanded, "push button", expanderName);
  ASSERT_TRUE(expander);
  click(app.window(), *expander);
  std::vector<AccessibleObject> collapsed;
  ASSERT_TRUE(AppSession::waitUntil([&] {
    collapsed = readAccessibleTree(true);
    return !find(collapsed, "push button", quickActions.front());
  })) << "the expander did not fold the quick actions away";
  SCOPED_TRACE("collapsed");
  expectClearOfThePage(collapsed, false, width);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, QuickActionPlacement,
                         testing::Values(WindowSize{1280, 800}, WindowSize{360, 720}),
                         [](const auto& info) { return std::to_string(info.param.width) + "px"; });

}  // namespace
