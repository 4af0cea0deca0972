#pragma once
#include <functional>

#include "platform/Element.h"
#include "platform/Enums.h"
#include "platform/Event.h"

namespace platform {

// A page shown by a Frame. The page owns its element tree.
class Page {
 public:
  Page() = default;
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  virtual ~Page();

  Element Root() const { return root_; }
  NavigationCacheMode navigationCacheMode() const { return cacheMode_; }
  void setNavigationCacheMode(NavigationCacheMode mode) { cacheMode_ = mode; }
  ElementTheme RequestedTheme() const { return theme_; }
  // Takes effect on the window at once while the page is shown.
  void setRequestedTheme(ElementTheme theme);
  int ActualWidth() const;
  bool isShown() const;

  // Loading comes before the page enters the window, Loaded after.
  Subscription onLoading(std::function<void()> handler) { return loading_.subscribe(std::move(handler)); }
  Subscription onLoaded(std::function<void()> handler) { return loaded_.subscribe(std::move(handler)); }
  // Raised once the page has left the window for another.
  Subscription onUnloaded(std::function<void()> handler) { return unloaded_.subscribe(std::move(handler)); }

 protected:
  // The page's element tree; the page keeps a reference to it.
  void setRoot(Element root);

 private:
  friend class Frame;
  void raiseLoading();
  void raiseLoaded();
  void raiseUnloaded() { unloaded_.raise(); }

  Element root_;
  NavigationCacheMode cacheMode_ = NavigationCacheMode::Disabled;
  ElementTheme theme_ = ElementTheme::Default;
  Event<> loading_;
  Event<> loaded_;
  Event<> unloaded_;
};

}  // namespace platform
