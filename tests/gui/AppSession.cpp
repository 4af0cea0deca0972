#include "AppSession.h"

#include <glib/gi18n-lib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include <iostream>
#include <stdexcept>

#include "Mouse.h"
#include "platform/Layout.h"
#include "support/MainLoop.h"
#include "settings/Settings.h"
#include "support/Toolkit.h"
#include "platform/Window.h"
#include "settings/BuildConfig.h"

AppSession::AppSession(const std::string& serviceHost, const LaunchOptions& options) {
  if (options.ownHome) home_ = std::make_unique<TestHome>();
  platform::initToolkit();
  Gtk::init_gtkmm_internals();
  // A test may register an application of its own before the window joins one.
  if (options.beforeLaunch) options.beforeLaunch();
  registerApplication();
  if (options.windowSize)
    gtk_window_set_default_size(platform::Window::get().native(), options.windowSize->first,
                                options.windowSize->second);
  Velunar::Configuration::current().serviceHost = serviceHost;
  if (options.family) Velunar::Configuration::current().deviceFamily = *options.family;
  app_ = std::make_unique<Velunar::App>();
  app_->activate();
  if (options.untilMainPage && !waitForNewMainPage()) throw std::runtime_error("the main page did not appear");
}

// Members go in reverse order of declaration: the App first, then the home it ran in.
AppSession::~AppSession() = default;

// The window's actions and their keys live on an application, as in the program; this
// process runs no application's main loop, so it registers one of its own, once.
void AppSession::registerApplication() {
  if (g_application_get_default()) return;
  GApplication* application = G_APPLICATION(gtk_application_new(Velunar::BuildConfig::applicationId, G_APPLICATION_NON_UNIQUE));
  GError* error = nullptr;
  if (!g_application_register(application, nullptr, &error)) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("The application could not be registered: " + message);
  }
}

void AppSession::chooseFromMainMenu(const std::string& entryKey) {
  GtkWidget* menu = platform::Window::get().header().menuButton->gobj();
  Mouse::click(menu);
  GtkPopover* popover = gtk_menu_button_get_popover(GTK_MENU_BUTTON(menu));
  if (!popover || !waitUntil([&] { return gtk_widget_get_mapped(GTK_WIDGET(popover)); }))
    throw std::runtime_error("The main menu did not open");
  const std::string text = _(entryKey.c_str());
  std::function<GtkWidget*(GtkWidget*)> find = [&](GtkWidget* widget) -> GtkWidget* {
    if (GTK_IS_LABEL(widget) && text == gtk_label_get_text(GTK_LABEL(widget))) return widget;
    for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
      if (GtkWidget* found = find(child)) return found;
    return nullptr;
  };
  GtkWidget* entry = find(GTK_WIDGET(popover));
  if (!entry) throw std::runtime_error("The main menu has no entry " + text);
  Mouse::click(entry);
}

// Throws for a session launched with ownHome off, as LaunchOptions::inTestHome() does; such a test
// asks its own TestHome.
const TestHome& AppSession::home() const {
  if (!home_) throw std::logic_error("The session lives in the test's home");
  return *home_;
}

std::string AppSession::shownPageName() { return platform::Window::get().pages().get_visible_child_name(); }

bool AppSession::isShown(const Velunar::MainPage& page) {
  return platform::Window::get().pages().get_visible_child() == &page.root();
}

void AppSession::showLoginStandIn() {
  standIn_ = platform::Layout::builder("LockPage.ui");
  Gtk::Stack& pages = platform::Window::get().pages();
  if (Gtk::Widget* login = pages.get_child_by_name("login")) pages.remove(*login);
  pages.add(*standIn_->get_widget<Gtk::Widget>("LockPage"), "login");
  pages.set_visible_child("login");
}

GtkWindow* AppSession::window() const { return platform::Window::get().native(); }

Velunar::MainPage* AppSession::waitForLoadedMainPage() {
  Velunar::MainPage* main = nullptr;
  waitUntil([&] { return (main = mainPage()) != nullptr; });
  if (!main) return nullptr;
  std::string state;
  const bool loaded = waitUntil([&] {
    // The document the address names, not the blank one a web view starts with.
    state = evaluate(main->TandemoWebView, "document.readyState + ' ' + document.URL");
    const std::string address = main->TandemoWebView.uri();
    return !main->WebLoadingRing->get_spinning() && !address.empty() && state == "complete " + address;
  });
  if (!loaded)
    std::cerr << "The main page did not finish loading: ring " << main->WebLoadingRing->get_spinning() << ", address '"
              << main->TandemoWebView.uri() << "', document " << state << "\n";
  return loaded ? main : nullptr;
}

Velunar::MainPage* AppSession::waitForWebClient() const {
  Velunar::MainPage* main = nullptr;
  const bool loaded = waitUntil([&] {
    main = mainPage();
    return main && !main->WebLoadingRing->get_spinning() && !main->TandemoWebView.uri().empty() &&
           evaluate(main->TandemoWebView, "typeof demoState === 'function'") == "true";
  });
  // The page has left its markers in every kind of storage.
  if (loaded) evaluate(main->TandemoWebView, "demoState()");
  return loaded ? main : nullptr;
}

Velunar::MainPage* AppSession::waitForNewMainPage(const Velunar::MainPage* previous) const {
  waitUntil([&] {
    Velunar::MainPage* main = mainPage();
    return main && main != previous && isShown(*main) && main->root().get_width() > 0;
  });
  Velunar::MainPage* main = mainPage();
  return main != previous ? main : nullptr;
}

Velunar::LockPage* AppSession::waitForLoginPage() const {
  Velunar::LockPage* login = nullptr;
  waitUntil([&] { return (login = page<Velunar::LockPage>()) != nullptr; });
  return login;
}

void AppSession::typeUserName(const std::string& text) const {
  auto* login = page<Velunar::LockPage>();
  if (!login) throw std::logic_error("The login page is not shown");
  focus(GTK_WIDGET(login->UserNameField->gobj()));
  keyboard().type(text);
}

void AppSession::typePassword(const std::string& text) const {
  auto* login = page<Velunar::LockPage>();
  if (!login) throw std::logic_error("The login page is not shown");
  focus(GTK_WIDGET(login->PasswordField->gobj()));
  keyboard().type(text);
}

void AppSession::pressLockAction(Velunar::MainPage*) const {
  g_action_group_activate_action(G_ACTION_GROUP(window()), "lock", nullptr);
}

std::string AppSession::stored(const std::string& key) {
  return Velunar::Settings().find(key).value_or("<absent>");
}

void AppSession::focus(GtkWidget* widget) {
  gtk_widget_grab_focus(widget);
  // Lets the main loop handle the focus change before any keys follow.
  platform::iterateFor(std::chrono::milliseconds(50));
}

bool AppSession::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  return platform::iterateUntil(condition, deadline);
}

std::string AppSession::evaluate(Velunar::WebView view, const std::string& script) {
  bool done = false;
  std::string result;
  view.evaluateJavaScript(script, [&](bool ok, std::string text) {
    result = ok ? std::move(text) : "error: " + text;
    done = true;
  });
  waitUntil([&] { return done; });
  return result;
}

GtkWidget* AppSession::settingsPane(Velunar::MainPage& page) { return adw_flap_get_flap(page.SettingsFlap); }

bool AppSession::settingsPaneShown(Velunar::MainPage& page) {
  return adw_flap_get_reveal_progress(page.SettingsFlap) == 1.0;
}

std::string AppSession::webColorScheme(Velunar::MainPage& page) {
  return evaluate(page.TandemoWebView, "demoState().then(state => JSON.parse(state).scheme)");
}
