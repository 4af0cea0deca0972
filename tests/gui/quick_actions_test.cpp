// The header's quick actions in the running application: clicks, expander, double taps.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <sstream>
#include <utility>

#include "MainLoop.h"
#include "MainPageHarness.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "platform/Window.h"
#include "ui/MainPage.h"

namespace {

const platform::HeaderControls& header() { return platform::Window::get().header(); }

// The header's quick action with this accessible name.
GtkWidget* quickAction(const std::string& name) {
  for (GtkWidget* action = gtk_widget_get_first_child(header().quickActions->gobj()); action;
       action = gtk_widget_get_next_sibling(action))
    if (const char* tooltip = gtk_widget_get_tooltip_text(action); tooltip && name == tooltip) return action;
  ADD_FAILURE() << "no quick action " << name;
  return nullptr;
}

TEST(QuickActionsTest, ClickedButtonsRunTheirActions) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();

  // Reload shows its effect at once: it hides the error panel before the reload ends.
  page.NavigationErrorContainer->set_visible(true);
  app.pointAndClick(*Glib::wrap(quickAction("Reload")));
  EXPECT_TRUE(runMainLoopUntil([&] { return !page.NavigationErrorContainer->get_visible(); }));

  // Without stored credentials, locking first asks for them in a dialog.
  EXPECT_TRUE(OpenDialogs::shown().empty());
  app.pointAndClick(*Glib::wrap(quickAction("Lock")));
  EXPECT_TRUE(OpenDialogs::waitForShown()) << "Lock runs the lock action";
}

TEST(QuickActionsTest, TheFullScreenActionListensToTheWindowOnce) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  const platform::Window& window = platform::Window::get();

  EXPECT_EQ(window.fullScreenChangedSubscriptions(), 0u) << "nothing listens before the first use";
  for (int tap = 0; tap < 3; ++tap) {
    MainPageHarness::click(*header().fullScreen);
    runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  EXPECT_EQ(window.fullScreenChangedSubscriptions(), 1u);
}

TEST(QuickActionsTest, TheExpanderFadesTheBarAndTheMenuButtonTogether) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  Gtk::Widget& bar = *header().quickActions;
  Gtk::Widget& menu = *header().menuButton;
  Gtk::Button& expander = *header().expander;
  ASSERT_TRUE(bar.get_visible());
  auto bothCollapsed = [&] {
    return !bar.get_visible() && !menu.get_visible();
  };

  MainPageHarness::click(expander);
  EXPECT_EQ(expander.get_icon_name().raw(), "pan-down-symbolic");
  EXPECT_TRUE(bar.get_visible()) << "the bar stays while it fades";
  EXPECT_TRUE(menu.get_visible());
  ASSERT_TRUE(runMainLoopUntil(bothCollapsed));
  EXPECT_EQ(bar.get_opacity(), 0.0);
  EXPECT_EQ(menu.get_opacity(), 0.0);

  MainPageHarness::click(expander);
  EXPECT_EQ(expander.get_icon_name().raw(), "pan-up-symbolic");
  EXPECT_TRUE(bar.get_visible()) << "both show at once";
  EXPECT_TRUE(menu.get_visible());
  ASSERT_TRUE(runMainLoopUntil([&] { return bar.get_opacity() == 1.0 && menu.get_opacity() == 1.0; }));

  // Two taps within the fade both fade out; the bar ends collapsed.
  MainPageHarness::click(expander);
  MainPageHarness::click(expander);
  EXPECT_EQ(expander.get_icon_name().raw(), "pan-down-symbolic");
  ASSERT_TRUE(runMainLoopUntil(bothCollapsed));
  runMainLoopUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(bothCollapsed());

  // The menu button a double tap hid comes back with the bar.
  page.NavigationErrorContainer->set_visible(true);
  app.doubleClick(*page.ErrorTitle);
  MainPageHarness::click(expander);
  EXPECT_TRUE(menu.get_visible());
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.get_opacity() == 1.0; }));
}

// The middle of the first word of the first message, in the web view's coordinates.
std::pair<double, double> firstWordOfAMessage(MainPageHarness& app) {
  // Puts a range at the start of the first message's text, widens it to the word and returns the
  // centre of its box as two numbers with a space between. A box at left 20, top 100, 40 wide and
  // 16 high gives "40 108".
  const std::string place = app.evaluate(
      "(() => { const range = document.createRange();"
      " range.setStart(document.querySelector('#messages li').firstChild, 0);"
      " range.expand('word'); const box = range.getBoundingClientRect();"
      " return (box.left + box.width / 2) + ' ' + (box.top + box.height / 2); })()");
  // An answer that holds no numbers leaves both at 0, the corner of the web view.
  double x = 0, y = 0;
  std::istringstream(place) >> x >> y;
  return {x, y};
}

TEST(QuickActionsTest, DoubleTapsOutsideTheWebContentHideAndShowTheMenuButton) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  Gtk::Widget& menu = *header().menuButton;
  ASSERT_TRUE(menu.get_visible());

  // A word in a message: the page selects it and the menu button stays.
  const auto [x, y] = firstWordOfAMessage(app);
  app.doubleClick(*Glib::wrap(page.TandemoWebView.widget()), x, y);
  EXPECT_TRUE(runMainLoopUntil([&] { return app.evaluate("window.getSelection().toString()") == "Good"; }));
  runMainLoopUntil([&] { return !menu.get_visible(); }, std::chrono::seconds(1));
  EXPECT_TRUE(menu.get_visible()) << "a double click on the web content toggled the menu button";

  // The content area outside the web content: the error panel of a failed load.
  page.NavigationErrorContainer->set_visible(true);
  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return !menu.get_visible(); }));
  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.get_visible(); }));
}

TEST(QuickActionsTest, AMenuButtonShownAgainAfterTheBarFadedOutIsFullyThere) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  Gtk::Widget& menu = *header().menuButton;
  page.NavigationErrorContainer->set_visible(true);

  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return !menu.get_visible(); }));
  app.pointAndClick(*header().expander);
  ASSERT_TRUE(runMainLoopUntil([&] { return !header().quickActions->get_visible(); }));
  ASSERT_EQ(menu.get_opacity(), 0.0) << "the expander faded the menu button out with the bar";

  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.get_visible(); }));
  EXPECT_EQ(menu.get_opacity(), 1.0);
  app.pointAndClick(menu);
  GtkPopover* popover = gtk_menu_button_get_popover(GTK_MENU_BUTTON(menu.gobj()));
  EXPECT_TRUE(runMainLoopUntil([&] { return popover && gtk_widget_get_mapped(GTK_WIDGET(popover)); }))
      << "the menu opens";
}

}  // namespace
