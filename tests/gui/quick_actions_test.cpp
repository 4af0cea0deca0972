// The header's quick actions in the running application: clicks, expander, double taps.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <sstream>
#include <utility>

#include "MainLoop.h"
#include "MainPageHarness.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "platform/ApplicationView.h"
#include "platform/Window.h"
#include "ui/MainPage.h"

namespace {

using platform::Visibility;

const platform::HeaderControls& header() { return platform::Window::Current().header(); }

// The header's quick action with this accessible name.
GtkWidget* quickAction(const std::string& name) {
  for (GtkWidget* action = gtk_widget_get_first_child(header().quickActions.widget()); action;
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
  platform::ApplicationView& view = platform::ApplicationView::GetForCurrentView();

  EXPECT_EQ(view.visibleBoundsChangedSubscriptions(), 0u) << "nothing listens before the first use";
  for (int tap = 0; tap < 3; ++tap) {
    MainPageHarness::click(*header().fullScreen);
    runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  EXPECT_EQ(view.visibleBoundsChangedSubscriptions(), 1u);
}

TEST(QuickActionsTest, TheExpanderFadesTheBarAndTheMenuButtonTogether) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  const platform::Element bar = header().quickActions;
  const platform::Element menu = header().menuButton;
  Gtk::Button& expander = *header().expander;
  ASSERT_EQ(bar.visibility(), Visibility::Visible);
  auto bothCollapsed = [&] {
    return bar.visibility() == Visibility::Collapsed && menu.visibility() == Visibility::Collapsed;
  };

  MainPageHarness::click(expander);
  EXPECT_EQ(expander.get_icon_name().raw(), "pan-down-symbolic");
  EXPECT_EQ(bar.visibility(), Visibility::Visible) << "the bar stays while it fades";
  EXPECT_EQ(menu.visibility(), Visibility::Visible);
  ASSERT_TRUE(runMainLoopUntil(bothCollapsed));
  EXPECT_EQ(bar.opacity(), 0.0);
  EXPECT_EQ(menu.opacity(), 0.0);

  MainPageHarness::click(expander);
  EXPECT_EQ(expander.get_icon_name().raw(), "pan-up-symbolic");
  EXPECT_EQ(bar.visibility(), Visibility::Visible) << "both show at once";
  EXPECT_EQ(menu.visibility(), Visibility::Visible);
  ASSERT_TRUE(runMainLoopUntil([&] { return bar.opacity() == 1.0 && menu.opacity() == 1.0; }));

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
  EXPECT_EQ(menu.visibility(), Visibility::Visible);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.opacity() == 1.0; }));
}

// The middle of the first word of the first message, in the web view's coordinates.
std::pair<double, double> firstWordOfAMessage(MainPageHarness& app) {
  const std::string place = app.evaluate(
      "(() => { const range = document.createRange();"
      " range.setStart(document.querySelector('#messages li').firstChild, 0);"
      " range.expand('word'); const box = range.getBoundingClientRect();"
      " return (box.left + box.width / 2) + ' ' + (box.top + box.height / 2); })()");
  double x = 0, y = 0;
  std::istringstream(place) >> x >> y;
  return {x, y};
}

TEST(QuickActionsTest, DoubleTapsOutsideTheWebContentHideAndShowTheMenuButton) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  const platform::Element menu = header().menuButton;
  ASSERT_EQ(menu.visibility(), Visibility::Visible);

  // A word in a message: the page selects it and the menu button stays.
  const auto [x, y] = firstWordOfAMessage(app);
  app.doubleClick(*Glib::wrap(page.TandemoWebView.widget()), x, y);
  EXPECT_TRUE(runMainLoopUntil([&] { return app.evaluate("window.getSelection().toString()") == "Good"; }));
  runMainLoopUntil([&] { return menu.visibility() != Visibility::Visible; }, std::chrono::seconds(1));
  EXPECT_EQ(menu.visibility(), Visibility::Visible) << "a double click on the web content toggled the menu button";

  // The content area outside the web content: the error panel of a failed load.
  page.NavigationErrorContainer->set_visible(true);
  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Collapsed; }));
  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Visible; }));
}

TEST(QuickActionsTest, AMenuButtonShownAgainAfterTheBarFadedOutIsFullyThere) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  const platform::Element menu = header().menuButton;
  page.NavigationErrorContainer->set_visible(true);

  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Collapsed; }));
  app.pointAndClick(*header().expander);
  ASSERT_TRUE(runMainLoopUntil([&] { return header().quickActions.visibility() == Visibility::Collapsed; }));
  ASSERT_EQ(menu.opacity(), 0.0) << "the expander faded the menu button out with the bar";

  app.doubleClick(*page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Visible; }));
  EXPECT_EQ(menu.opacity(), 1.0);
  app.pointAndClick(*Glib::wrap(menu.widget()));
  GtkPopover* popover = gtk_menu_button_get_popover(GTK_MENU_BUTTON(menu.widget()));
  EXPECT_TRUE(runMainLoopUntil([&] { return popover && gtk_widget_get_mapped(GTK_WIDGET(popover)); }))
      << "the menu opens";
}

}  // namespace
