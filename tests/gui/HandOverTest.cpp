// Addresses handed to other programs (the contact link, links that open a new
// window, the page's context menu), on a desktop whose handler is missing or
// fails: the user is told, with the address to copy.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../TempFolder.h"
#include "AppSession.h"
#include "Keyboard.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "platform/Launcher.h"
#include "platform/Window.h"
#include "settings/Configuration.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"
#include "lock/LockPage.h"
#include "ui/MainPage.h"
#include "web_test_servers.h"

namespace {

namespace fs = std::filesystem;

constexpr char contactAddress[] = "help+velunar@example.org";

// GIO finds the default programs only in the test's own home: the machine's
// programs are out of sight. `exec` is the command of the one program there
// for web and mail links; nothing for no program at all.
ProcessSetup desktopWithHandler(const char* exec) {
  return ProcessSetup{
      [exec](const std::string& home) {
        if (!exec) return;
        fs::create_directories(home + "/.local/share/applications");
        writeBytes(home + "/.local/share/applications/failing-handler.desktop",
                   std::string("[Desktop Entry]\nType=Application\nName=Failing handler\nExec=") + exec +
                       " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;\n");
        writeBytes(home + "/.config/mimeapps.list",
                   "[Default Applications]\nx-scheme-handler/http=failing-handler.desktop\n"
                   "x-scheme-handler/https=failing-handler.desktop\nx-scheme-handler/mailto=failing-handler.desktop\n");
      },
      {{"XDG_DATA_DIRS", "/nonexistent/velunar-data"},
       {"XDG_CONFIG_DIRS", "/nonexistent/velunar-config"},
       {"GSETTINGS_SCHEMA_DIR", "/usr/share/glib-2.0/schemas"}},
      {}};
}

GtkWidget* labelWithText(GtkWidget* widget, const std::string& text) {
  if (GTK_IS_LABEL(widget) && text == gtk_label_get_text(GTK_LABEL(widget))) return widget;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    if (GtkWidget* found = labelWithText(child, text)) return found;
  return nullptr;
}

// The one message on screen says what failed and shows `address`, selectable;
// Return closes it.
void expectAddressMessage(const std::string& heading, const std::string& address) {
  GtkWindow* message = OpenDialogs::waitForShown();
  ASSERT_TRUE(message) << "no message";
  EXPECT_EQ(OpenDialogs::shown().size(), 1u);
  const std::string text = OpenDialogs::text(message);
  EXPECT_NE(text.find(heading), std::string::npos) << text;
  GtkWidget* label = labelWithText(GTK_WIDGET(message), address);
  ASSERT_TRUE(label) << "no label with " << address << " in\n" << text;
  EXPECT_TRUE(gtk_label_get_selectable(GTK_LABEL(label)));
  Keyboard(message).press("Return");
  EXPECT_TRUE(OpenDialogs::waitUntilClosed(message));
}

// The page's context menu as the engine is about to show it, after the application's changes.
struct OfferedMenu {
  std::vector<WebKitContextMenuAction> actions;
  std::vector<std::string> labels;
  int shown = 0;

  explicit OfferedMenu(Velunar::WebView view) {
    g_signal_connect_after(view.widget(), "context-menu", G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu* menu,
                                                                         WebKitHitTestResult*, OfferedMenu* self) {
                             self->actions.clear();
                             self->labels.clear();
                             for (GList* item = webkit_context_menu_get_items(menu); item; item = item->next) {
                               auto* entry = WEBKIT_CONTEXT_MENU_ITEM(item->data);
                               self->actions.push_back(webkit_context_menu_item_get_stock_action(entry));
                               GAction* action = webkit_context_menu_item_get_gaction(entry);
                               self->labels.push_back(action ? g_action_get_name(action) : "");
                             }
                             ++self->shown;
                             return FALSE;
                           }),
                     this);
  }
};

enum class Trigger { ContactLink, NewWindowLink, ContextMenuOpenLink };

struct FailureCase {
  const char* name;
  const char* exec;  // the handler's command; nothing: no handler at all
  Trigger trigger;
  const char* heading;
  const char* language = "";
};

class HandOverFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(HandOverFailure, ShowsTheAddressToCopy) {
  const FailureCase& c = GetParam();
  ProcessSetup setup = desktopWithHandler(c.exec);
  setup.environment.emplace_back("LANGUAGE", c.language);
  if (!inPreparedProcess(setup)) return;
  Velunar::Configuration::current().contactEmail = contactAddress;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  const std::string link =
      "http://" + Velunar::Configuration::current().serviceHost + "/download/notes.txt";

  switch (c.trigger) {
    case Trigger::ContactLink: {
      AppSession::chooseFromMainMenu("Settings");
      ASSERT_TRUE(runMainLoopUntil([&] {
        return AppSession::settingsPaneShown(page);
      }));
      app.pointAndClick(*page.ContactUsEmail);
      expectAddressMessage(c.heading, contactAddress);
      break;
    }
    case Trigger::NewWindowLink:
      app.pointAndClickInPage("newWindowLink");
      expectAddressMessage(c.heading, link);
      break;
    case Trigger::ContextMenuOpenLink: {
      OfferedMenu menu(page.TandemoWebView);
      app.pointAndClickInPage("newWindowLink", 3);
      ASSERT_TRUE(runMainLoopUntil([&] { return menu.shown == 1; }));
      ASSERT_FALSE(menu.labels.empty());
      EXPECT_EQ(menu.labels.front(), "open-link") << "the link's own item comes first";
      runMainLoopUntil([] { return false; }, std::chrono::milliseconds(300));
      GtkWidget* item = nullptr;
      ASSERT_TRUE(runMainLoopUntil([&] {
        item = labelWithText(page.TandemoWebView.widget(), "Open Link");
        return item && gtk_widget_get_mapped(item);
      }));
      app.pointAndClick(*Glib::wrap(item));
      expectAddressMessage(c.heading, link);
      break;
    }
  }
  EXPECT_EQ(page.TandemoWebView.uri().find("/download/"), std::string::npos) << "the page stays";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, HandOverFailure,
    testing::Values(
        FailureCase{"NoMailProgram", nullptr, Trigger::ContactLink, "No mail program opened"},
        FailureCase{"NoMailProgramInHebrew", nullptr, Trigger::ContactLink,
                    "\u05d0\u05e3 \u05ea\u05d5\u05db\u05e0\u05ea \u05d3\u05d5\u05d0\u05e8 "
                    "\u05dc\u05d0 \u05e0\u05e4\u05ea\u05d7\u05d4",
                    "he"},
        FailureCase{"MailProgramEndsAtOnce", "false", Trigger::ContactLink, "No mail program opened"},
        FailureCase{"NoBrowser", nullptr, Trigger::NewWindowLink, "The link did not open"},
        FailureCase{"BrowserCannotStart", "/nonexistent/velunar-browser", Trigger::NewWindowLink,
                    "The link did not open"},
        FailureCase{"BrowserEndsAtOnce", "false", Trigger::NewWindowLink, "The link did not open"},
        FailureCase{"OpenLinkFromTheContextMenu", nullptr, Trigger::ContextMenuOpenLink, "The link did not open"}),
    [](const auto& info) { return std::string(info.param.name); });

// Wherever the user opens the context menu, nothing in it is a dead end: the
// engine's items for other windows, history and the inspector are gone.
TEST(PageContextMenu, OffersNoItemThatDoesNothing) {
  if (!inPreparedProcess(desktopWithHandler(nullptr))) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  OfferedMenu menu(app.page().TandemoWebView);
  const std::set<WebKitContextMenuAction> deadEnds = {
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,          WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_GO_BACK,            WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
      WEBKIT_CONTEXT_MENU_ACTION_STOP,               WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT};
  const Keyboard keyboard(platform::Window::get().native());
  int shown = 0;
  for (const char* id : {"newWindowLink", "download", "contactName", "messageInput", "video"}) {
    SCOPED_TRACE(id);
    app.pointAndClickInPage(id, 3);
    ASSERT_TRUE(runMainLoopUntil([&] { return menu.shown == shown + 1; }));
    shown = menu.shown;
    for (WebKitContextMenuAction action : menu.actions) EXPECT_FALSE(deadEnds.count(action)) << "action " << action;
    const bool isLink = std::string(id) == "newWindowLink" || std::string(id) == "download";
    EXPECT_EQ(!menu.labels.empty() && menu.labels.front() == "open-link", isLink);
    keyboard.press("Escape");
  }
}

// A page that opens windows from its own script, as a pop-up flood does, opens
// nothing: no program is started and no message shown.
TEST(NewWindowsWithoutGesture, OpenNothing) {
  if (!inPreparedProcess(desktopWithHandler(nullptr))) return;
  auto routes = std::make_unique<httplib::Server>();
  routes->Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(
        "<!doctype html><script>let opened = 0;"
        "for (let i = 0; i < 60; ++i) if (window.open('http://127.0.0.2:9/' + i)) ++opened;"
        "document.title = 'opened ' + opened;</script>",
        "text/html");
  });
  webtest::HttpServer service(std::move(routes));
  AppSession session("127.0.0.1:" + std::to_string(service.port()), LaunchOptions{.ownHome = false});
  Velunar::MainPage* page = nullptr;
  ASSERT_TRUE(AppSession::waitUntil([&] {
    page = session.mainPage();
    return page && page->TandemoWebView.title().starts_with("opened");
  }));
  EXPECT_EQ(page->TandemoWebView.title(), "opened 0");
  // Each window.open was answered before the script went on: a hand-over's
  // message would be open by now.
  EXPECT_TRUE(OpenDialogs::shown().empty()) << OpenDialogs::text(OpenDialogs::shown().front());
}

// Failing hand-overs while a message is open add no second one, and the Lock
// shortcut still locks (closing the message with the page it came from).
TEST(HandOverMessage, ShowsOneAtATimeAndLockStillWorks) {
  if (!inPreparedProcess(desktopWithHandler(nullptr))) return;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions{.ownHome = false});
  ASSERT_TRUE(session.waitForLoadedMainPage());
  Velunar::Settings::current().set(Velunar::Settings::SAVED_USERNAME, "Alice");
  Velunar::Settings::current().set(Velunar::Settings::SAVED_PASSWORD,
                                      Velunar::PasswordRecord::create("s3cret pass", 1000));

  platform::handOver("http://127.0.0.2:9/first");
  platform::handOver("http://127.0.0.2:9/second");
  GtkWindow* message = OpenDialogs::waitForShown();
  ASSERT_TRUE(message);
  EXPECT_EQ(OpenDialogs::shown().size(), 1u);
  EXPECT_NE(OpenDialogs::text(message).find("The link did not open"), std::string::npos);

  Keyboard(message).press("ctrl+l");
  EXPECT_TRUE(session.waitUntil([&] { return session.page<Velunar::LockPage>() != nullptr; }))
      << "ctrl+l did not lock";
  EXPECT_TRUE(OpenDialogs::waitUntilClosed(message));
}

}  // namespace
