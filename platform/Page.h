#pragma once
#include <functional>
#include <vector>

#include "platform/Element.h"
#include "platform/Enums.h"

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
  void onLoading(std::function<void()> handler) { loading_.push_back(std::move(handler)); }
  void onLoaded(std::function<void()> handler) { loaded_.push_back(std::move(handler)); }

 protected:
  // The page's element tree; the page keeps a reference to it.
  void setRoot(Element root);

 private:
  friend class Frame;
  void raiseLoading();
  void raiseLoaded();

  Element root_;
  NavigationCacheMode cacheMode_ = NavigationCacheMode::Disabled;
  ElementTheme theme_ = ElementTheme::Default;
  std::vector<std::function<void()>> loading_;
  std::vector<std::function<void()>> loaded_;
};

}  // namespace platform
