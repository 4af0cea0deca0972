#pragma once
#include <adwaita.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/combobox.h>
#include <gtkmm/label.h>
#include <gtkmm/linkbutton.h>
#include <gtkmm/spinner.h>
#include <gtkmm/switch.h>

#include <memory>

#include "chrome/FindBar.h"
#include "chrome/FullScreen.h"
#include "chrome/QuickActionBar.h"
#include "chrome/Screenshot.h"
#include "chrome/SettingSwitch.h"
#include "chrome/SettingsPane.h"
#include "chrome/ThemeSelection.h"
#include "chrome/WindowTitle.h"
#include "lock/AppLock.h"
#include "lock/CredentialsChange.h"
#include "lock/IdleLimitChoice.h"
#include "lock/IdleLock.h"
#include "lock/LockTypeCombo.h"
#include "lock/Navigator.h"
#include "lock/SessionLock.h"
#include "platform/Layout.h"
#include "platform/Subscription.h"
#include "platform/Window.h"
#include "web/WebClient.h"
#include "web/WebView.h"

namespace Velunar {

// The page that hosts the service's web client, its quick actions and the
// settings pane; each event goes to the subsystem that owns it.
class MainPage {
 public:
  explicit MainPage(Navigator& navigator);
  MainPage(const MainPage&) = delete;
  MainPage& operator=(const MainPage&) = delete;
  ~MainPage();

  Gtk::Widget& root() const { return *root_; }
  // Each time the page is shown: the settings pane shows what is stored, and the web
  // client loads unless the web view still holds it.
  void showStoredSettings();
  void showWebClient();
  // Loads the web client anew, as after a reset took it down.
  void loadWebClient();
  // Opens the settings pane, or closes it when open.
  void toggleSettings();
  WebClient& webClient() const { return *webClient_; }

  // Widgets of the layout that tests reach; the page's tree owns them.
  Gtk::Widget* Notices = nullptr;
  AdwFlap* SettingsFlap = nullptr;
  Gtk::Button* ClosePanel = nullptr;
  Gtk::Label* AppVersion = nullptr;
  Gtk::Button* PrivacyButton = nullptr;
  Gtk::LinkButton* ContactUsEmail = nullptr;
  Gtk::CheckButton* DarkRadio = nullptr;
  Gtk::CheckButton* LightRadio = nullptr;
  Gtk::Switch* MediaFullScreenSwitch = nullptr;
  Gtk::Switch* LockWithSessionSwitch = nullptr;
  Gtk::Switch* KeepRunningSwitch = nullptr;
  Gtk::Switch* StartAtLoginSwitch = nullptr;
  Gtk::ComboBox* LockTypeCombo = nullptr;
  AdwComboRow* LockAfterIdleRow = nullptr;
  Gtk::Button* PasswordButton = nullptr;
  Gtk::LinkButton* ForgotPassword = nullptr;
  Gtk::SearchBar* FindBarContainer = nullptr;
  Gtk::SearchEntry* FindEntry = nullptr;
  Gtk::Button* FindPrevious = nullptr;
  Gtk::Button* FindNext = nullptr;
  Gtk::Label* FindMatches = nullptr;
  Gtk::Widget* WebAndWaterMArkContainer = nullptr;
  Gtk::Widget* SimpleCover = nullptr;
  Gtk::Spinner* WebLoadingRing = nullptr;
  WebView TandemoWebView;
  Gtk::Widget* NavigationErrorContainer = nullptr;
  Gtk::Widget* WaterMark = nullptr;
  Gtk::Label* ErrorTitle = nullptr;
  Gtk::Label* ErrorTextInfo = nullptr;

 private:
  void takeWidgets(const platform::Layout& layout);
  void listen(const platform::Layout& layout, const platform::HeaderControls& header);
  void handleWindowActions();

  Gtk::Widget* root_;
  Navigator& navigator_;
  std::unique_ptr<WebClient> webClient_;
  std::unique_ptr<QuickActionBar> quickActionBar_;
  std::unique_ptr<FullScreen> fullScreen_;
  std::unique_ptr<FindBar> findBar_;
  std::unique_ptr<Screenshot> screenshot_;
  std::unique_ptr<ThemeSelection> themeSelection_;
  std::unique_ptr<SettingsPane> settingsPane_;
  std::unique_ptr<SettingSwitch> mediaFullScreenSetting_;
  std::unique_ptr<SettingSwitch> lockWithSessionSetting_;
  std::unique_ptr<SettingSwitch> keepRunningSetting_;
  std::unique_ptr<SettingSwitch> startAtLoginSetting_;
  std::unique_ptr<Velunar::LockTypeCombo> lockTypeCombo_;
  std::unique_ptr<AppLock> appLock_;
  std::unique_ptr<SessionLock> sessionLock_;
  std::unique_ptr<IdleLock> idleLock_;
  std::unique_ptr<IdleLimitChoice> idleLimitChoice_;
  std::unique_ptr<CredentialsChange> credentialsChange_;
  std::unique_ptr<WindowTitle> windowTitle_;
  // Last, so that no handler runs once the rest is being destroyed.
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
