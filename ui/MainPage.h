#pragma once
#include <functional>
#include <memory>
#include <string>

#include "chrome/FullScreen.h"
#include "chrome/QuickActionBar.h"
#include "chrome/Screenshot.h"
#include "chrome/SettingSwitch.h"
#include "chrome/SettingsPane.h"
#include "chrome/ThemeSelection.h"
#include "chrome/WindowTitle.h"
#include "lock/AppLock.h"
#include "lock/LockTypeCombo.h"
#include "lock/Navigator.h"
#include "lock/SessionLock.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/HyperlinkButton.h"
#include "platform/NoticeOverlay.h"
#include "platform/ProgressRing.h"
#include "platform/RadioButton.h"
#include "platform/SplitView.h"
#include "platform/Subscription.h"
#include "platform/TextBlock.h"
#include "platform/ToggleSwitch.h"
#include "web/WebClient.h"
#include "web/WebView.h"

namespace Velunar {

// The page that hosts the service's web client, its quick actions and the
// settings pane. Each handler hands its event to the subsystem that owns it.
class MainPage {
 public:
  MainPage(Navigator& navigator, platform::FlowDirection direction);
  MainPage(const MainPage&) = delete;
  MainPage& operator=(const MainPage&) = delete;
  ~MainPage();

  platform::Element Root() const { return root_; }
  int ActualWidth() const { return root_.actualWidth(); }
  // Read when the page is built; the window takes it each time the page is shown.
  platform::ElementTheme RequestedTheme() const { return theme_; }

  platform::FlowDirection currentDirection;

  // Named elements of the layout.
  platform::NoticeOverlay Notices;
  platform::SplitView SplitViewContainer;
  platform::Button ClosePanel;
  platform::Element PrivacySettingsPanel;
  platform::TextBlock AppName;
  platform::TextBlock AppVersion;
  platform::Button PrivacyButton;
  platform::Element LockSettingsPanel;
  platform::Element MediaFullScreenSettingsPanel;
  platform::Element ThemeSettingsPanel;
  platform::Element ContactUsPanel;
  platform::TextBlock ContactUsTitle;
  platform::HyperlinkButton ContactUsEmail;
  platform::TextBlock ThemeSettingTitle;
  platform::RadioButton DarkRadio;
  platform::RadioButton LightRadio;
  platform::TextBlock MediaFullScreenType;
  platform::ToggleSwitch MediaFullScreenSwitch;
  platform::TextBlock LockWithSessionTitle;
  platform::ToggleSwitch LockWithSessionSwitch;
  platform::Element KeepRunningSettingsPanel;
  platform::TextBlock KeepRunningTitle;
  platform::ToggleSwitch KeepRunningSwitch;
  platform::TextBlock LockTypeTitle;
  std::unique_ptr<Velunar::LockTypeCombo> LockTypeCombo;
  platform::HyperlinkButton ForgotPassword;
  platform::Element ContentMainPanel;
  platform::Element WebAndWaterMArkContainer;
  platform::Element SimpleCover;
  platform::Element backPlaceHolder;
  platform::ProgressRing WebLoadingRing;
  WebView TandemoWebView;
  platform::Element NavigationErrorContainer;
  platform::Element WaterMark;
  platform::TextBlock ErrorTitle;
  platform::TextBlock ErrorText;
  platform::TextBlock ErrorTextInfo;

  void InitializeComponent();
  void setUpDesktopIntegration();
  // Opens the settings pane, or closes it when open.
  void toggleSettings();

  // Loading the web client.
  void TandemoWebView_Loaded(platform::Element sender);
  void loadTheTandemoPage_WithHeaders();

  // Navigation progress and errors.
  void TandemoWebView_NavigationStarting(WebView sender);
  void TandemoWebView_ContentLoading(WebView sender);
  void TandemoWebView_NavigationCompleted(WebView sender);
  void TandemoWebView_NavigationFailed(WebView sender, WebErrorStatus status);

  // Permissions and script events.
  void TandemoWebView_PermissionRequested(WebView sender, PermissionRequest& request);
  void TandemoWebView_ScriptNotify(WebView sender);
  void TandemoWebView_LongRunningScriptDetected(WebView sender);
  void TandemoWebView_UnviewableContentIdentified(WebView sender);
  void TandemoWebView_UnsupportedUriSchemeIdentified(WebView sender);

  // Locking.
  void ForgotPassword_Click(platform::Element sender);

  // Full screen and the menu button's visibility.
  void TandemoWebView_ContainsFullScreenElementChanged(WebView sender);
  void MediaFullScreenSwitch_Loaded(platform::Element sender);
  void MediaFullScreenSwitch_Toggled(platform::Element sender);

  // Theme.
  void DarkRadio_Click(platform::Element sender);
  void DarkRadio_Loaded(platform::Element sender);
  void LightRadio_Loaded(platform::Element sender);

  // Settings pane.
  void ClosePanel_Click(platform::Element sender);
  void Privacy_Click(platform::Element sender);
  void ContactUsEmail_Loaded(platform::Element sender);

 private:
  // The page keeps a reference to its element tree.
  void setRoot(platform::Element root);

  bool _contentLoaded = false;
  platform::Element root_;
  platform::ElementTheme theme_;
  Navigator& navigator_;
  std::unique_ptr<WebClient> webClient_;
  std::unique_ptr<QuickActionBar> quickActionBar_;
  std::unique_ptr<FullScreen> fullScreen_;
  std::unique_ptr<Screenshot> screenshot_;
  std::unique_ptr<ThemeSelection> themeSelection_;
  std::unique_ptr<SettingsPane> settingsPane_;
  std::unique_ptr<SettingSwitch> lockWithSessionSetting_;
  std::unique_ptr<SettingSwitch> keepRunningSetting_;
  std::unique_ptr<AppLock> appLock_;
  std::unique_ptr<SessionLock> sessionLock_;
  std::unique_ptr<WindowTitle> windowTitle_;
  // Last, so that no handler runs once the rest is being destroyed.
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
