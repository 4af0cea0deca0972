#pragma once
#include <gtkmm/widget.h>

#include "platform/Subscription.h"
#include "web/WebView.h"

namespace Velunar {

// The window's title and the launcher's badge follow the web client's page title (where web
// clients put the unread count), as PageTitle makes it safe to show, while its page is the
// window's shown page; otherwise, as while locked, they show the application's name and no count.
class WindowTitle {
 public:
  WindowTitle(Gtk::Widget& page, WebView view);

 private:
  bool isShown() const;
  void shownPageChanged();
  void showPageTitle();
  static void showAppName();

  Gtk::Widget& page_;
  WebView view_;
  bool shown_ = false;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
