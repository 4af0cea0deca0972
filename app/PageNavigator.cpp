#include "app/PageNavigator.h"

#include "ui/ConnectPage.h"
#include "ui/MainPage.h"
#include "web/WebView.h"

namespace Velunar {

PageNavigator::PageNavigator(platform::Frame& frame, const platform::FlowDirection& direction)
    : frame_(frame),
      loginPage_{"Velunar::ConnectPage", [this, &direction] { return std::make_unique<ConnectPage>(*this, direction); }},
      mainPage_{"Velunar::MainPage", [this, &direction] { return std::make_unique<MainPage>(*this, direction); }} {}

void PageNavigator::showLoginPage() {
  if (frame_.CanGoBack() && frame_.BackStack().back().SourcePageType == loginPage_)
    frame_.GoBack();
  else
    frame_.Navigate(loginPage_, "GoBack");
}

void PageNavigator::showMainPage() { frame_.Navigate(mainPage_); }

bool PageNavigator::isMainPageShown() const {
  const platform::PageType* shown = frame_.CurrentSourcePageType();
  return shown && *shown == mainPage_;
}

platform::Page* PageNavigator::shownPage() const { return frame_.Content(); }

void PageNavigator::unloadWebPages(std::function<void()> done) { WebView::UnloadAllAsync(std::move(done)); }

void PageNavigator::clearWebData(std::function<void(platform::AsyncResult<void>)> done) {
  WebView::ClearTemporaryWebDataAsync(std::move(done));
}

}  // namespace Velunar
