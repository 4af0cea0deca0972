#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Keyboard.h"
#include "TestHome.h"
#include "app/App.h"
#include "settings/Configuration.h"
#include "lock/LockPage.h"
#include "ui/MainPage.h"
#include "web/WebView.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWidget GtkWidget;

// How an AppSession launches the application.
struct LaunchOptions {
  // Unset: detected, as at a user's start.
  std::optional<Velunar::DeviceFamilyOverride> family = Velunar::DeviceFamilyOverride::Desktop;
  // The window's default size; the toolkit's when unset.
  std::optional<std::pair<int, int>> windowSize = std::nullopt;
  // A fresh home of its own; otherwise the home the environment names (a TestHome of the
  // test, or a prepared process's).
  bool ownHome = true;
  // Runs once the home and the toolkit are ready, before the App exists.
  std::function<void()> beforeLaunch = nullptr;
  // The launch waits until a main page shows, and throws when none does.
  bool untilMainPage = false;

  // In the test's home, in a window of this size.
  static LaunchOptions inTestHome(int width = 1000, int height = 720) {
    return {.windowSize = std::pair(width, height), .ownHome = false};
  }
  // The same, as a user's start finds the device family, once a main page shows.
  static LaunchOptions toMainPage(int width = 1000, int height = 720) {
    return {.family = std::nullopt, .windowSize = std::pair(width, height), .ownHome = false, .untilMainPage = true};
  }
};

// The real application in this test process, in its real window: the toolkit and one App
// launched against the given service host. Every test that runs the application in its own
// process builds it here.
class AppSession {
 public:
  explicit AppSession(const std::string& serviceHost, const LaunchOptions& options = {});
  ~AppSession();

  const TestHome& home() const;
  Velunar::App& app() { return *app_; }
  Velunar::PageNavigator& navigator() const { return app_->navigator(); }
  // The shown page of this type (MainPage or LockPage), or nullptr while the window shows another.
  template <typename P>
  P* page() const {
    if constexpr (std::is_same_v<P, Velunar::MainPage>)
      return navigator().isMainPageShown() ? navigator().mainPage() : nullptr;
    else
      return navigator().lockPage() && shownPageName() == "login" ? navigator().lockPage() : nullptr;
  }
  // The shown main page, or nullptr while the window shows another page.
  Velunar::MainPage* mainPage() const { return page<Velunar::MainPage>(); }
  // "login", "main", or "" before any page.
  static std::string shownPageName();
  // Whether the page is the window's shown page.
  static bool isShown(const Velunar::MainPage& page);
  // Locks without the login page's behaviour: a stand-in built from its layout takes its
  // place and stays until the main page is shown again, as the real one does while the
  // stored credentials are not typed.
  void showLoginStandIn();
  GtkWindow* window() const;
  Keyboard keyboard() const { return Keyboard(window()); }

  // Waits until the main page is shown and its first navigation has ended.
  Velunar::MainPage* waitForLoadedMainPage();
  // Waits until the main page's web client has loaded and left its markers in every kind of storage.
  Velunar::MainPage* waitForWebClient() const;
  // Waits until the frame shows a main page other than `previous`, in the window.
  Velunar::MainPage* waitForNewMainPage(const Velunar::MainPage* previous = nullptr) const;
  Velunar::LockPage* waitForLoginPage() const;

  // Types into the login page's fields with the keyboard.
  void typeUserName(const std::string& text) const;
  void typePassword(const std::string& text) const;
  // Clicks the Lock quick action's button.
  void pressLockAction(Velunar::MainPage* page) const;
  // Opens the header's main menu and picks the entry with this English text, translated, with real clicks.
  static void chooseFromMainMenu(const std::string& entryKey);

  // The stored setting, or "<absent>".
  static std::string stored(const std::string& key);
  static void focus(GtkWidget* widget);
  static bool waitUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds deadline = std::chrono::seconds(30));
  // Evaluates a script in the web view and waits for its value as text (promises are awaited).
  static std::string evaluate(Velunar::WebView view, const std::string& script);
  // "dark" or "light": prefers-color-scheme as the web client's page sees it;
  // something else before the page has loaded.
  static std::string webColorScheme(Velunar::MainPage& page);
  // The settings pane's sliding container, and whether it has slid fully in.
  static GtkWidget* settingsPane(Velunar::MainPage& page);
  static bool settingsPaneShown(Velunar::MainPage& page);

 private:
  static void registerApplication();
  std::unique_ptr<TestHome> home_;
  std::unique_ptr<Velunar::App> app_;
  std::shared_ptr<Gtk::Builder> standIn_;
};
