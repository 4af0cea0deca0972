#pragma once
#include <gtkmm/button.h>
#include <gtkmm/stack.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/Event.h"
#include "platform/Subscription.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWidget GtkWidget;

namespace platform {

// The controls of the window's header bar (Window.ui).
struct HeaderControls {
  Gtk::Widget* menuButton;
  // The four quick actions, which the expander hides and shows.
  Gtk::Widget* quickActions;
  Gtk::Button* expander;
  Gtk::Button* fullScreen;
};

// The application's one window: a header bar above a stack of pages, the login page
// ("login") and the main page ("main"), one shown at a time.
class Window {
 public:
  static Window& get();

  Gtk::Stack& pages() const { return *pages_; }
  void present();
  void setTitle(const std::string& title);
  // The size the window has when it is neither maximized nor full screen: the
  // size the user last gave it. Set before the window is shown.
  void setNormalSize(int width, int height);
  std::pair<int, int> normalSize() const;
  void maximize();
  bool isFullScreen() const;
  // Asks the window manager for full screen or out of it; it grants that a little later,
  // which onFullScreenChanged tells.
  void setFullScreen(bool fullScreen);
  Subscription onFullScreenChanged(std::function<void()> handler);
  std::size_t fullScreenChangedSubscriptions() const { return fullScreenChanged_.size(); }
  // Asked when the user closes the window: true hides it and keeps the application
  // running (presenting it shows it again); false, or no handler, closes it.
  Subscription onClosing(std::function<bool()> keepRunning);
  // Each key, button, scroll, touch or pointer motion that reaches the window or one of the
  // application's dialogs, focused or not.
  Subscription onInput(std::function<void()> handler) { return input_.subscribe(std::move(handler)); }
  // Whether the window is maximized, or was when it went full screen.
  bool isMaximized() const { return maximized_; }
  GtkWindow* native() const { return window_; }

  const HeaderControls& header() const { return header_; }
  // A window action ("win.NAME"); it does nothing until a handler subscribes.
  void addAction(const std::string& name);
  Subscription onAction(const std::string& name, std::function<void()> handler);
  // While the main page is not shown, the window's actions and the application's
  // preferences are disabled and the header shows only its menu.
  void setPageActive(bool active);
  // A page element taking the whole window: the header stays hidden, even at the top edge.
  void setMediaFullScreen(bool taken);

 private:
  Window();
  void followFullScreen();
  void pointerMoved(double y);
  void watchInput();
  void hearInputIn(GtkWindow* window);

  GtkWindow* window_;
  Gtk::Stack* pages_;
  GtkWidget* headerRevealer_;
  GtkWidget* pageControls_;
  HeaderControls header_;
  bool mediaFullScreen_ = false;
  bool maximized_ = false;
  sigc::signal<bool()> closing_;
  Event<> fullScreenChanged_;
  Event<> input_;
  std::map<std::string, sigc::signal<void()>> actions_;
};

}  // namespace platform
