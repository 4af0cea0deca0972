#include "chrome/WindowTitle.h"

#include <utility>

#include "chrome/PageTitle.h"
#include "chrome/UnreadCount.h"
#include "platform/Event.h"
#include "platform/LauncherBadge.h"
#include "platform/Window.h"

namespace Velunar {
namespace {
const char* const appName = "Velunar";
}  // namespace

WindowTitle::WindowTitle(Gtk::Widget& page, WebView view) : page_(page), view_(view) {
  subscriptions_ += platform::Subscription(platform::Window::get().pages().property_visible_child().signal_changed().connect(
      platform::guardedSlot([this] { shownPageChanged(); })));
  subscriptions_ += view.events().titleChanged.subscribe([this](WebView) {
    if (isShown()) showPageTitle();
  });
}

bool WindowTitle::isShown() const { return platform::Window::get().pages().get_visible_child() == &page_; }

// Only the page that comes or goes changes the title: a page being replaced hands over to the new one.
void WindowTitle::shownPageChanged() {
  const bool wasShown = std::exchange(shown_, isShown());
  if (shown_)
    showPageTitle();
  else if (wasShown)
    showAppName();
}

void WindowTitle::showPageTitle() {
  const std::string title = PageTitle::forWindow(view_.title());
  if (title.empty()) return showAppName();
  platform::Window::get().setTitle(title);
  platform::LauncherBadge::setCount(UnreadCount::fromTitle(title));
}

void WindowTitle::showAppName() {
  platform::Window::get().setTitle(appName);
  platform::LauncherBadge::setCount(0);
}

}  // namespace Velunar
