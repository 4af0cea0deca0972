#pragma once
#include <memory>

#include "app/PageNavigator.h"
#include "platform/Application.h"
#include "platform/Enums.h"
#include "platform/Subscription.h"
#include "platform/Window.h"

namespace Velunar {

class App : public platform::Application {
 public:
  App();

  void activate() override;
  // Every setting is written when it changes; only the window's state waits for the end.
  static void storeWindowState();
  // The way between the pages; there is one once the first launch has set the window up.
  PageNavigator& navigator() { return *navigator_; }

 private:
  void applyStoredTheme();
  void watchSettingsProblems();
  static void tellAboutSettingsProblems();
  void restoreWindowState(platform::Window& window);
  static void addActions(platform::Window& window);
  void trustServiceCertificate();
  void presentOnceThePageIsRequested();
  void presentWindow();

  static constexpr unsigned longestWaitForThePage = 1000;  // milliseconds

  std::unique_ptr<PageNavigator> navigator_;
  platform::Subscription pageRequested_, pageFailed_, presentAnyway_;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
