// The lock type selector: its entries, what it shows, and what picking stores.
#include "lock/LockTypeCombo.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <optional>

#include "Keyboard.h"
#include "TestHome.h"
#include "platform/MainLoop.h"
#include "platform/Toolkit.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

class LockTypeComboTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::initToolkit();
    window = GTK_WINDOW(gtk_window_new());
    gtk_window_set_child(window, combo.widget());
    gtk_window_present(window);
    platform::iterateUntil([this] { return gtk_widget_get_mapped(combo.widget()); }, std::chrono::seconds(10));
  }
  void TearDown() override { gtk_window_destroy(window); }

  // What the frame does each time the page holding the selector enters the window.
  void load() { platform::raiseLoaded(combo.widget()); }
  std::optional<std::string> storedType() const { return Settings().find("LockType"); }

  TestHome home;
  GtkWindow* window = nullptr;
  Velunar::LockTypeCombo combo{platform::ComboBox(gtk_combo_box_new())};
};

TEST_F(LockTypeComboTest, HasThreeEntriesOnceTheLastNotPickable) {
  load();
  load();
  ASSERT_EQ(combo.ItemCount(), 3);
  const struct {
    const char* content;
    int tag;
    bool enabled;
  } expected[] = {{"Manual lock", 1, true}, {"Lock at start-up", 2, true}, {"Timed lock", 3, false}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(combo.ItemAt(i).Content, expected[i].content);
    EXPECT_EQ(combo.ItemAt(i).Tag, expected[i].tag);
    EXPECT_EQ(combo.ItemAt(i).IsEnabled, expected[i].enabled);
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
    combo.setSelectedIndex(-1);
    load();
    EXPECT_EQ(combo.SelectedIndex(), c.selected);
    EXPECT_EQ(storedType(), c.stored);
  }
}

// Keys as a user presses them on the focused selector: each pick is stored at
// once, and the timer lock is passed over.
TEST_F(LockTypeComboTest, PickingStoresAtOnceAndNeverPicksTheTimer) {
  load();
  gtk_widget_grab_focus(combo.widget());
  Keyboard keyboard(window);
  const struct {
    const char* key;
    const char* stored;
  } steps[] = {{"Down", "STARTUP"}, {"Down", "STARTUP"}, {"End", "STARTUP"}, {"Up", "MANUALL"}, {"Down", "STARTUP"}};
  for (const auto& step : steps) {
    keyboard.press(step.key);
    EXPECT_EQ(storedType(), std::optional<std::string>(step.stored)) << step.key;
    EXPECT_NE(combo.SelectedIndex(), 2);
  }
}

}  // namespace
