#include "ui/MainPage.h"

#include <gtk/gtk.h>

#include "chrome/Tools.h"
#include "lock/CredentialsReset.h"
#include "platform/Layout.h"
#include "platform/Window.h"
#include "settings/StoredTheme.h"
#include "web/Notifications.h"
#include "web/VersionText.h"

namespace Velunar {

MainPage::MainPage(Navigator& navigator, platform::FlowDirection direction)
    : currentDirection(direction),
      // A page built after a theme change, or at a later start, shows the stored choice at once.
      theme_(StoredTheme::forNewMainPage()),
      navigator_(navigator) {
  InitializeComponent();
  AppVersion.setText(versionText(platform::Package::Version()));
}

MainPage::~MainPage() {
  if (root_) g_object_unref(root_.widget());
}

void MainPage::setRoot(platform::Element root) {
  root_ = root;
  g_object_ref_sink(root_.widget());
}

void MainPage::InitializeComponent() {
  if (_contentLoaded) return;
  _contentLoaded = true;
  WebView::registerType();
  platform::Layout layout("MainPage.ui");
  setRoot(layout.root());

  Notices = layout.get<platform::NoticeOverlay>("Notices");
  SplitViewContainer = layout.get<platform::SplitView>("SplitViewContainer");
  ClosePanel = layout.get<platform::Button>("ClosePanel");
  PrivacySettingsPanel = layout.find("PrivacySettingsPanel");
  AppName = layout.get<platform::TextBlock>("AppName");
  AppVersion = layout.get<platform::TextBlock>("AppVersion");
  PrivacyButton = layout.get<platform::Button>("PrivacyButton");
  LockSettingsPanel = layout.find("LockSettingsPanel");
  MediaFullScreenSettingsPanel = layout.find("MediaFullScreenSettingsPanel");
  ThemeSettingsPanel = layout.find("ThemeSettingsPanel");
  ContactUsPanel = layout.find("ContactUsPanel");
  ContactUsTitle = layout.get<platform::TextBlock>("ContactUsTitle");
  ContactUsEmail = layout.get<platform::HyperlinkButton>("ContactUsEmail");
  ThemeSettingTitle = layout.get<platform::TextBlock>("ThemeSettingTitle");
  DarkRadio = layout.get<platform::RadioButton>("DarkRadio");
  LightRadio = layout.get<platform::RadioButton>("LightRadio");
  MediaFullScreenType = layout.get<platform::TextBlock>("MediaFullScreenType");
  MediaFullScreenSwitch = layout.get<platform::ToggleSwitch>("MediaFullScreenSwitch");
  LockWithSessionTitle = layout.get<platform::TextBlock>("LockWithSessionTitle");
  LockWithSessionSwitch = layout.get<platform::ToggleSwitch>("LockWithSessionSwitch");
  KeepRunningSettingsPanel = layout.find("KeepRunningSettingsPanel");
  KeepRunningTitle = layout.get<platform::TextBlock>("KeepRunningTitle");
  KeepRunningSwitch = layout.get<platform::ToggleSwitch>("KeepRunningSwitch");
  LockTypeTitle = layout.get<platform::TextBlock>("LockTypeTitle");
  LockTypeCombo = std::make_unique<Velunar::LockTypeCombo>(layout.get<platform::ComboBox>("LockTypeCombo"));
  ForgotPassword = layout.get<platform::HyperlinkButton>("ForgotPassword");
  ContentMainPanel = layout.find("ContentMainPanel");
  WebAndWaterMArkContainer = layout.find("WebAndWaterMArkContainer");
  SimpleCover = layout.find("SimpleCover");
  backPlaceHolder = layout.find("backPlaceHolder");
  WebLoadingRing = layout.get<platform::ProgressRing>("WebLoadingRing");
  TandemoWebView = layout.get<WebView>("TandemoWebView");
  NavigationErrorContainer = layout.find("NavigationErrorContainer");
  WaterMark = layout.find("WaterMark");
  ErrorTitle = layout.get<platform::TextBlock>("ErrorTitle");
  ErrorText = layout.get<platform::TextBlock>("ErrorText");
  ErrorTextInfo = layout.get<platform::TextBlock>("ErrorTextInfo");

  webClient_ = std::make_unique<WebClient>(TandemoWebView, WebLoadingRing, NavigationErrorContainer, ErrorTextInfo,
                                           Notices);
  platform::HeaderControls header = platform::Window::Current().header();
  quickActionBar_ = std::make_unique<QuickActionBar>(header.quickActions, header.expander, header.menuButton);
  fullScreen_ = std::make_unique<FullScreen>(header.fullScreen, header.menuButton);
  screenshot_ = std::make_unique<Screenshot>(WebAndWaterMArkContainer, WaterMark, SimpleCover, Notices);
  themeSelection_ = std::make_unique<ThemeSelection>(navigator_, DarkRadio, LightRadio);
  settingsPane_ = std::make_unique<SettingsPane>(SplitViewContainer, ContactUsEmail);
  lockWithSessionSetting_ = std::make_unique<SettingSwitch>(LockWithSessionSwitch, StoredSwitch::lockWithSession());
  keepRunningSetting_ = std::make_unique<SettingSwitch>(KeepRunningSwitch, StoredSwitch::keepRunningInBackground());
  appLock_ = std::make_unique<AppLock>(navigator_);
  sessionLock_ = std::make_unique<SessionLock>(*appLock_, navigator_);
  windowTitle_ = std::make_unique<WindowTitle>(*Glib::wrap(root_.widget()), TandemoWebView);

  using platform::Element;
  subscriptions_ += ClosePanel.onClick([this](Element sender) { ClosePanel_Click(sender); });
  subscriptions_ += PrivacyButton.onClick([this](Element sender) { Privacy_Click(sender); });
  subscriptions_ += ContactUsEmail.onLoaded([this](Element sender) { ContactUsEmail_Loaded(sender); });
  subscriptions_ += DarkRadio.onClick([this](Element sender) { DarkRadio_Click(sender); });
  subscriptions_ += DarkRadio.onLoaded([this](Element sender) { DarkRadio_Loaded(sender); });
  subscriptions_ += LightRadio.onLoaded([this](Element sender) { LightRadio_Loaded(sender); });
  subscriptions_ += LightRadio.onClick([this](Element sender) { DarkRadio_Click(sender); });
  subscriptions_ += MediaFullScreenSwitch.onLoaded([this](Element sender) { MediaFullScreenSwitch_Loaded(sender); });
  subscriptions_ += MediaFullScreenSwitch.onToggled([this](Element sender) { MediaFullScreenSwitch_Toggled(sender); });
  subscriptions_ += ForgotPassword.onClick([this](Element sender) { ForgotPassword_Click(sender); });
  subscriptions_ += ContentMainPanel.onDoubleTapped([this](Element) { fullScreen_->doubleTapped(); });
  subscriptions_ += header.expander.onClick([this](Element) { quickActionBar_->expanderClick(); });
  subscriptions_ += header.menuButton.onDoubleTapped([this](Element) { fullScreen_->doubleTapped(); });
  subscriptions_ += TandemoWebView.onLoaded([this](Element sender) { TandemoWebView_Loaded(sender); });
  subscriptions_ += TandemoWebView.onLongRunningScriptDetected([this](WebView s) { TandemoWebView_LongRunningScriptDetected(s); });
  subscriptions_ += TandemoWebView.onContentLoading([this](WebView s) { TandemoWebView_ContentLoading(s); });
  subscriptions_ += TandemoWebView.onScriptNotify([this](WebView s) { TandemoWebView_ScriptNotify(s); });
  subscriptions_ += TandemoWebView.onUnsupportedUriSchemeIdentified(
      [this](WebView s) { TandemoWebView_UnsupportedUriSchemeIdentified(s); });
  subscriptions_ += TandemoWebView.onUnviewableContentIdentified(
      [this](WebView s) { TandemoWebView_UnviewableContentIdentified(s); });
  subscriptions_ += TandemoWebView.onNavigationFailed(
      [this](WebView s, WebErrorStatus status) { TandemoWebView_NavigationFailed(s, status); });
  subscriptions_ += TandemoWebView.onNavigationStarting([this](WebView s) { TandemoWebView_NavigationStarting(s); });
  subscriptions_ += TandemoWebView.onNavigationCompleted([this](WebView s) { TandemoWebView_NavigationCompleted(s); });
  subscriptions_ += TandemoWebView.onPermissionRequested(
      [this](WebView s, PermissionRequest& request) { TandemoWebView_PermissionRequested(s, request); });
  subscriptions_ += TandemoWebView.onContainsFullScreenElementChanged(
      [this](WebView s) { TandemoWebView_ContainsFullScreenElementChanged(s); });
  setUpDesktopIntegration();
}

// The header's actions and the privacy of notifications.
void MainPage::setUpDesktopIntegration() {
  Notifications::setIsLocked([navigator = &navigator_] { return !navigator->isMainPageShown(); });
  platform::Window& window = platform::Window::Current();
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"lock", [this] { appLock_->tryLock(); }},
      {"reload", [this] { webClient_->reload(); }},
      {"screenshot", [this] { screenshot_->takeScreenshot(); }},
      {"fullscreen", [this] { fullScreen_->tryToGetIntoFullscreen(); }},
      {"zoom-in", [this] { webClient_->zoomIn(); }},
      {"zoom-out", [this] { webClient_->zoomOut(); }},
      {"zoom-reset", [this] { webClient_->resetZoom(); }},
  };
  for (const auto& [name, handler] : handlers) subscriptions_ += window.onAction(name, handler);
}

void MainPage::toggleSettings() { settingsPane_->toggle(); }

void MainPage::TandemoWebView_Loaded(platform::Element) { webClient_->load(Tools::IsMobileDevice()); }
void MainPage::loadTheTandemoPage_WithHeaders() { webClient_->loadTheTandemoPage_WithHeaders(); }

void MainPage::TandemoWebView_NavigationStarting(WebView) { webClient_->navigationStarting(); }
void MainPage::TandemoWebView_ContentLoading(WebView) {}
void MainPage::TandemoWebView_NavigationCompleted(WebView) { webClient_->navigationCompleted(); }
void MainPage::TandemoWebView_NavigationFailed(WebView, WebErrorStatus status) {
  webClient_->navigationFailed(status);
}

void MainPage::TandemoWebView_PermissionRequested(WebView, PermissionRequest& request) {
  webClient_->permissionRequested(request);
}
// The web view's own handling of these stays in force.
void MainPage::TandemoWebView_ScriptNotify(WebView) {}
void MainPage::TandemoWebView_LongRunningScriptDetected(WebView) {}
void MainPage::TandemoWebView_UnviewableContentIdentified(WebView) {}
void MainPage::TandemoWebView_UnsupportedUriSchemeIdentified(WebView) {}

// The reset took the web client down; the main page shown by then, this one or
// a newer one, loads it anew.
void MainPage::ForgotPassword_Click(platform::Element) {
  CredentialsReset::ask(navigator_, [navigator = &navigator_](bool reset) {
    if (reset) navigator->reloadMainPage();
  });
}

void MainPage::TandemoWebView_ContainsFullScreenElementChanged(WebView sender) {
  fullScreen_->containsFullScreenElementChanged(sender);
}
void MainPage::MediaFullScreenSwitch_Loaded(platform::Element sender) { fullScreen_->mediaFullScreenSwitchLoaded(sender); }
void MainPage::MediaFullScreenSwitch_Toggled(platform::Element sender) {
  fullScreen_->mediaFullScreenSwitchToggled(sender);
}

void MainPage::DarkRadio_Click(platform::Element sender) { themeSelection_->radioClick(sender); }
void MainPage::DarkRadio_Loaded(platform::Element) { themeSelection_->darkRadioLoaded(); }
void MainPage::LightRadio_Loaded(platform::Element) { themeSelection_->lightRadioLoaded(); }

void MainPage::ClosePanel_Click(platform::Element) { settingsPane_->close(); }
void MainPage::Privacy_Click(platform::Element) { settingsPane_->showPrivacyStatement(ActualWidth()); }
void MainPage::ContactUsEmail_Loaded(platform::Element) { settingsPane_->contactUsEmailLoaded(); }

}  // namespace Velunar
