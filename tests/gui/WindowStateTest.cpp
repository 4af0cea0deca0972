// The window's size and maximized state survive a restart, changed through the window
// manager as a user changes them; full screen is never what is kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppProcess.h"
#include "Command.h"
#include "DemoService.h"
#include "TestHome.h"
#include "WindowManager.h"
#include "support/MainLoop.h"

namespace {

constexpr auto patience = std::chrono::seconds(60);

// The application in its own process, started in the test's home until it has shown the page.
class Launch {
 public:
  explicit Launch(DemoService& demo) : demo_(demo), pagesBefore_(demo.pageRequests().size()) {
    app_ = std::make_unique<AppProcess>(demo.hostAndPort());
    window_ = app_->window();
  }

  bool showsThePage() const {
    return !window_.empty() &&
           platform::iterateUntil([&] { return demo_.pageRequests().size() > pagesBefore_; }, patience);
  }
  // "WIDTHxHEIGHT" of the window's content, as the X server has it.
  std::string size() const {
    const std::string text = commandOutput({"xdotool", "getwindowgeometry", window_});
    const auto at = text.find("Geometry: ");
    return at == std::string::npos ? "" : text.substr(at + 10, text.find('\n', at) - at - 10);
  }
  bool becomesSize(const std::string& expected) const {
    return platform::iterateUntil([&] { return size() == expected; }, patience);
  }
  // Whether the window manager lists this state (e.g. "MAXIMIZED_HORZ", "FULLSCREEN") for the window.
  bool hasState(const std::string& state) const {
    return commandOutput({"xprop", "-id", window_, "_NET_WM_STATE"}).find("_NET_WM_STATE_" + state) != std::string::npos;
  }
  bool comesToState(const std::string& state) const {
    return platform::iterateUntil([&] { return hasState(state); }, patience);
  }
  bool press(const std::string& keys) const { return app_->press(keys); }
  // Maximizes from the window manager's window menu (Alt+Space, "Maximize").
  bool maximize() const {
    if (!press("alt+space")) return false;
    platform::iterateFor(std::chrono::milliseconds(500));
    return runCommand({"xdotool", "key", "x"}) && comesToState("MAXIMIZED_HORZ");
  }
  bool quit() {
    return press("ctrl+q") && platform::iterateUntil([&] { return app_->ended(); }, patience) && app_->endedWell();
  }
  const std::string& window() const { return window_; }

 private:
  DemoService& demo_;
  size_t pagesBefore_;
  std::unique_ptr<AppProcess> app_;
  std::string window_;
};

}  // namespace

TEST(WindowState, SizeComesBackAtTheNextStartAndFullScreenIsNotKeptAsIt) {
  TestHome home;
  WindowManager windowManager;
  DemoService demo;
  {
    Launch first(demo);
    ASSERT_TRUE(first.showsThePage());
    EXPECT_EQ(first.size(), "1000x720") << "the size of a first start";
    ASSERT_TRUE(runCommand({"xdotool", "windowsize", first.window(), "1240", "700"}));
    ASSERT_TRUE(first.becomesSize("1240x700"));
    ASSERT_TRUE(first.quit());
  }
  {
    Launch second(demo);
    ASSERT_TRUE(second.showsThePage());
    EXPECT_EQ(second.size(), "1240x700");
    ASSERT_TRUE(second.press("F11"));
    ASSERT_TRUE(second.comesToState("FULLSCREEN"));
    ASSERT_TRUE(second.quit());
  }
  Launch third(demo);
  ASSERT_TRUE(third.showsThePage());
  EXPECT_EQ(third.size(), "1240x700");
  EXPECT_FALSE(third.hasState("FULLSCREEN"));
}

TEST(WindowState, MaximizedStateComesBackEvenWhenItEndedInFullScreen) {
  TestHome home;
  WindowManager windowManager;
  DemoService demo;
  {
    Launch first(demo);
    ASSERT_TRUE(first.showsThePage());
    ASSERT_TRUE(first.maximize());
    ASSERT_TRUE(first.quit());
  }
  {
    Launch second(demo);
    ASSERT_TRUE(second.showsThePage());
    ASSERT_TRUE(second.comesToState("MAXIMIZED_HORZ"));
    ASSERT_TRUE(second.press("F11"));
    ASSERT_TRUE(second.comesToState("FULLSCREEN"));
    ASSERT_TRUE(second.quit());
  }
  Launch third(demo);
  ASSERT_TRUE(third.showsThePage());
  EXPECT_TRUE(third.comesToState("MAXIMIZED_HORZ"));
  EXPECT_FALSE(third.hasState("FULLSCREEN"));
}
