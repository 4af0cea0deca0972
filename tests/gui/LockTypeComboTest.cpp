// The lock type selector: its entries, what it shows, and what picking stores.
#include "lock/LockTypeCombo.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <optional>

#include "Keyboard.h"
#include "TestHome.h"
#include "support/MainLoop.h"
#include "support/Toolkit.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

class LockTypeComboTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::initToolkit();
    window = GTK_WINDOW(gtk_window_new());
    gtk_window_set_child(window, GTK_WIDGET(box.gobj()));
    gtk_window_present(window);
    platform::iterateUntil([this] { return box.get_mapped(); }, std::chrono::seconds(10));
  }
  void TearDown() override { gtk_window_destroy(window); }

  // What the page does each time it enters the window.
  void load() { combo.showStoredType(); }
  // The entry's column as the box holds it.
  template <typename T>
  T entry(int index, Velunar::LockTypeCombo::Column column) const {
    T value;
    box.get_model()->children()[index].get_value(column, value);
    return value;
  }
  std::optional<std::string> storedType() const { return Settings().find("LockType"); }

  TestHome home;
  GtkWindow* window = nullptr;
  Gtk::ComboBox box;
  Velunar::LockTypeCombo combo{box};
};

TEST_F(LockTypeComboTest, HasThreeEntriesOnceTheLastNotPickable) {
  load();
  load();
  ASSERT_EQ(box.get_model()->children().size(), 3u);
  const struct {
    const char* content;
    const char* type;
    bool enabled;
  } expected[] = {
      {"Manual lock", "MANUALL", true}, {"Lock at start-up", "STARTUP", true}, {"Timed lock", "TIMER", false}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(entry<Glib::ustring>(i, Velunar::LockTypeCombo::TextColumn), expected[i].content);
    EXPECT_EQ(entry<Glib::ustring>(i, Velunar::LockTypeCombo::IdColumn), expected[i].type);
    EXPECT_EQ(entry<bool>(i, Velunar::LockTypeCombo::EnabledColumn), expected[i].enabled);
  }
}

TEST_F(LockTypeComboTest, ShowsTheStoredTypeWithoutWritingIt) {
  const struct {
    std::optional<std::string> stored;
    int selected;
  } cases[] = {{std::nullopt, 0}, {"MANUALL", 0}, {"STARTUP", 1}, {"TIMER", 2}, {"manuall", -1}, {"", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<absent>"));
    std::filesystem::remove(Settings().path());
    if (c.stored) Settings::current().set(Settings::LOCK_TYPE, *c.stored);
    box.set_active(-1);
    load();
    EXPECT_EQ(box.get_active_row_number(), c.selected);
    EXPECT_EQ(storedType(), c.stored);
  }
}

// Keys as a user presses them on the focused selector: each pick is stored at
// once, and the timer lock is passed over.
TEST_F(LockTypeComboTest, PickingStoresAtOnceAndNeverPicksTheTimer) {
  load();
  box.grab_focus();
  Keyboard keyboard(window);
  const struct {
    const char* key;
    const char* stored;
  } steps[] = {{"Down", "STARTUP"}, {"Down", "STARTUP"}, {"End", "STARTUP"}, {"Up", "MANUALL"}, {"Down", "STARTUP"}};
  for (const auto& step : steps) {
    keyboard.press(step.key);
    EXPECT_EQ(storedType(), std::optional<std::string>(step.stored)) << step.key;
    EXPECT_NE(box.get_active_row_number(), 2);
  }
}

}  // namespace
