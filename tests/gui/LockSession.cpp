/*
 * Starts the application inside the test process and drives it through its window. The constructor
 * sets up the toolkit and the configuration before it launches the application, and does not wait
 * for a page. The wait methods run the main loop until the wanted page is the frame's content,
 * while the typing methods throw unless the login page is already there.
 */
#include "LockSession.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include <stdexcept>

#include "AppSession.h"
#include "settings/Configuration.h"
#include "platform/MainLoop.h"
#include "platform/Toolkit.h"
#include "platform/SettingsFile.h"
#include "platform/Window.h"

LockSession::LockSession(const std::string& serviceHost, int width, int height) {
  platform::initToolkit();
  gtk_window_set_default_size(platform::Window::Current().native(), width, height);
  // Registers gtkmm's wrapper types, which has to happen before gtkmm wraps a widget when no
  // Gtk::Application has done it.
  Gtk::init_gtkmm_internals();
  Velunar::Configuration::current().serviceHost = serviceHost;
  Velunar::Configuration::current().deviceFamily = Velunar::DeviceFamilyOverride::Desktop;
  app_ = std::make_unique<Velunar::App>();
  app_->OnLaunched(platform::LaunchActivatedEventArgs{});
}

LockSession::~LockSession() = default;

platform::Frame& LockSession::frame() const {
  platform::Frame* frame = platform::Window::Current().Content();
  if (!frame) throw std::logic_error("The application has no frame yet");
  return *frame;
}

GtkWindow* LockSession::window() const { return platform::Window::Current().native(); }

// Null after 30 seconds without the login page, so callers have to check the result.
Velunar::ConnectPage* LockSession::waitForLoginPage() const {
  Velunar::ConnectPage* login = nullptr;
  platform::iterateUntil([&] { return (login = page<Velunar::ConnectPage>()) != nullptr; }, std::chrono::seconds(30));
  return login;
}

Velunar::MainPage* LockSession::waitForMainPage() const {
  Velunar::MainPage* main = nullptr;
  const bool loaded = platform::iterateUntil(
      [&] {
        main = page<Velunar::MainPage>();
        // The order matters: the page is checked for null before its members are read, and the
        // script runs only once loading is over and there is a source.
        return main && !main->WebLoadingRing.IsActive() && !main->TandemoWebView.Source().empty() &&
               AppSession::evaluate(main->TandemoWebView, "typeof demoState === 'function'") == "true";
      },
      std::chrono::seconds(30));
  // The page has left its markers in every kind of storage.
  if (loaded) AppSession::evaluate(main->TandemoWebView, "demoState()");
  // After a timeout `main` may still point to a page that has not finished loading, so the flag
  // decides.
  return loaded ? main : nullptr;
}

void LockSession::typeUserName(const std::string& text) const {
  auto* login = page<Velunar::ConnectPage>();
  if (!login) throw std::logic_error("The login page is not shown");
  focus(login->UserNameField.widget());
  keyboard().type(text);
}

void LockSession::typePassword(const std::string& text) const {
  auto* login = page<Velunar::ConnectPage>();
  if (!login) throw std::logic_error("The login page is not shown");
  focus(login->PasswordField.widget());
  keyboard().type(text);
}

void LockSession::pressLockAction(Velunar::MainPage* main) const {
  // Emits the button's signal directly, without pointer events, and stops at the first match.
  // Without a match the test is marked as failed but goes on.
  for (const platform::Element& item : main->QuickActionsContainer.Items())
    if (item.tag() == "Lock") return g_signal_emit_by_name(item.widget(), "clicked");
  ADD_FAILURE() << "no Lock quick action";
}

std::string LockSession::stored(const std::string& key) {
  return platform::SettingsFile().read("Tandemo", key).value_or("<absent>");
}

// Keys go to whichever widget has the focus, so the main loop runs briefly to let the change take
// effect before typing starts.
void LockSession::focus(GtkWidget* widget) {
  gtk_widget_grab_focus(widget);
  platform::iterateFor(std::chrono::milliseconds(50));
}
