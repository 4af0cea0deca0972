#pragma once
#include "lock/Navigator.h"
#include "platform/Enums.h"
#include "platform/Frame.h"
#include "platform/PageType.h"

namespace Velunar {

// The application's way between its pages, on the window's frame. It builds
// each page with the text direction of the launch.
class PageNavigator : public Navigator {
 public:
  PageNavigator(platform::Frame& frame, const platform::FlowDirection& direction);

  const platform::PageType& loginPage() const { return loginPage_; }
  const platform::PageType& mainPage() const { return mainPage_; }

  void showLoginPage() override;
  void showMainPage() override;
  bool isMainPageShown() const override;
  platform::Page* shownPage() const override;
  void unloadWebPages(std::function<void()> done) override;
  void clearWebData(std::function<void(platform::AsyncResult<void>)> done) override;

 private:
  platform::Frame& frame_;
  platform::PageType loginPage_;
  platform::PageType mainPage_;
};

}  // namespace Velunar
