// The settings pane of the running application: opening and closing, its fit in
// wide and narrow windows, keyboard use, right-to-left languages, the privacy
// statement and the contact link.
#include <glib/gi18n-lib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AppSession.h"
#include "DemoService.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "OpenDialogs.h"
#include "TestHome.h"
#include "chrome/ContactLink.h"
#include "lock/CredentialsDialog.h"
#include "lock/LockTypeCombo.h"
#include "platform/Launcher.h"
#include "platform/Window.h"
#include "settings/Configuration.h"

namespace {

using Velunar::MainPage;

bool waitUntil(const std::function<bool()>& condition) { return AppSession::waitUntil(condition); }

// Waits until the pane has finished sliding in or out.
bool paneSettles(MainPage& page, bool open) {
  // IsPaneOpen changes with the click, while this follows what is on screen. Checks of position or
  // focus wait for it first, or they would measure a pane still on its way.
  return waitUntil([&] { return AppSession::settingsPaneShown(page) == open; });
}

// The header menu's Settings entry.
void openOrCloseSettings() {
  g_action_group_activate_action(G_ACTION_GROUP(g_application_get_default()), "preferences", nullptr);
}

// A click on a button, or the keyboard's choice of a radio button.
void press(Gtk::Widget& control) {
  if (GTK_IS_CHECK_BUTTON(control.gobj()))
    gtk_widget_activate(control.gobj());
  else
    g_signal_emit_by_name(control.gobj(), "clicked");
}

GtkWidget* focusWidget() { return gtk_root_get_focus(GTK_ROOT(platform::Window::get().native())); }

// Searches depth first for the exact text and returns the first match, or nullptr. Labels that are
// not on screen are found too.
GtkWidget* labelWithText(GtkWidget* widget, const std::string& text) {
  if (GTK_IS_LABEL(widget) && text == gtk_label_get_text(GTK_LABEL(widget))) return widget;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    if (GtkWidget* found = labelWithText(child, text)) return found;
  return nullptr;
}

// Which way the icon GTK draws for a button points, "left" or "right".
std::string arrowDirection(Gtk::Button& button) {
  GtkWidget* image = gtk_button_get_child(button.gobj());
  const char* name = gtk_button_get_icon_name(button.gobj());
  if (!name || !image) return "no icon";
  GtkIconPaintable* icon =
      gtk_icon_theme_lookup_icon(gtk_icon_theme_get_for_display(gdk_display_get_default()), name, nullptr, 16, 1,
                                 gtk_widget_get_direction(image), GtkIconLookupFlags(0));
  GFile* file = gtk_icon_paintable_get_file(icon);
  char* path = file ? g_file_get_basename(file) : g_strdup("");
  const std::string drawn = path;
  g_free(path);
  if (file) g_object_unref(file);
  g_object_unref(icon);
  // The mirrored variants (-rtl) point the other way.
  for (const auto& [prefix, direction] :
       {std::pair{"go-previous-symbolic-rtl", "right"}, std::pair{"go-next-symbolic-rtl", "left"},
        std::pair{"go-previous-symbolic", "left"}, std::pair{"go-next-symbolic", "right"}})
    if (drawn.rfind(prefix, 0) == 0) return direction;
  return "unknown icon " + drawn;
}

}  // namespace

TEST(SettingsPane, HamburgerTogglesAndClosePanelCloses) {
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  MainPage& page = *app.mainPage();
  ASSERT_FALSE(adw_flap_get_reveal_flap(page.SettingsFlap));

  press(*page.ClosePanel);
  EXPECT_FALSE(adw_flap_get_reveal_flap(page.SettingsFlap)) << "closing a closed pane keeps it closed";
  openOrCloseSettings();
  openOrCloseSettings();
  EXPECT_FALSE(adw_flap_get_reveal_flap(page.SettingsFlap)) << "two taps from closed";
  openOrCloseSettings();
  EXPECT_TRUE(adw_flap_get_reveal_flap(page.SettingsFlap));
  openOrCloseSettings();
  openOrCloseSettings();
  EXPECT_TRUE(adw_flap_get_reveal_flap(page.SettingsFlap)) << "two taps from open";
  press(*page.ClosePanel);
  EXPECT_FALSE(adw_flap_get_reveal_flap(page.SettingsFlap));
  EXPECT_TRUE(paneSettles(page, false));
}

// The switches show the stored choice, store what a click turns them to, and a
// main page built later (as at a later start) shows that.
TEST(SettingsPane, SwitchesShowAndStoreTheirSetting) {
  const struct {
    const char* key;
    Gtk::Switch* MainPage::*toggle;
    bool byDefault;
  } cases[] = {
      {"LockWithSession", &MainPage::LockWithSessionSwitch, true},
      {"KeepRunningInBackground", &MainPage::KeepRunningSwitch, false},
  };
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  MainPage& page = *app.mainPage();
  openOrCloseSettings();
  ASSERT_TRUE(paneSettles(page, true));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ((page.*c.toggle)->get_active(), c.byDefault);
    EXPECT_EQ(AppSession::stored(c.key), "<absent>") << "showing the default stores nothing";
    Mouse::click(GTK_WIDGET((page.*c.toggle)->gobj()));
    ASSERT_TRUE(waitUntil([&] { return (page.*c.toggle)->get_active() != c.byDefault; }));
    EXPECT_EQ(AppSession::stored(c.key), c.byDefault ? "False" : "True");
  }

  app.navigator().showNewMainPage();
  MainPage* later = app.waitForNewMainPage(&page);
  ASSERT_TRUE(later);
  for (const auto& c : cases) EXPECT_EQ((later->*c.toggle)->get_active(), !c.byDefault) << c.key;
}

// A click anywhere on a switch's row, its title too, turns the switch and stores it.
TEST(SettingsPane, ClickOnASwitchRowsTitleTurnsTheSwitch) {
  const struct {
    const char* key;
    const char* title;
    Gtk::Switch* MainPage::*toggle;
  } cases[] = {
      {"LockWithSession", "Lock when the computer locks", &MainPage::LockWithSessionSwitch},
      {"MediaFullscreenType", "Videos in full screen take the whole window", &MainPage::MediaFullScreenSwitch},
      {"KeepRunningInBackground", "Keep running in the background", &MainPage::KeepRunningSwitch},
  };
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  MainPage& page = *app.mainPage();
  openOrCloseSettings();
  ASSERT_TRUE(paneSettles(page, true));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Gtk::Switch& toggle = *(page.*c.toggle);
    const bool before = toggle.get_active();
    GtkWidget* title = labelWithText(AppSession::settingsPane(page), _(c.title));
    ASSERT_TRUE(title);
    Mouse::click(title);
    ASSERT_TRUE(waitUntil([&] { return toggle.get_active() != before; }));
    EXPECT_EQ(AppSession::stored(c.key), before ? "False" : "True");
  }
}

TEST(SettingsPane, ShowsTheVersionAsMajorMinorBuild) {
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  const std::string version = app.mainPage()->AppVersion->get_text().raw();
  EXPECT_TRUE(std::regex_match(version, std::regex("V[0-9]+\\.[0-9]+\\.[0-9]+"))) << version;
}

class PaneInWindow : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PaneInWindow, OverlaysTheContentWithoutSqueezingIt) {
  const auto [width, height] = GetParam();
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage(width, height));
  MainPage& page = *app.mainPage();
  ASSERT_TRUE(waitUntil([&] { return page.root().get_width() == width; })) << page.root().get_width();
  const int webWidth = gtk_widget_get_width(page.TandemoWebView.widget());

  openOrCloseSettings();
  ASSERT_TRUE(paneSettles(page, true));
  graphene_rect_t bounds;
  ASSERT_TRUE(gtk_widget_compute_bounds(AppSession::settingsPane(page), page.root().gobj(), &bounds));
  EXPECT_EQ(bounds.origin.x, 0) << "the pane starts at the window's start edge";
  EXPECT_EQ(gtk_widget_get_width(page.TandemoWebView.widget()), webWidth) << "the content keeps its width";
  if (width <= 480)
    EXPECT_EQ(bounds.size.width, width) << "a narrow window gives the pane all of its width";
  else
    EXPECT_LE(bounds.size.width, 420) << "a wide window keeps most of the content in view";
  EXPECT_GE(bounds.size.width, 300);
  EXPECT_EQ(bounds.size.height, page.root().get_height()) << "the pane spans the page below the header";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, PaneInWindow, testing::Values(std::pair{1280, 800}, std::pair{360, 720}),
                         [](const auto& info) { return std::to_string(info.param.first) + "px"; });

TEST(SettingsPane, KeyboardReachesEveryControlAndEscapeCloses) {
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage(360, 720));
  MainPage& page = *app.mainPage();
  GtkWidget* menu = platform::Window::get().header().menuButton->gobj();
  gtk_widget_grab_focus(menu);
  openOrCloseSettings();
  ASSERT_TRUE(paneSettles(page, true));
  EXPECT_TRUE(waitUntil([&] { return page.ClosePanel->has_focus(); })) << "opening moves the focus into the pane";

  // Tab through the pane, as GTK does for the Tab key.
  std::set<GtkWidget*> visited;
  for (int step = 0; step < 40; ++step) {
    for (GtkWidget* at = focusWidget(); at; at = gtk_widget_get_parent(at)) visited.insert(at);
    gtk_widget_child_focus(GTK_WIDGET(platform::Window::get().native()), GTK_DIR_TAB_FORWARD);
  }
  const struct {
    const char* name;
    Gtk::Widget* element;
  } controls[] = {
      {"ClosePanel", page.ClosePanel},
      {"PrivacyButton", page.PrivacyButton},
      {"LockTypeCombo", page.LockTypeCombo},
      {"ForgotPassword", page.ForgotPassword},
      {"MediaFullScreenSwitch", page.MediaFullScreenSwitch},
      {"LockWithSessionSwitch", page.LockWithSessionSwitch},
      {"KeepRunningSwitch", page.KeepRunningSwitch},
      {"ContactUsEmail", page.ContactUsEmail},
  };
  for (const auto& control : controls) EXPECT_TRUE(visited.count(control.element->gobj())) << control.name;
  EXPECT_TRUE(visited.count(page.DarkRadio->Gtk::Widget::gobj()) || visited.count(page.LightRadio->Gtk::Widget::gobj()))
      << "theme radios";

  gtk_widget_grab_focus(page.PrivacyButton->Gtk::Widget::gobj());
  Keyboard(platform::Window::get().native()).press("Escape");
  EXPECT_FALSE(adw_flap_get_reveal_flap(page.SettingsFlap)) << "Escape closes the pane";
  EXPECT_TRUE(focusWidget() && gtk_widget_is_ancestor(focusWidget(), menu)) << "the focus goes back where it was";
}

namespace {
const char* const privacyStatement =
    "Velunar keeps its settings, including those of the app lock, only on this device. The lock password itself is "
    "never stored: only a salted PBKDF2 hash of it is kept. The Tandemo web client is loaded from the Tandemo service, "
    "and what you do there is covered by Tandemo's own privacy policy. Velunar collects no analytics and sends nothing "
    "about you anywhere else.";

struct Language {
  const char* name;
  const char* language;  // LANGUAGE
  const char* locale;    // LC_ALL
  // What the test expects of the language, not something it sets.
  bool rightToLeft;
};

// GoogleTest finds this by the type's namespace, so it has to stay next to Language. Failures then
// show the name instead of raw bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class PaneInLanguage : public testing::TestWithParam<Language> {};
}  // namespace

TEST_P(PaneInLanguage, CloseArrowPaneAndPrivacyStatementRunRightToLeftOnlyWhenTheLanguageDoes) {
  const Language& c = GetParam();
  setenv("LANGUAGE", c.language, 1);
  setenv("LC_ALL", c.locale, 1);
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage(1280, 800));
  MainPage& page = *app.mainPage();

  openOrCloseSettings();
  ASSERT_TRUE(paneSettles(page, true));
  graphene_rect_t bounds;
  ASSERT_TRUE(gtk_widget_compute_bounds(AppSession::settingsPane(page), page.root().gobj(), &bounds));
  const bool paneOnRight = bounds.origin.x > 0;
  EXPECT_EQ(paneOnRight, c.rightToLeft);
  EXPECT_EQ(arrowDirection(*page.ClosePanel), paneOnRight ? "right" : "left")
      << "the close arrow points out of the window";
  // The layout's own texts come from the catalogs the code's texts come from.
  const std::string heading = _("Settings");
  EXPECT_TRUE(labelWithText(page.root().gobj(), heading)) << heading;
  if (std::string(c.language) == "he") {
    EXPECT_EQ(heading, "\u05d4\u05d2\u05d3\u05e8\u05d5\u05ea");
  }

  press(*page.PrivacyButton);
  GtkWindow* dialog = OpenDialogs::waitForShown();
  ASSERT_TRUE(dialog);
  const auto expected = c.rightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR;
  EXPECT_EQ(gtk_widget_get_direction(GTK_WIDGET(dialog)), expected);
  GtkWidget* statement = labelWithText(GTK_WIDGET(dialog), _(privacyStatement));
  ASSERT_TRUE(statement);
  EXPECT_EQ(gtk_widget_get_direction(statement), expected);
  EXPECT_TRUE(OpenDialogs::click(dialog, _("Close")));
  EXPECT_TRUE(OpenDialogs::waitUntilClosed(dialog));
}

INSTANTIATE_TEST_SUITE_P(Languages, PaneInLanguage,
                         testing::Values(Language{"HebrewLanguage", "he", "C.UTF-8", true},
                                         Language{"HebrewLocale", "", "he_IL.UTF-8", true},
                                         Language{"DutchLanguage", "nl_NL", "C.UTF-8", false},
                                         Language{"DutchLocale", "", "nl_NL.UTF-8", false},
                                         // Chechen: "he" is in its name, its script runs left to right.
                                         Language{"Chechen", "ce", "C.UTF-8", false}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.name; });

TEST(SettingsPane, PrivacyStatementFitsTheNarrowPageAndCloses) {
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage(360, 720));
  MainPage& page = *app.mainPage();
  press(*page.PrivacyButton);
  GtkWindow* dialog = OpenDialogs::waitForShown();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(waitUntil([&] { return gtk_widget_get_width(GTK_WIDGET(dialog)) > 0; }));
  EXPECT_LE(gtk_widget_get_width(GTK_WIDGET(dialog)), page.root().get_width());
  const std::string shown = OpenDialogs::text(dialog);
  EXPECT_NE(shown.find(_("Privacy statement")), std::string::npos) << shown;
  EXPECT_NE(shown.find(_(privacyStatement)), std::string::npos) << shown;
  EXPECT_TRUE(OpenDialogs::click(dialog, _("Close")));
  EXPECT_TRUE(OpenDialogs::waitUntilClosed(dialog));
}

TEST(SettingsPane, PrivacyStatementThatCannotShowBecomesAMessage) {
  TestHome home;
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  platform::Subscriptions holders;
  Velunar::CredentialsDialog::show(holders, [] {});
  GtkWindow* other = OpenDialogs::waitForShown(1);
  ASSERT_TRUE(other);

  press(*app.mainPage()->PrivacyButton);
  GtkWindow* message = OpenDialogs::waitForShown(2);
  ASSERT_TRUE(message);
  EXPECT_NE(OpenDialogs::text(message).find("Another dialog is already open"), std::string::npos)
      << OpenDialogs::text(message);
  gtk_window_destroy(other);
}

TEST(SettingsPane, ContactLinkOpensTheMailProgramWithTheConfiguredAddress) {
  TestHome home;
  Velunar::Configuration::current().contactEmail = "help+velunar@example.org";
  std::vector<std::string> opened;
  platform::setUriLauncherForTesting([&](const std::string& uri) { opened.push_back(uri); });
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  MainPage& page = *app.mainPage();
  const std::string expected = Velunar::ContactLink::mailto("help+velunar@example.org");
  EXPECT_EQ(page.ContactUsEmail->get_uri().raw(), expected);

  press(*page.ContactUsEmail);
  EXPECT_EQ(opened, std::vector<std::string>{expected});
  platform::setUriLauncherForTesting(nullptr);
}
