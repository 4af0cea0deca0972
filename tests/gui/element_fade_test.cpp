#include <gtest/gtest.h>
#include <gtkmm/widget.h>

#include "MainLoop.h"
#include "platform/Fade.h"
#include "support/Toolkit.h"

namespace {

// A button on screen in a window of its own, or, with `shown` false, in no window at all.
struct FadeFixture {
  explicit FadeFixture(bool shown) {
    platform::initToolkit();
    button = g_object_ref_sink(gtk_button_new_with_label("Fading"));
    if (!shown) return;
    window = gtk_window_new();
    gtk_window_set_child(GTK_WINDOW(window), button);
    gtk_window_present(GTK_WINDOW(window));
    runMainLoopUntil([&] { return gtk_widget_get_mapped(button); });
  }
  ~FadeFixture() {
    if (window) gtk_window_destroy(GTK_WINDOW(window));
    g_object_unref(button);
  }
  Gtk::Widget& widget() const { return *Glib::wrap(button); }

  GtkWidget* window = nullptr;
  GtkWidget* button = nullptr;
};

TEST(ElementFadeTest, FadesOutThenTellsAndFadesBackIn) {
  for (const bool shown : {true, false}) {
    FadeFixture fixture(shown);
    bool done = false;
    platform::fadeOut(fixture.widget(), [&] { done = true; });
    ASSERT_TRUE(runMainLoopUntil([&] { return done; })) << (shown ? "on screen" : "off screen");
    EXPECT_EQ(fixture.widget().get_opacity(), 0.0);
    platform::fadeIn(fixture.widget());
    EXPECT_TRUE(runMainLoopUntil([&] { return fixture.widget().get_opacity() == 1.0; }));
  }
}

// The page may go while its elements fade: the fade keeps its element until it tells.
TEST(ElementFadeTest, AnElementRemovedWhileFadingStillEndsItsFade) {
  FadeFixture fixture(true);
  GtkWidget* label = gtk_label_new("Leaving");
  gtk_window_set_child(GTK_WINDOW(fixture.window), label);
  runMainLoopUntil([&] { return gtk_widget_get_mapped(label); });
  bool done = false;
  platform::fadeOut(*Glib::wrap(label), [&] {
    gtk_widget_set_visible(label, FALSE);
    done = true;
  });
  gtk_window_destroy(GTK_WINDOW(fixture.window));
  fixture.window = nullptr;
  EXPECT_TRUE(runMainLoopUntil([&] { return done; }));
}

}  // namespace
