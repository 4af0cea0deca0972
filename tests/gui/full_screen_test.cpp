// Full screen of the running application under a window manager.
#include <gtest/gtest.h>

#include "Keyboard.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "PreparedProcess.h"
#include "settings/Settings.h"
#include "platform/Window.h"
#include "ui/MainPage.h"

namespace {


const std::string enterGlyph = "view-fullscreen-symbolic";
const std::string backToWindowGlyph = "view-restore-symbolic";

bool fullScreen() { return platform::Window::get().isFullScreen(); }
bool windowed() { return !fullScreen(); }

Gtk::Button* fullScreenItem(Velunar::MainPage&) { return platform::Window::get().header().fullScreen; }

ProcessSetup withMediaSetting(const char* stored) {
  ProcessSetup setup;
  if (stored)
    setup.prepareHome = [stored](const std::string& home) {
      Velunar::Settings(home + "/.config/velunar/settings.ini").set("MediaFullscreenType", stored);
    };
  return setup;
}

struct VideoCase {
  const char* stored;  // nullptr: absent
  bool takesWindow;
};

class VideoFullScreenTest : public testing::TestWithParam<VideoCase> {};

TEST_P(VideoFullScreenTest, FollowsTheSettingAndLeavesWithTheVideo) {
  if (!inPreparedProcess(withMediaSetting(GetParam().stored))) return;
  MainPageHarness app({.windowManager = true});
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  const int width = page.WebAndWaterMArkContainer->get_width();
  const int height = page.WebAndWaterMArkContainer->get_height();
  EXPECT_EQ(page.MediaFullScreenSwitch->get_active(), GetParam().takesWindow);

  EXPECT_EQ(app.evaluate("demoEnterFullscreen()"), "entered");
  ASSERT_TRUE(runMainLoopUntil([&] { return page.TandemoWebView.containsFullScreenElement(); }));
  if (GetParam().takesWindow) {
    EXPECT_TRUE(runMainLoopUntil(fullScreen));
  } else {
    runMainLoopUntil(fullScreen, std::chrono::seconds(2));
    EXPECT_TRUE(windowed()) << "the video stays inside the web view";
  }

  EXPECT_EQ(app.evaluate("demoExitFullscreen()"), "left");
  EXPECT_TRUE(runMainLoopUntil(windowed));
  EXPECT_TRUE(runMainLoopUntil([&] {
    return page.WebAndWaterMArkContainer->get_width() == width &&
           page.WebAndWaterMArkContainer->get_height() == height;
  })) << "the window has its former size again";
}

// The video takes the window unless the text spells false: "False" and "false" keep it in the
// view, while an absent key, "True" and "maybe" let it out. A null value is named "Absent", since
// a test name cannot come from a null pointer.
INSTANTIATE_TEST_SUITE_P(MediaSetting, VideoFullScreenTest,
                         testing::Values(VideoCase{nullptr, true}, VideoCase{"True", true},
                                         VideoCase{"False", false}, VideoCase{"false", false},
                                         VideoCase{"maybe", true}),
                         [](const auto& info) { return std::string(info.param.stored ? info.param.stored : "Absent"); });

TEST(MediaFullScreenSwitchTest, TurningItOffKeepsTheNextVideoInTheView) {
  if (!inPreparedProcess()) return;
  MainPageHarness app({.windowManager = true});
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  ASSERT_TRUE(page.MediaFullScreenSwitch->get_active());
  page.MediaFullScreenSwitch->set_active(false);
  EXPECT_EQ(Velunar::Settings().find("MediaFullscreenType"), "False");

  EXPECT_EQ(app.evaluate("demoEnterFullscreen()"), "entered");
  ASSERT_TRUE(runMainLoopUntil([&] { return page.TandemoWebView.containsFullScreenElement(); }));
  runMainLoopUntil(fullScreen, std::chrono::seconds(2));
  EXPECT_TRUE(windowed());
  EXPECT_EQ(app.evaluate("demoExitFullscreen()"), "left");

  page.MediaFullScreenSwitch->set_active(true);
  EXPECT_EQ(Velunar::Settings().find("MediaFullscreenType"), "True");
  EXPECT_EQ(app.evaluate("demoEnterFullscreen()"), "entered");
  EXPECT_TRUE(runMainLoopUntil(fullScreen));
}

TEST(FullScreenActionTest, TwoTapsEnterAndLeaveWithTheGlyphFollowing) {
  if (!inPreparedProcess()) return;
  MainPageHarness app({.windowManager = true});
  ASSERT_TRUE(app.start());
  Gtk::Button* const button = fullScreenItem(app.page());
  ASSERT_TRUE(button);
  ASSERT_EQ(button->get_icon_name().raw(), enterGlyph);

  MainPageHarness::click(*button);
  ASSERT_TRUE(runMainLoopUntil(fullScreen));
  EXPECT_TRUE(runMainLoopUntil([&] { return button->get_icon_name().raw() == backToWindowGlyph; }));

  MainPageHarness::click(*button);
  ASSERT_TRUE(runMainLoopUntil(windowed));
  EXPECT_TRUE(runMainLoopUntil([&] { return button->get_icon_name().raw() == enterGlyph; }));
}

TEST(FullScreenActionTest, LeavingByOtherMeansPutsTheGlyphBack) {
  if (!inPreparedProcess()) return;
  MainPageHarness app({.windowManager = true});
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  Gtk::Button* const button = fullScreenItem(page);
  ASSERT_TRUE(button);

  // The video leaving its full screen ends one entered with the action, too.
  MainPageHarness::click(*button);
  ASSERT_TRUE(runMainLoopUntil(fullScreen));
  EXPECT_EQ(app.evaluate("demoEnterFullscreen()"), "entered");
  EXPECT_EQ(app.evaluate("demoExitFullscreen()"), "left");
  ASSERT_TRUE(runMainLoopUntil(windowed));
  EXPECT_TRUE(runMainLoopUntil([&] { return button->get_icon_name().raw() == enterGlyph; }));

  // The desktop ending full screen by itself.
  MainPageHarness::click(*button);
  ASSERT_TRUE(runMainLoopUntil([&] { return fullScreen() && button->get_icon_name().raw() == backToWindowGlyph; }));
  platform::Window::get().setFullScreen(false);
  ASSERT_TRUE(runMainLoopUntil(windowed));
  EXPECT_TRUE(runMainLoopUntil([&] { return button->get_icon_name().raw() == enterGlyph; }));
}

TEST(FullScreenActionTest, F11EntersAndLeavesWithTheGlyphFollowing) {
  if (!inPreparedProcess()) return;
  MainPageHarness app({.windowManager = true});
  ASSERT_TRUE(app.start());
  Gtk::Button* const button = fullScreenItem(app.page());
  ASSERT_TRUE(button);
  const Keyboard keyboard(platform::Window::get().native());

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    keyboard.press("F11");
    ASSERT_TRUE(runMainLoopUntil(fullScreen));
    EXPECT_TRUE(runMainLoopUntil([&] { return button->get_icon_name().raw() == backToWindowGlyph; }));
    keyboard.press("F11");
    ASSERT_TRUE(runMainLoopUntil(windowed));
    EXPECT_TRUE(runMainLoopUntil([&] { return button->get_icon_name().raw() == enterGlyph; }));
  }

  // F11 alone has made the glyph follow the window: the desktop ending full screen, too.
  keyboard.press("F11");
  ASSERT_TRUE(runMainLoopUntil([&] { return fullScreen() && button->get_icon_name().raw() == backToWindowGlyph; }));
  platform::Window::get().setFullScreen(false);
  ASSERT_TRUE(runMainLoopUntil(windowed));
  EXPECT_TRUE(runMainLoopUntil([&] { return button->get_icon_name().raw() == enterGlyph; }));
}

// Until the action has been used, nothing keeps the glyph in step.
TEST(FullScreenActionTest, BeforeTheFirstTapTheGlyphStays) {
  if (!inPreparedProcess()) return;
  MainPageHarness app({.windowManager = true});
  ASSERT_TRUE(app.start());
  Gtk::Button* const button = fullScreenItem(app.page());
  ASSERT_TRUE(button);
  EXPECT_EQ(app.evaluate("demoEnterFullscreen()"), "entered");
  ASSERT_TRUE(runMainLoopUntil(fullScreen));
  runMainLoopUntil([] { return false; }, std::chrono::milliseconds(500));
  EXPECT_EQ(button->get_icon_name().raw(), enterGlyph);
  EXPECT_EQ(app.evaluate("demoExitFullscreen()"), "left");
  ASSERT_TRUE(runMainLoopUntil(windowed));
}

}  // namespace
