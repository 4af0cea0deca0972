// Find in page with the keys a user presses: Ctrl+F, typing, Enter and
// Shift+Enter, Escape; the number of matches read from the accessibility tree
// as a screen reader finds it, the current match from the page's selection.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "AccessibleTree.h"
#include "Keyboard.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "PreparedProcess.h"
#include "platform/Window.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace {

ProcessSetup withAccessibilityBus() {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  return setup;
}

// Whether a shown label reads `text`.
bool labelShows(const std::string& text) {
  for (const AccessibleObject& object : readAccessibleTree(true))
    if (object.role == "label" && object.name == text) return true;
  return false;
}

TEST(FindInPage, TypingFindsEnterAndShiftEnterMoveEscapeCloses) {
  if (!inPreparedProcess(withAccessibilityBus())) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  ASSERT_EQ(app.evaluate("for (const n of [1, 2, 3]) { const b = document.createElement('li'); b.id = 'zebra' + n; "
                         "b.textContent = 'A zebra, number ' + n; document.getElementById('messages').append(b); } 'ok'"),
            "ok");
  const std::string current = "getSelection().anchorNode ? getSelection().anchorNode.parentElement.id : ''";
  const Keyboard keyboard(platform::Window::get().native());

  keyboard.press("ctrl+f");
  ASSERT_TRUE(runMainLoopUntil([&] {
    GtkWidget* focus = gtk_window_get_focus(platform::Window::get().native());
    return page.FindBarContainer->get_search_mode() && focus && gtk_widget_is_ancestor(focus, GTK_WIDGET(page.FindEntry->gobj()));
  })) << "Ctrl+F did not open the bar";
  keyboard.type("ZEBRA");
  EXPECT_TRUE(runMainLoopUntil([] { return labelShows("3 matches"); }));
  EXPECT_TRUE(runMainLoopUntil([&] { return app.evaluate(current) == "zebra1"; })) << app.evaluate(current);
  const struct {
    const char* key;
    const char* match;
  } moves[] = {{"Return", "zebra2"}, {"Return", "zebra3"}, {"Return", "zebra1"}, {"shift+Return", "zebra3"},
               {"shift+Return", "zebra2"}};
  for (const auto& move : moves) {
    keyboard.press(move.key);
    EXPECT_TRUE(runMainLoopUntil([&] { return app.evaluate(current) == move.match; }))
        << "after " << move.key << ": " << app.evaluate(current);
  }
  keyboard.type(", number 3");
  EXPECT_TRUE(runMainLoopUntil([] { return labelShows("1 match"); }));
  keyboard.type("3");
  EXPECT_TRUE(runMainLoopUntil([] { return labelShows("No matches"); }));

  keyboard.press("Escape");
  EXPECT_TRUE(runMainLoopUntil([&] { return !page.FindBarContainer->get_search_mode(); })) << "Escape left it open";
  EXPECT_TRUE(runMainLoopUntil([&] { return page.TandemoWebView.widget() && gtk_widget_has_focus(page.TandemoWebView.widget()); }))
      << "the keys did not go back to the page";

  // Like the other window actions, off while locked.
  Velunar::Settings::current().set(Velunar::Settings::SAVED_USERNAME, "Alice");
  Velunar::Settings::current().set(Velunar::Settings::SAVED_PASSWORD,
                                   Velunar::PasswordRecord::create("s3cret pass", 1000));
  keyboard.press("ctrl+l");
  ASSERT_TRUE(runMainLoopUntil([] { return platform::Window::get().pages().get_visible_child_name() == "login"; }));
  EXPECT_FALSE(g_action_group_get_action_enabled(G_ACTION_GROUP(platform::Window::get().native()), "find"));
  keyboard.press("ctrl+f");
  platform::iterateFor(std::chrono::milliseconds(300));
  EXPECT_FALSE(page.FindBarContainer->get_search_mode()) << "Ctrl+F opened the bar behind the login page";
}

}  // namespace
