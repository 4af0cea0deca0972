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

  // Text direction of this launch; pages copy it when they are built.
  static platform::FlowDirection currentDirection;

  void OnLaunched(const platform::LaunchActivatedEventArgs& args) override;
  void OnSuspending();
  void App_UnhandledException(platform::UnhandledExceptionEventArgs& args);
  // The way between the pages; there is one once the first launch has set the window up.
  PageNavigator& navigator() { return *navigator_; }

 private:
  void InitializeComponent() { _contentLoaded = true; }
  void registerEngagmentNotificationChannel();
  void applyStoredTheme();
  void watchSettingsProblems();
  static void tellAboutSettingsProblems();
  void restoreWindowState(platform::Window& window);
  static void addActions(platform::Window& window);
  void trustServiceCertificate();

  bool _contentLoaded = false;
  std::unique_ptr<PageNavigator> navigator_;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
