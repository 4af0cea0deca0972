#include "platform/Frame.h"

#include <adwaita.h>

#include "platform/Dispatch.h"
#include "platform/Theme.h"
#include "platform/Timeline.h"

namespace platform {

Frame::~Frame() {
  if (current_) adw_bin_set_child(ADW_BIN(slot_), nullptr);
}

bool Frame::Navigate(const PageType& type, const std::string& parameter) {
  std::unique_ptr<Page> page;
  try {
    page = takeOrBuild(type);
  } catch (...) {
    failed_.emit(NavigationFailedEventArgs{type, std::current_exception()});
    return false;
  }
  if (current_) backStack_.push_back(PageStackEntry{currentType_, currentParameter_});
  currentParameter_ = parameter;
  show(std::move(page), type);
  return true;
}

void Frame::GoBack() {
  if (backStack_.empty()) return;
  PageStackEntry entry = backStack_.back();
  std::unique_ptr<Page> page;
  try {
    page = takeOrBuild(entry.SourcePageType);
  } catch (...) {
    failed_.emit(NavigationFailedEventArgs{entry.SourcePageType, std::current_exception()});
    return;
  }
  // Popped only once the page exists, so a failed GoBack leaves the history as it was.
  backStack_.pop_back();
  currentParameter_ = entry.Parameter;
  show(std::move(page), entry.SourcePageType);
}

std::unique_ptr<Page> Frame::takeOrBuild(const PageType& type) {
  // The page being left never serves as its own successor.
  auto cached = cache_.find(type.FullName);
  if (cached != cache_.end()) {
    auto page = std::move(cached->second);
    cache_.erase(cached);
    return page;
  }
  return type.create();
}

void Frame::show(std::unique_ptr<Page> page, const PageType& type) {
  Timeline::mark("first-page-built");
  if (current_) {
    adw_bin_set_child(ADW_BIN(slot_), nullptr);
    current_->raiseUnloaded();
    retire(std::move(current_));
  }
  current_ = std::move(page);
  currentType_ = type;
  current_->raiseLoading();
  applyWindowTheme(current_->RequestedTheme());
  adw_bin_set_child(ADW_BIN(slot_), current_->Root().widget());
  current_->raiseLoaded();
}

void Frame::retire(std::unique_ptr<Page> page) {
  if (page->navigationCacheMode() != NavigationCacheMode::Required) return dispose(std::move(page));
  auto& slot = cache_[currentType_.FullName];
  // Going from a Required page to its own type builds a second instance; when that one is left,
  // the first is still in the slot and gives way.
  if (slot) dispose(std::move(slot));
  slot = std::move(page);
}

void Frame::dispose(std::unique_ptr<Page> page) {
  // The page may be the one whose handler asked for this navigation: let that
  // handler finish before the page goes away.
  auto* leaving = page.release();
  runLater(0, [leaving] { delete leaving; });
}

}  // namespace platform
