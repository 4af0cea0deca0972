// Keyboard focus between the web page and the application's own controls, moved
// with real Tab and Shift+Tab keys: every stop is one the user can see.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Keyboard.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "PreparedProcess.h"
#include "platform/Window.h"
#include "ui/MainPage.h"

namespace {

// Drawn, not faded out, and not clipped away by a parent (a closed pane).
bool seenOnScreen(GtkWidget* widget) {
  // The drawable test comes first because it covers hidden and unmapped widgets, and the root used
  // next exists only for a widget inside a window.
  if (!gtk_widget_is_drawable(widget)) return false;
  GtkWidget* window = GTK_WIDGET(gtk_widget_get_root(widget));
  graphene_rect_t shown;
  if (!gtk_widget_compute_bounds(widget, window, &shown)) return false;
  // The visible part starts as the widget's own bounds in window coordinates and shrinks to the
  // overlap with each ancestor, so a control slid outside a closed parent ends with no area.
  // Opacity is checked per level, not multiplied: two nested levels at 0.2 pass, though together
  // they draw at 0.04.
  for (GtkWidget* level = widget; level; level = gtk_widget_get_parent(level)) {
    graphene_rect_t bounds;
    if (gtk_widget_get_opacity(level) < 0.1 || !gtk_widget_compute_bounds(level, window, &bounds) ||
        !graphene_rect_intersection(&shown, &bounds, &shown))
      return false;
  }
  return shown.size.width >= 1 && shown.size.height >= 1;
}

std::string describe(GtkWidget* widget) {
  const char* tooltip = gtk_widget_get_tooltip_text(widget);
  return std::string(G_OBJECT_TYPE_NAME(widget)) + (tooltip ? std::string(" \"") + tooltip + "\"" : "");
}

struct Walk {
  const char* name;
  const char* key;
  const char* fromControl;  // the page's control where the walk starts
};

class TabStopsTest : public testing::TestWithParam<Walk> {};

TEST_P(TabStopsTest, LeavingThePageReachesTheHeaderControlsThroughVisibleStopsOnly) {
  if (!inPreparedProcess()) return;
  MainPageHarness app({.windowManager = true});
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  GtkWindow* window = platform::Window::get().native();
  GtkWidget* webView = page.TandemoWebView.widget();
  const Keyboard keyboard(window);

  gtk_widget_grab_focus(webView);
  const std::string control = GetParam().fromControl;
  ASSERT_EQ(app.evaluate("document.getElementById('" + control + "').focus(); document.activeElement.id"), control);

  auto focusInPage = [&] {
    GtkWidget* focus = gtk_window_get_focus(window);
    return focus && (focus == webView || gtk_widget_is_ancestor(focus, webView));
  };
  // Every stop outside the web page, until the focus is back in it.
  std::vector<GtkWidget*> stops;
  for (int press = 0; press < 40; ++press) {
    keyboard.press(GetParam().key);
    if (focusInPage() && !stops.empty()) break;
    if (!focusInPage()) stops.push_back(gtk_window_get_focus(window));
  }
  ASSERT_FALSE(stops.empty()) << "the focus never left the web page";
  ASSERT_TRUE(focusInPage()) << "the focus did not come back to the web page";

  for (GtkWidget* stop : stops)
    EXPECT_TRUE(stop && seenOnScreen(stop)) << "an invisible stop: " << (stop ? describe(stop) : "none");
  const platform::HeaderControls& header = platform::Window::get().header();
  std::vector<GtkWidget*> wanted = {header.menuButton->gobj(), GTK_WIDGET(header.expander->gobj())};
  for (GtkWidget* action = gtk_widget_get_first_child(header.quickActions->gobj()); action;
       action = gtk_widget_get_next_sibling(action))
    wanted.push_back(action);
  // A menu button takes the focus on the button inside it.
  for (GtkWidget* control : wanted)
    EXPECT_NE(std::find_if(stops.begin(), stops.end(),
                           [control](GtkWidget* stop) { return stop == control || gtk_widget_is_ancestor(stop, control); }),
              stops.end())
        << describe(control) << " is no stop";
}

INSTANTIATE_TEST_SUITE_P(Directions, TabStopsTest,
                         testing::Values(Walk{"Forward", "Tab", "send"},
                                         Walk{"Backward", "shift+Tab", "requestNotifications"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
