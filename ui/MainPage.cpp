#include "ui/MainPage.h"

#include <gtk/gtk.h>

#include "lock/CredentialsReset.h"
#include "platform/Dialogs.h"
#include "platform/DoubleTap.h"
#include "platform/Event.h"
#include "platform/Launcher.h"
#include "platform/Toasts.h"
#include "settings/BuildConfig.h"
#include "settings/Configuration.h"
#include "settings/StartAtLogin.h"
#include "web/Notifications.h"

namespace Velunar {

MainPage::MainPage(Navigator& navigator)
    : navigator_(navigator) {
  WebView::registerType();
  const platform::Layout layout("MainPage.ui");
  root_ = &layout.root();
  // The page keeps its tree; the window's stack holds it only while the page is in it.
  g_object_ref_sink(root_->gobj());
  takeWidgets(layout);
  AppVersion->set_text(BuildConfig::shownVersion);

  const platform::Toasts toasts(*Notices);
  webClient_ =
      std::make_unique<WebClient>(TandemoWebView, *WebLoadingRing, *NavigationErrorContainer, *ErrorTextInfo, toasts);
  const platform::HeaderControls& header = platform::Window::get().header();
  quickActionBar_ = std::make_unique<QuickActionBar>(*header.quickActions, *header.expander, *header.menuButton);
  fullScreen_ = std::make_unique<FullScreen>(*header.fullScreen, *header.menuButton);
  findBar_ = std::make_unique<FindBar>(
      FindBar::Controls{*FindBarContainer, *FindEntry, *FindPrevious, *FindNext, *FindMatches,
                        layout.widget<Gtk::Button>("FindClose")},
      TandemoWebView);
  screenshot_ = std::make_unique<Screenshot>(*WebAndWaterMArkContainer, *WaterMark, *SimpleCover, toasts);
  themeSelection_ = std::make_unique<ThemeSelection>(*DarkRadio, *LightRadio);
  settingsPane_ = std::make_unique<SettingsPane>(*SettingsFlap, *ClosePanel, *PrivacyButton, *ContactUsEmail);
  mediaFullScreenSetting_ = std::make_unique<SettingSwitch>(*MediaFullScreenSwitch, StoredSwitch::mediaFullScreen());
  lockWithSessionSetting_ = std::make_unique<SettingSwitch>(*LockWithSessionSwitch, StoredSwitch::lockWithSession());
  keepRunningSetting_ = std::make_unique<SettingSwitch>(*KeepRunningSwitch, StoredSwitch::keepRunningInBackground());
  startAtLoginSetting_ = std::make_unique<SettingSwitch>(*StartAtLoginSwitch, StartAtLogin::read, StartAtLogin::write);
  lockTypeCombo_ = std::make_unique<Velunar::LockTypeCombo>(*LockTypeCombo);
  appLock_ = std::make_unique<AppLock>(navigator_);
  sessionLock_ = std::make_unique<SessionLock>(*appLock_, navigator_);
  idleLock_ = std::make_unique<IdleLock>(*appLock_, navigator_);
  idleLimitChoice_ = std::make_unique<IdleLimitChoice>(*LockAfterIdleRow, [this] { idleLock_->restart(); });
  credentialsChange_ = std::make_unique<CredentialsChange>(*PasswordButton);
  windowTitle_ = std::make_unique<WindowTitle>(*root_, TandemoWebView);
  listen(layout, header);
  handleWindowActions();
  Notifications::setIsLocked([navigator = &navigator_] { return !navigator->isMainPageShown(); });
}

MainPage::~MainPage() { g_object_unref(root_->gobj()); }

void MainPage::takeWidgets(const platform::Layout& layout) {
  Notices = &layout.widget<Gtk::Widget>("Notices");
  SettingsFlap = ADW_FLAP(layout.widget<Gtk::Widget>("SettingsFlap").gobj());
  ClosePanel = &layout.widget<Gtk::Button>("ClosePanel");
  AppVersion = &layout.widget<Gtk::Label>("AppVersion");
  PrivacyButton = &layout.widget<Gtk::Button>("PrivacyButton");
  ContactUsEmail = &layout.widget<Gtk::LinkButton>("ContactUsEmail");
  DarkRadio = &layout.widget<Gtk::CheckButton>("DarkRadio");
  LightRadio = &layout.widget<Gtk::CheckButton>("LightRadio");
  MediaFullScreenSwitch = &layout.widget<Gtk::Switch>("MediaFullScreenSwitch");
  LockWithSessionSwitch = &layout.widget<Gtk::Switch>("LockWithSessionSwitch");
  KeepRunningSwitch = &layout.widget<Gtk::Switch>("KeepRunningSwitch");
  StartAtLoginSwitch = &layout.widget<Gtk::Switch>("StartAtLoginSwitch");
  LockTypeCombo = &layout.widget<Gtk::ComboBox>("LockTypeCombo");
  LockAfterIdleRow = ADW_COMBO_ROW(layout.widget<Gtk::Widget>("LockAfterIdleRow").gobj());
  PasswordButton = &layout.widget<Gtk::Button>("PasswordButton");
  ForgotPassword = &layout.widget<Gtk::LinkButton>("ForgotPassword");
  FindBarContainer = &layout.widget<Gtk::SearchBar>("FindBar");
  FindEntry = &layout.widget<Gtk::SearchEntry>("FindEntry");
  FindPrevious = &layout.widget<Gtk::Button>("FindPrevious");
  FindNext = &layout.widget<Gtk::Button>("FindNext");
  FindMatches = &layout.widget<Gtk::Label>("FindMatches");
  WebAndWaterMArkContainer = &layout.widget<Gtk::Widget>("WebAndWaterMArkContainer");
  SimpleCover = &layout.widget<Gtk::Widget>("SimpleCover");
  WebLoadingRing = &layout.widget<Gtk::Spinner>("WebLoadingRing");
  TandemoWebView = layout.get<WebView>("TandemoWebView");
  NavigationErrorContainer = &layout.widget<Gtk::Widget>("NavigationErrorContainer");
  WaterMark = &layout.widget<Gtk::Widget>("WaterMark");
  ErrorTitle = &layout.widget<Gtk::Label>("ErrorTitle");
  ErrorTextInfo = &layout.widget<Gtk::Label>("ErrorTextInfo");
}

void MainPage::listen(const platform::Layout& layout, const platform::HeaderControls& header) {
  subscriptions_ += platform::handLinkOver(*ForgotPassword);
  // The reset took the web client down; the main page shown by then, this one or a newer one, loads it anew.
  subscriptions_ += platform::Subscription(ForgotPassword->signal_clicked().connect(platform::guardedSlot([this] {
    CredentialsReset::ask(navigator_, [navigator = &navigator_](bool reset) {
      if (reset) navigator->reloadMainPage();
    });
  })));
  // A lock closes the pane with the dialogs: it is not open over the page after the login.
  subscriptions_ += platform::onCloseDialogs([this] { settingsPane_->close(); });
  subscriptions_ +=
      platform::onDoubleTap(layout.widget<Gtk::Widget>("ContentMainPanel"), [this] { fullScreen_->doubleTapped(); });
  subscriptions_ += platform::onDoubleTap(*header.menuButton, [this] { fullScreen_->doubleTapped(); });
  WebViewEvents& events = TandemoWebView.events();
  subscriptions_ += events.loadStarted.subscribe([this](WebView) { webClient_->loadStarted(); });
  subscriptions_ += events.loadFinished.subscribe([this](WebView) { webClient_->loadFinished(); });
  subscriptions_ += events.loadFailed.subscribe(
      [this](WebView, WebErrorStatus status) { webClient_->loadFailed(status); });
  subscriptions_ += events.permissionRequested.subscribe(
      [this](WebView, PermissionRequest& request) { webClient_->permissionRequested(request); });
  subscriptions_ += events.fullScreenElementChanged.subscribe(
      [this](WebView sender) { fullScreen_->fullScreenElementChanged(sender); });
}

void MainPage::handleWindowActions() {
  platform::Window& window = platform::Window::get();
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"lock", [this] { appLock_->tryLock(); }},
      {"reload", [this] { webClient_->reload(); }},
      {"screenshot", [this] { screenshot_->takeScreenshot(); }},
      {"fullscreen", [this] { fullScreen_->tryToGetIntoFullscreen(); }},
      {"find", [this] { findBar_->open(); }},
      {"zoom-in", [this] { webClient_->zoomIn(); }},
      {"zoom-out", [this] { webClient_->zoomOut(); }},
      {"zoom-reset", [this] { webClient_->resetZoom(); }},
  };
  for (const auto& [name, handler] : handlers) subscriptions_ += window.onAction(name, handler);
}

void MainPage::toggleSettings() { settingsPane_->toggle(); }

void MainPage::showWebClient() { webClient_->show(Configuration::current().onPhone()); }

void MainPage::loadWebClient() { webClient_->load(Configuration::current().onPhone()); }

void MainPage::showStoredSettings() {
  lockTypeCombo_->showStoredType();
  idleLimitChoice_->showStored();
  credentialsChange_->showStored();
  idleLock_->restart();
  lockWithSessionSetting_->showStored();
  mediaFullScreenSetting_->showStored();
  keepRunningSetting_->showStored();
  startAtLoginSetting_->showStored();
  themeSelection_->showStoredTheme();
  settingsPane_->showContactAddress();
}

}  // namespace Velunar
