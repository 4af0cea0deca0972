#include "app/PageNavigator.h"

#include "platform/Dispatch.h"
#include "platform/Theme.h"
#include "platform/Timeline.h"
#include "settings/StoredTheme.h"
#include "web/WebView.h"

namespace Velunar {
namespace {

const char* const loginName = "login";
const char* const mainName = "main";

// The page may be the one whose handler asked for this change: let that
// handler finish before the page goes away.
template <typename P>
void disposeLater(std::unique_ptr<P> page) {
  if (page) platform::runLater(0, [leaving = page.release()] { delete leaving; });
}

}  // namespace

PageNavigator::PageNavigator(Gtk::Stack& pages) : pages_(pages) {}

PageNavigator::~PageNavigator() {
  if (lock_) pages_.remove(*lock_->Root);
  if (main_) pages_.remove(main_->root());
}

void PageNavigator::showLoginPage() {
  removeLoginPage();
  lock_ = std::make_unique<LockPage>(*this);
  pages_.add(*lock_->Root, loginName);
  show(loginName, StoredTheme::forLoginPage());
  // Last: the page may let the user through at once, and be gone on return.
  lock_->shown();
}

void PageNavigator::showMainPage() {
  if (!main_) add(std::make_unique<MainPage>(*this));
  show(mainName, StoredTheme::forMainPage());
  removeLoginPage();
  main_->showStoredSettings();
  main_->showWebClient();
}

void PageNavigator::loadMainPageBehindLoginPage() {
  if (!main_) add(std::make_unique<MainPage>(*this));
  main_->loadWebClient();
}

// Built first: a page that cannot be built leaves the shown one in place.
void PageNavigator::showNewMainPage() {
  auto page = std::make_unique<MainPage>(*this);
  removeMainPage();
  add(std::move(page));
  showMainPage();
}

bool PageNavigator::isMainPageShown() const { return pages_.get_visible_child_name() == mainName; }

void PageNavigator::reloadMainPage() {
  if (!isMainPageShown()) return;
  main_->showStoredSettings();
  main_->loadWebClient();
}

void PageNavigator::unloadWebPages(std::function<void()> done) { WebView::unloadAll(std::move(done)); }

void PageNavigator::clearWebData(std::function<void(platform::AsyncResult<void>)> done) {
  WebView::clearWebsiteData(std::move(done));
}

void PageNavigator::show(const char* name, platform::ElementTheme theme) {
  platform::Timeline::mark("first-page-built");
  platform::applyWindowTheme(theme);
  pages_.set_visible_child(name);
}

// Whatever shows as the login page goes: the window's own, or another in its place.
void PageNavigator::removeLoginPage() {
  if (Gtk::Widget* login = pages_.get_child_by_name(loginName)) pages_.remove(*login);
  disposeLater(std::move(lock_));
}

void PageNavigator::add(std::unique_ptr<MainPage> page) {
  main_ = std::move(page);
  pages_.add(main_->root(), mainName);
}

void PageNavigator::removeMainPage() {
  if (main_) pages_.remove(main_->root());
  disposeLater(std::move(main_));
}

}  // namespace Velunar
