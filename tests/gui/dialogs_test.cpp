#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Keyboard.h"
#include "MainLoop.h"
#include "WindowProbe.h"
#include "platform/Dialogs.h"

namespace {

// GTK, and gtkmm's wrappers of it, need initialising before any widget exists
// (the application does it through Gtk::Application). Both calls are idempotent.
class ToolkitEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    gtk_init();
    Gtk::init_gtkmm_internals();
  }
};
// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest owns and deletes the object; the variable exists only to make the call happen.
testing::Environment* const toolkit = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

// The one dialog on screen, once it has appeared and been laid out.
GtkWindow* shownDialog() {
  // Refilled at each check inside the condition, so after the wait it holds the last state seen.
  // With no window, or with two, the wait runs out and the result is null.
  std::vector<GtkWindow*> windows;
  runMainLoopUntil([&] {
    return (windows = visibleWindows()).size() == 1 && gtk_widget_get_width(GTK_WIDGET(windows.front())) > 0;
  });
  return windows.size() == 1 ? windows.front() : nullptr;
}

bool closedByAll() { return visibleWindows().empty(); }

// Closes a dialog with the button of that label, Escape (""), or the window's own close ("window").
void dismiss(GtkWindow* window, const std::string& how) {
  if (how == "window")
    gtk_window_close(window);
  else if (how.empty())
    Keyboard(window).press("Escape");
  else
    click(window, how);
}

TEST(MessageTest, ShowsOneButtonAndTellsOnceItIsClosedAnyWay) {
  for (const char* how : {"button", "", "window"}) {
    SCOPED_TRACE(how);
    int done = 0;
    platform::showMessage("Failed to share", {}, [&] { ++done; });
    GtkWindow* window = shownDialog();
    ASSERT_TRUE(window);
    EXPECT_TRUE(gtk_window_get_modal(window));
    const std::vector<std::string> labels = buttonLabels(window);
    ASSERT_EQ(labels.size(), 1u);
    dismiss(window, how == std::string("button") ? labels.front() : how);
    ASSERT_TRUE(runMainLoopUntil([&] { return done > 0 && closedByAll(); }));
    runMainLoopUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(done, 1);
  }
}

TEST(MessageTest, AFailingHandlerIsLogged) {
  static std::vector<std::string> warnings;
  warnings.clear();
  const GLogWriterFunc writer = [](GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
    for (gsize i = 0; i < count; ++i)
      if ((level & G_LOG_LEVEL_WARNING) && g_str_equal(fields[i].key, "MESSAGE"))
        warnings.push_back(static_cast<const char*>(fields[i].value));
    return G_LOG_WRITER_HANDLED;
  };
  g_log_set_writer_func(writer, nullptr, nullptr);
  platform::showMessage("Failed to share", {}, [] { throw std::runtime_error("the disk is full"); });
  GtkWindow* window = shownDialog();
  ASSERT_TRUE(window);
  const std::vector<std::string> labels = buttonLabels(window);
  ASSERT_EQ(labels.size(), 1u);
  click(window, labels.front());
  ASSERT_TRUE(runMainLoopUntil([] { return !warnings.empty(); }));
  EXPECT_NE(warnings.front().find("the disk is full"), std::string::npos) << warnings.front();
}

TEST(ConfirmTest, OnlyTheConfirmingButtonConfirms) {
  const struct {
    const char* how;
    bool confirmed;
  } cases[] = {{"Reset", true}, {"Cancel", false}, {"", false}, {"window", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    std::optional<bool> confirmed;
    platform::askToConfirm("Reset the app lock?", "Everything goes.", "Cancel", "Reset",
                           [&](bool answer) { confirmed = answer; });
    GtkWindow* window = shownDialog();
    ASSERT_TRUE(window);
    EXPECT_EQ(buttonLabels(window), (std::vector<std::string>{"Cancel", "Reset"}));
    dismiss(window, c.how);
    ASSERT_TRUE(runMainLoopUntil([&] { return confirmed.has_value(); }));
    EXPECT_EQ(*confirmed, c.confirmed);
    ASSERT_TRUE(runMainLoopUntil(closedByAll));
  }
}

TEST(DialogPlaceTest, OneDialogAtATimeUntilItIsGone) {
  GtkWidget* first = gtk_window_new();
  platform::takeDialogPlace(GTK_WINDOW(first));
  GtkWidget* refused = gtk_window_new();
  try {
    platform::takeDialogPlace(GTK_WINDOW(refused));
    ADD_FAILURE() << "a second dialog took the place";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Another dialog is already open");
  }
  gtk_window_destroy(GTK_WINDOW(first));
  GtkWidget* second = gtk_window_new();
  EXPECT_NO_THROW(platform::takeDialogPlace(GTK_WINDOW(second)));
  gtk_window_destroy(GTK_WINDOW(second));
}

}  // namespace
