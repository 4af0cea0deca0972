// The actions the desktop can reach on the session bus: the application's on its own
// object, the main window's on the window's object.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "Command.h"
#include "DemoService.h"
#include "PreparedProcess.h"
#include "support/MainLoop.h"

namespace {

ProcessSetup withSessionBus() {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  return setup;
}

// The reply of org.gtk.Actions.List on this object of the running application.
std::string listedActions(const std::string& objectPath) {
  return commandOutput({"gdbus", "call", "--session", "--dest", "app.orvalis.Velunar", "--object-path", objectPath,
                        "--method", "org.gtk.Actions.List"});
}

TEST(ExportedActions, TheApplicationAndItsWindowListTheirActions) {
  if (!inPreparedProcess(withSessionBus())) return;
  DemoService demo;
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  ASSERT_FALSE(app.window().empty());
  const struct {
    const char* objectPath;
    std::vector<std::string> actions;
  } objects[] = {
      {"/app/orvalis/Velunar", {"preferences", "shortcuts", "about", "quit"}},
      {"/app/orvalis/Velunar/window/1",
       {"lock", "reload", "screenshot", "fullscreen", "find", "zoom-in", "zoom-out", "zoom-reset"}},
  };
  for (const auto& object : objects) {
    SCOPED_TRACE(object.objectPath);
    std::string listed;
    platform::iterateUntil(
        [&] {
          listed = listedActions(object.objectPath);
          return listed.find("'" + object.actions.front() + "'") != std::string::npos;
        },
        std::chrono::seconds(60));
    for (const std::string& action : object.actions)
      EXPECT_NE(listed.find("'" + action + "'"), std::string::npos) << action << " missing from " << listed;
  }
}

}  // namespace
