#include "app/App.h"

#include <glib/gi18n-lib.h>
#include <glibmm/main.h>

#include <stdexcept>

#include "app/Commands.h"
#include "app/WindowState.h"
#include "lock/LockTypeEnum.h"
#include "platform/Locale.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/HelpWindows.h"
#include "platform/Text.h"
#include "platform/Theme.h"
#include "platform/Window.h"
#include "settings/BuildConfig.h"
#include "settings/Configuration.h"
#include "settings/Settings.h"
#include "settings/StoredSwitch.h"
#include "settings/StoredTheme.h"
#include "web/WebClient.h"
#include "web/WebView.h"

namespace Velunar {

App::App() {
  // First: the web process takes longer to start than the window to open. (The engine
  // starts the toolkit itself on its first call, so it cannot go ahead of it.)
  WebClient::prepareEngine();
  WebView::startWebProcess();
  subscriptions_ += onShutdown(storeWindowState);
  watchSettingsProblems();
  applyStoredTheme();
}

void App::applyStoredTheme() {
  try {
    platform::setApplicationTheme(StoredTheme::atStart());
  } catch (const std::exception& error) {
    g_warning("The stored theme could not be applied, so the light one is: %s", error.what());
    platform::setApplicationTheme(platform::ElementTheme::Light);
  }
}

void App::activate() {
  platform::Window& window = platform::Window::get();

  platform::applyDefaultDirection(platform::Locale::current().isRightToLeft());

  // Started in the background, the window shows at the next activation (a launch, a notification's click).
  const bool hidden = !navigator_ && Configuration::current().background;
  if (!navigator_) {
    navigator_ = std::make_unique<PageNavigator>(window.pages());
    window.setTitle("Velunar");
    addActions(window);
    restoreWindowState(window);
    trustServiceCertificate();
    subscriptions_ += window.onClosing([] { return StoredSwitch::keepRunningInBackground().read(); });
  }

  if (Settings::current().get(Settings::LOCK_TYPE, "").empty())
    Settings::current().set(Settings::LOCK_TYPE, lockTypeName(LockTypeEnum::MANUALL));

  const bool firstShowing = !window.pages().get_visible_child();
  if (firstShowing) {
    navigator_->showLoginPage();
    // Nobody is there to log in: the web client loads behind the login page, so that its messages arrive.
    if (hidden && !navigator_->isMainPageShown()) navigator_->loadMainPageBehindLoginPage();
  }
  if (hidden) return;
  if (firstShowing && navigator_->isMainPageShown())
    presentOnceThePageIsRequested();
  else
    presentWindow();
}

// The engine's new process needs the toolkit's main loop on its way to the page's request,
// and a window's first frame holds that loop: a few dozen milliseconds, half a second while
// no shader is compiled yet. So a start that goes straight to the main page lets the request
// leave first. An engine that does not get that far still gets the window shown.
void App::presentOnceThePageIsRequested() {
  WebViewEvents& events = navigator_->mainPage()->TandemoWebView.events();
  pageRequested_ = events.loadStarted.subscribe([this](WebView) { presentWindow(); });
  pageFailed_ = events.loadFailed.subscribe([this](WebView, WebErrorStatus) { presentWindow(); });
  presentAnyway_ = platform::Subscription(Glib::signal_timeout().connect(
      [this] {
        platform::guarded([this] { presentWindow(); });
        return false;
      },
      longestWaitForThePage));
}

// May run inside a handler it cuts: nothing of the handler's is used after.
void App::presentWindow() {
  pageRequested_.disconnect();
  pageFailed_.disconnect();
  presentAnyway_.disconnect();
  platform::Window::get().present();
}

// The main page handles the window's actions while it shows; the application's own
// work on any page, except the preferences, which belong to the main page.
void App::addActions(platform::Window& window) {
  for (const platform::Shortcut& command : commands())
    if (command.action.rfind("win.", 0) == 0) window.addAction(command.action.substr(4));
  addAction("preferences", [] {
    const auto* app = static_cast<App*>(instance());
    if (app && app->navigator_->isMainPageShown()) app->navigator_->mainPage()->toggleSettings();
  });
  addAction("shortcuts", [] { platform::showShortcutsWindow(commands()); });
  addAction("about", [] { platform::showAboutWindow("Velunar", BuildConfig::shownVersion); });
  // The desktop's way to end the application, also while its window is hidden.
  addAction("quit", [] { quit(); });
  platform::setAccelerators(commands());
  window.setPageActive(false);
}

void App::storeWindowState() {
  const platform::Window& window = platform::Window::get();
  const auto [width, height] = window.normalSize();
  WindowState{width, height, window.isMaximized()}.store();
}

void App::trustServiceCertificate() {
  const Configuration& configuration = Configuration::current();
  if (!configuration.serviceCertificate.empty())
    WebView::allowCertificateForHost(configuration.serviceCertificate, configuration.serviceHostName());
}

void App::restoreWindowState(platform::Window& window) {
  const auto state = WindowState::stored();
  if (!state) return;
  // The size goes first, so that a maximized window still has its normal size to fall back to.
  window.setNormalSize(state->width, state->height);
  if (state->maximized) window.maximize();
}

// Problems are found in the middle of reading or writing a setting: they are told from the main
// loop, those found together in one message.
void App::watchSettingsProblems() {
  subscriptions_ += Settings::current().onProblem([] {
    static bool queued = false;
    if (queued) return;
    queued = true;
    platform::runLater(0, [] {
      queued = false;
      tellAboutSettingsProblems();
    });
  });
}

void App::tellAboutSettingsProblems() {
  using Kind = Settings::Problem::Kind;
  std::string text;
  for (const auto& problem : Settings::current().takeProblems()) {
    const char* message =
        problem.kind == Kind::Damaged
            ? _("Your settings could not be read, so Velunar uses its default settings from now on: the app lock asks "
                "for no password until you set a user name and password again. The damaged file was kept as {0}.")
        : problem.kind == Kind::Unreadable
            ? _("Velunar cannot read its settings file {0}, so it runs with its default settings. The file is left "
                "as it is, and changes you make to the settings last only until Velunar closes.")
            : _("Velunar cannot save its settings in the file {0}. Changes you make to the settings last only until "
                "Velunar closes.");
    if (!text.empty()) text += "\n\n";
    text += platform::fillIn(message, {problem.path});
  }
  if (!text.empty()) platform::showMessage(text);
}

}  // namespace Velunar
