#pragma once
#include <memory>
#include <string>

#include "Keyboard.h"
#include "app/App.h"
#include "ui/ConnectPage.h"
#include "platform/Frame.h"
#include "ui/MainPage.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWidget GtkWidget;

// The real application launched in this process, in its real window, in the
// home the environment names (set by a TestHome, or inherited by a test phase).
class LockSession {
 public:
  explicit LockSession(const std::string& serviceHost, int width = 1000, int height = 720);
  ~LockSession();

  platform::Frame& frame() const;
  Velunar::App& app() const { return *app_; }
  template <typename P>
  P* page() const {
    return dynamic_cast<P*>(frame().Content());
  }
  GtkWindow* window() const;
  Keyboard keyboard() const { return Keyboard(window()); }

  // Wait (with a generous deadline) for the page to be the one shown.
  Velunar::ConnectPage* waitForLoginPage() const;
  // Also waits until the web client has loaded and left its markers.
  Velunar::MainPage* waitForMainPage() const;

  // Types into the login page's fields with the keyboard.
  void typeUserName(const std::string& text) const;
  void typePassword(const std::string& text) const;

  // Clicks the Lock quick action's button.
  void pressLockAction(Velunar::MainPage* page) const;

  // The stored setting, or "<absent>".
  static std::string stored(const std::string& key);
  static void focus(GtkWidget* widget);

 private:
  std::unique_ptr<Velunar::App> app_;
};
