// Where the header's controls sit, as a screen reader finds them: none lies
// over the hosted page, in a desktop's window and in a phone's, with the quick
// actions shown or folded away by a real click on the expander; in full screen
// the header is away until the pointer reaches the top edge.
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
#include "WindowManager.h"

namespace {

const std::vector<std::string> quickActions = {"Lock", "Reload", "Screenshot", "Full screen"};
const std::string expanderName = "Hide or show the quick actions";

struct WindowSize {
  int width;
  int height;
};

class QuickActionPlacement : public testing::TestWithParam<WindowSize> {};

std::optional<AccessibleObject> find(const std::vector<AccessibleObject> &objects, const std::string &role,
                                     const std::string &name) {
  const auto found = std::find_if(objects.begin(), objects.end(),
                                  [&](const AccessibleObject &o) { return o.role == role && o.name == name; });
  return found == objects.end() ? std::nullopt : std::optional(*found);
}

std::string describe(const AccessibleObject &o) {
  return o.role + " '" + o.name + "' at " + std::to_string(o.x) + "," + std::to_string(o.y) + " " +
         std::to_string(o.width) + "x" + std::to_string(o.height);
}

// Moves the real pointer to (x, y) of this process's window, in window
// coordinates, and does `more` there (e.g. a click).
void pointAt(GtkWindow *window, int x, int y, const std::vector<std::string> &more = {}) {
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(GTK_NATIVE(window), &surfaceX, &surfaceY);
  std::vector<std::string> command = {"xdotool",
                                      "search",
                                      "--sync",
                                      "--onlyvisible",
                                      "--pid",
                                      std::to_string(getpid()),
                                      "",
                                      "mousemove",
                                      "--window",
                                      "%1",
                                      std::to_string(int(surfaceX) + x),
                                      std::to_string(int(surfaceY) + y)};
  command.insert(command.end(), more.begin(), more.end());
  ASSERT_TRUE(runCommand(command));
}

void click(GtkWindow *window, const AccessibleObject &object) {
  pointAt(window, object.x + object.width / 2, object.y + object.height / 2, {"click", "1"});
}

// The header's controls lie in the window, clear of the hosted page; the quick
// actions and the menu button are visible or not, as `expanded` says, the
// expander always.
void expectClearOfThePage(const std::vector<AccessibleObject> &visible, bool expanded, int windowWidth) {
  const std::optional<AccessibleObject> page = find(visible, "filler", "Tandemo");
  ASSERT_TRUE(page) << "no hosted page among what a screen reader finds";
  ASSERT_GT(page->width * page->height, 0);
  std::vector<std::string> controls = {expanderName};
  if (expanded) controls.push_back("Settings");
  for (const std::string &action : quickActions) {
    EXPECT_EQ(find(visible, "push button", action).has_value(), expanded) << action;
    if (expanded) controls.push_back(action);
  }
  for (const std::string &name : controls) {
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

// The hosted page's top, once the header has settled as `revealed` says: below
// the header or at the window's edge. -1 when it does not settle so.
int pageTopOnceHeader(bool revealed) {
  int top = -1;
  AppSession::waitUntil([&] {
    const std::vector<AccessibleObject> visible = readAccessibleTree(true);
    const std::optional<AccessibleObject> page = find(visible, "filler", "Tandemo");
    const std::optional<AccessibleObject> lock = find(visible, "push button", quickActions.front());
    top = page ? page->y : -1;
    return page && (revealed ? lock && lock->height > 0 && !lock->overlaps(*page) && page->y > 0 : page->y == 0);
  });
  return top;
}

TEST(HeaderInFullScreen, ComesAtTheTopEdgeAndGoesWhenThePointerLeavesIt) {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  if (!inPreparedProcess(setup)) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  WindowManager windowManager;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage(1280, 800));
  ASSERT_GT(pageTopOnceHeader(true), 0) << "the header shows above the page in a window";

  pointAt(app.window(), 600, 400);
  app.keyboard().press("F11");
  EXPECT_EQ(pageTopOnceHeader(false), 0) << "full screen gives the page the whole screen";
  pointAt(app.window(), 600, 0);
  EXPECT_GT(pageTopOnceHeader(true), 0) << "the pointer at the top edge brings the header, above the page";
  pointAt(app.window(), 600, 400);
  EXPECT_EQ(pageTopOnceHeader(false), 0) << "the pointer on the page sends the header away";
  app.keyboard().press("F11");
  EXPECT_GT(pageTopOnceHeader(true), 0) << "back in a window, the header stays";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, QuickActionPlacement,
                         testing::Values(WindowSize{1280, 800}, WindowSize{360, 720}),
                         [](const auto &info) { return std::to_string(info.param.width) + "px"; });

}  // namespace
