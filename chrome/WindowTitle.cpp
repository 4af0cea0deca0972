#include "chrome/WindowTitle.h"

#include "chrome/PageTitle.h"
#include "chrome/UnreadCount.h"
#include "platform/LauncherBadge.h"
#include "platform/Window.h"

namespace Velunar {
namespace {
const char* const appName = "Velunar";
}  // namespace

WindowTitle::WindowTitle(platform::Page& page, WebView view) : page_(page), view_(view) {
  subscriptions_ += page.onLoaded([this] { showPageTitle(); });
  subscriptions_ += page.onUnloaded([] { showAppName(); });
  subscriptions_ += view.onDocumentTitleChanged([this](WebView) {
    if (page_.isShown()) showPageTitle();
  });
}

void WindowTitle::showPageTitle() {
  const std::string title = PageTitle::forWindow(view_.DocumentTitle());
  if (title.empty()) return showAppName();
  platform::Window::Current().setTitle(title);
  platform::LauncherBadge::setCount(UnreadCount::fromTitle(title));
}

void WindowTitle::showAppName() {
  platform::Window::Current().setTitle(appName);
  platform::LauncherBadge::setCount(0);
}

}  // namespace Velunar
