#pragma once
#include "platform/Page.h"
#include "platform/Subscription.h"
#include "web/WebView.h"

namespace Velunar {

// The window's title and the launcher's badge follow the web client's page title (where web
// clients put the unread count), as PageTitle makes it safe to show, while its page is shown;
// otherwise, as while locked, they show the application's name and no count.
class WindowTitle {
 public:
  WindowTitle(platform::Page& page, WebView view);

 private:
  void showPageTitle();
  static void showAppName();

  platform::Page& page_;
  WebView view_;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
