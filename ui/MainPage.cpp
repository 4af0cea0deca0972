#include "ui/MainPage.h"

#include <gtk/gtk.h>

#include "chrome/Tools.h"
#include "lock/CredentialsReset.h"
#include "platform/Event.h"
#include "platform/Launcher.h"
#include "platform/Layout.h"
#include "platform/Toasts.h"
#include "platform/Window.h"
#include "settings/StoredTheme.h"
#include "web/Notifications.h"
#include "web/VersionText.h"

namespace Velunar {

MainPage::MainPage(Navigator& navigator)
    :  // A page built after a theme change, or at a later start, shows the stored choice at once.
      theme_(StoredTheme::forNewMainPage()),
      navigator_(navigator) {
  InitializeComponent();
  AppVersion->set_text(versionText(platform::Package::Version()));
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

  Notices = &layout.widget<Gtk::Widget>("Notices");
  SplitViewContainer = ADW_FLAP(layout.widget<Gtk::Widget>("SplitViewContainer").gobj());
  ClosePanel = &layout.widget<Gtk::Button>("ClosePanel");
  AppVersion = &layout.widget<Gtk::Label>("AppVersion");
  PrivacyButton = &layout.widget<Gtk::Button>("PrivacyButton");
  ContactUsEmail = &layout.widget<Gtk::LinkButton>("ContactUsEmail");
  DarkRadio = &layout.widget<Gtk::CheckButton>("DarkRadio");
  LightRadio = &layout.widget<Gtk::CheckButton>("LightRadio");
  MediaFullScreenSwitch = &layout.widget<Gtk::Switch>("MediaFullScreenSwitch");
  LockWithSessionSwitch = &layout.widget<Gtk::Switch>("LockWithSessionSwitch");
  KeepRunningSwitch = &layout.widget<Gtk::Switch>("KeepRunningSwitch");
  LockTypeCombo = &layout.widget<Gtk::ComboBox>("LockTypeCombo");
  ForgotPassword = &layout.widget<Gtk::LinkButton>("ForgotPassword");
  WebAndWaterMArkContainer = &layout.widget<Gtk::Widget>("WebAndWaterMArkContainer");
  SimpleCover = &layout.widget<Gtk::Widget>("SimpleCover");
  WebLoadingRing = &layout.widget<Gtk::Spinner>("WebLoadingRing");
  TandemoWebView = layout.get<WebView>("TandemoWebView");
  NavigationErrorContainer = &layout.widget<Gtk::Widget>("NavigationErrorContainer");
  WaterMark = &layout.widget<Gtk::Widget>("WaterMark");
  ErrorTitle = &layout.widget<Gtk::Label>("ErrorTitle");
  ErrorTextInfo = &layout.widget<Gtk::Label>("ErrorTextInfo");

  const platform::Toasts toasts(*Notices);
  webClient_ = std::make_unique<WebClient>(TandemoWebView, *WebLoadingRing, *NavigationErrorContainer, *ErrorTextInfo,
                                           toasts);
  platform::HeaderControls header = platform::Window::Current().header();
  quickActionBar_ = std::make_unique<QuickActionBar>(header.quickActions, *header.expander, header.menuButton);
  fullScreen_ = std::make_unique<FullScreen>(*header.fullScreen, header.menuButton);
  screenshot_ = std::make_unique<Screenshot>(*WebAndWaterMArkContainer, *WaterMark, *SimpleCover, toasts);
  themeSelection_ = std::make_unique<ThemeSelection>(navigator_, *DarkRadio, *LightRadio);
  settingsPane_ = std::make_unique<SettingsPane>(*SplitViewContainer, *ClosePanel, *PrivacyButton, *ContactUsEmail);
  mediaFullScreenSetting_ = std::make_unique<SettingSwitch>(*MediaFullScreenSwitch, StoredSwitch::mediaFullScreen());
  lockWithSessionSetting_ = std::make_unique<SettingSwitch>(*LockWithSessionSwitch, StoredSwitch::lockWithSession());
  keepRunningSetting_ = std::make_unique<SettingSwitch>(*KeepRunningSwitch, StoredSwitch::keepRunningInBackground());
  lockTypeCombo_ = std::make_unique<Velunar::LockTypeCombo>(*LockTypeCombo);
  appLock_ = std::make_unique<AppLock>(navigator_);
  sessionLock_ = std::make_unique<SessionLock>(*appLock_, navigator_);
  windowTitle_ = std::make_unique<WindowTitle>(*Glib::wrap(root_.widget()), TandemoWebView);

  using platform::Element;
  subscriptions_ += platform::handLinkOver(*ForgotPassword);
  subscriptions_ += platform::Subscription(
      ForgotPassword->signal_clicked().connect(platform::guardedSlot([this] { ForgotPassword_Click(); })));
  subscriptions_ += layout.find("ContentMainPanel").onDoubleTapped([this](Element) { fullScreen_->doubleTapped(); });
  subscriptions_ += header.menuButton.onDoubleTapped([this](Element) { fullScreen_->doubleTapped(); });
  subscriptions_ += TandemoWebView.onLoaded([this](Element sender) { TandemoWebView_Loaded(sender); });
  WebViewEvents& events = TandemoWebView.events();
  subscriptions_ += events.longRunningScriptDetected.subscribe([this](WebView s) { TandemoWebView_LongRunningScriptDetected(s); });
  subscriptions_ += events.contentLoading.subscribe([this](WebView s) { TandemoWebView_ContentLoading(s); });
  subscriptions_ += events.scriptNotify.subscribe([this](WebView s) { TandemoWebView_ScriptNotify(s); });
  subscriptions_ += events.unsupportedUriSchemeIdentified.subscribe(
      [this](WebView s) { TandemoWebView_UnsupportedUriSchemeIdentified(s); });
  subscriptions_ += events.unviewableContentIdentified.subscribe(
      [this](WebView s) { TandemoWebView_UnviewableContentIdentified(s); });
  subscriptions_ += events.navigationFailed.subscribe(
      [this](WebView s, WebErrorStatus status) { TandemoWebView_NavigationFailed(s, status); });
  subscriptions_ += events.navigationStarting.subscribe([this](WebView s) { TandemoWebView_NavigationStarting(s); });
  subscriptions_ += events.navigationCompleted.subscribe([this](WebView s) { TandemoWebView_NavigationCompleted(s); });
  subscriptions_ += events.permissionRequested.subscribe(
      [this](WebView s, PermissionRequest& request) { TandemoWebView_PermissionRequested(s, request); });
  subscriptions_ += events.containsFullScreenElementChanged.subscribe(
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
void MainPage::ForgotPassword_Click() {
  CredentialsReset::ask(navigator_, [navigator = &navigator_](bool reset) {
    if (reset) navigator->reloadMainPage();
  });
}

void MainPage::TandemoWebView_ContainsFullScreenElementChanged(WebView sender) {
  fullScreen_->containsFullScreenElementChanged(sender);
}
void MainPage::showStoredSettings() {
  lockTypeCombo_->showStoredType();
  lockWithSessionSetting_->showStored();
  mediaFullScreenSetting_->showStored();
  keepRunningSetting_->showStored();
  themeSelection_->showStoredTheme();
  settingsPane_->showContactAddress();
}

}  // namespace Velunar
