// Spelling is checked in the languages of the user's locale: misspelled words
// typed into the web client's composer get the engine's red underline, seen on
// the screen, and its suggestions in the context menu, read from the
// accessibility tree as a screen reader finds them.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>

#include "AccessibleTree.h"
#include "Keyboard.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "PreparedProcess.h"
#include "Screenshot.h"
#include "platform/Window.h"

namespace {

struct Locale {
  const char* name;
  const char* language;  // LANGUAGE
  const char* lang;      // LANG
};

void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.name; }

class SpellCheck : public testing::TestWithParam<Locale> {};

// The engine's spelling marks are red dots; the demo page has no red of its own.
std::size_t redPixels() {
  platform::iterateFor(std::chrono::milliseconds(500));  // drawn frames reach the screen
  return Screenshot::take().count([](std::uint32_t rgb) {
    return (rgb >> 16) > 0xb0 && ((rgb >> 8) & 0xff) < 0x70 && (rgb & 0xff) < 0x70;
  });
}

bool menuOffers(const std::string& item) {
  const auto tree = readAccessibleTree(true);
  return std::any_of(tree.begin(), tree.end(), [&](const AccessibleObject& o) { return o.name == item; });
}

}  // namespace

TEST_P(SpellCheck, AMisspelledWordGetsSuggestions) {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  setup.environment = {{"LC_ALL", ""}, {"LANGUAGE", GetParam().language}, {"LANG", GetParam().lang}};
  if (!inPreparedProcess(setup)) return;
  // The renderer users get: the cairo one that tests elsewhere choose draws no web content at all.
  unsetenv("GSK_RENDERER");
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  // Narrow, so that its middle, where the clicks go, is on the word.
  ASSERT_EQ(app.evaluate("document.getElementById('messageInput').style.flex = '0 0 60px'; 'ok'"), "ok");
  app.pointAndClickInPage("messageInput");
  const Keyboard keyboard(platform::Window::get().native());
  keyboard.type("recieve");
  ASSERT_EQ(app.evaluate("document.getElementById('messageInput').value"), "recieve");
  EXPECT_EQ(redPixels(), 0u) << "marked while still being typed";
  // A word is checked once it is ended.
  keyboard.type(" ");
  EXPECT_TRUE(runMainLoopUntil([] { return redPixels() > 0; })) << "no underline";
  keyboard.press("BackSpace");
  app.pointAndClickInPage("messageInput", 3);
  EXPECT_TRUE(runMainLoopUntil([] { return menuOffers("receive"); })) << "no suggestion in the context menu";
  // The engine's way to add the word to the user's dictionary.
  EXPECT_TRUE(menuOffers("Learn Spelling"));
}

INSTANTIATE_TEST_SUITE_P(Locales, SpellCheck,
                         testing::Values(Locale{"LangOnly", "", "en_US.UTF-8"},
                                         Locale{"LanguageList", "en_US:en", "C.UTF-8"},
                                         Locale{"BareLanguage", "en", "en_US.UTF-8"}),
                         [](const testing::TestParamInfo<Locale>& info) { return std::string(info.param.name); });
