/*
 * Builds the main page from its layout and starts the service's web client in it. The constructor
 * calls InitializeComponent, which looks up the named elements, connects their events to the
 * page's methods and sets up the shortcuts; the remaining constructor steps then use those
 * elements. Afterwards control comes in through events: the page's loading event runs the
 * Bindings, and the web view's loaded event starts the navigation, by one route on a mobile device
 * and by another elsewhere. The handlers capture the page itself, so they rely on it being alive
 * when they run.
 */
#include "web/MainPage.h"

#include "app/App.h"
#include "app/Configuration.h"
#include "app/Dialogs.h"
#include "app/Tools.h"
#include "chrome/ThemeChoice.h"
#include "lock/LockTypeCombo.h"
#include "platform/Layout.h"
#include "platform/ResourceLoader.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"
#include "web/VersionText.h"

namespace Velunar {
namespace {
// Goes only into the request built by loadTheTandemoPage_WithHeaders, and names a desktop Firefox
// on Windows.
const std::string desktopUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";

std::string secureServiceAddress() { return "https://" + Configuration::current().serviceHost + "/"; }
std::string plainServiceAddress() { return "http://" + Configuration::current().serviceHost; }
}  // namespace

// The function-local static is built on the first call and shared by later ones, so the returned
// reference stays valid; the lock check in the shortcuts code compares the shown page's type with
// it.
const platform::PageType& MainPage::Type() {
  static const platform::PageType type = platform::pageTypeOf<MainPage>("Velunar::MainPage");
  return type;
}

// The direction is copied from App once, at construction, and must be there before the Bindings
// hand it to the root. InitializeComponent has to come first in the body, since the later lines
// use the web view and text handles it fills.
MainPage::MainPage() : currentDirection(App::currentDirection) {
  InitializeComponent();
  // A page built after a theme change, or at a later start, shows the stored choice at once.
  setRequestedTheme(ThemeChoice::forNewPage(MyRoaming::getRoamingField(RoamingFields::SAVED_THEME, "")));
  TandemoWebView.setIsJavaScriptEnabled(true);
  AppVersion.setText(versionText(platform::Package::Version()));
  fillQuickActions();
}

// Defaulted here and not in the header, where LockTypeCombo is only declared: destroying the
// unique_ptr that owns it needs the complete type.
MainPage::~MainPage() = default;

void MainPage::InitializeComponent() {
  // A second call returns at once; without this the layout would be built again and the handles
  // replaced.
  if (_contentLoaded) return;
  _contentLoaded = true;
  platform::Layout layout("MainPage.ui");
  setRoot(layout.root());

  // Created before the layout's elements are fetched, because SetQuickActionsContainer is called
  // on it further down.
  Bindings = std::make_unique<MainPage_obj1_Bindings>();
  Bindings->SetDataRoot(this);
  Bindings->SetRoot(layout.root());
  // The callback reads Bindings when the page loads, not now, so the grid set below is in place if
  // loading comes after this method. Initialize does its work once, even if the event repeats.
  onLoading([this] { Bindings->Initialize(); });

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
  DarkRadio.setGroupName("ThemeRadio");
  DarkRadio.setTag("0");
  LightRadio = layout.get<platform::RadioButton>("LightRadio");
  LightRadio.setGroupName("ThemeRadio");
  LightRadio.setTag("1");
  MediaFullScreenType = layout.get<platform::TextBlock>("MediaFullScreenType");
  MediaFullScreenSwitch = layout.get<platform::ToggleSwitch>("MediaFullScreenSwitch");
  LockTypeTitle = layout.get<platform::TextBlock>("LockTypeTitle");
  // The Velunar:: prefix is needed: inside the class the plain name LockTypeCombo means the
  // member, not the type.
  LockTypeCombo = std::make_unique<Velunar::LockTypeCombo>(layout.get<platform::ComboBox>("LockTypeCombo"));
  ForgotPassword = layout.get<platform::HyperlinkButton>("ForgotPassword");
  ContentMainPanel = layout.find("ContentMainPanel");
  WebAndWaterMArkContainer = layout.find("WebAndWaterMArkContainer");
  SimpleCover = layout.find("SimpleCover");
  backPlaceHolder = layout.find("backPlaceHolder");
  QuickActionsContainer = layout.get<platform::GridView>("QuickActionsContainer");
  // Must follow the assignment above, since the Bindings store the handle they are given at this
  // moment. With an empty one, Update_quickActions would return without filling the bar.
  Bindings->SetQuickActionsContainer(QuickActionsContainer);
  QuickActionExpander = layout.get<platform::Button>("QuickActionExpander");
  Hamburger = layout.get<platform::Button>("Hamburger");
  WebLoadingRing = layout.get<platform::ProgressRing>("WebLoadingRing");
  TandemoWebView = layout.get<platform::WebView>("TandemoWebView");
  NavigationErrorContainer = layout.find("NavigationErrorContainer");
  WaterMark = layout.find("WaterMark");
  ErrorTitle = layout.get<platform::TextBlock>("ErrorTitle");
  ErrorText = layout.get<platform::TextBlock>("ErrorText");
  ErrorTextInfo = layout.get<platform::TextBlock>("ErrorTextInfo");

  using platform::Element;
  ClosePanel.onLoaded([this](Element sender) { ClosePanel_Loaded(sender); });
  ClosePanel.onClick([this](Element sender) { ClosePanel_Click(sender); });
  PrivacyButton.onClick([this](Element sender) { Privacy_Click(sender); });
  ContactUsEmail.onLoaded([this](Element sender) { ContactUsEmail_Loaded(sender); });
  DarkRadio.onClick([this](Element sender) { DarkRadio_Click(sender); });
  DarkRadio.onLoaded([this](Element sender) { DarkRadio_Loaded(sender); });
  LightRadio.onLoaded([this](Element sender) { LightRadio_Loaded(sender); });
  // Both radios report to DarkRadio_Click and share a group name; their tags, "0" for DarkRadio
  // and "1" for LightRadio, differ.
  LightRadio.onClick([this](Element sender) { DarkRadio_Click(sender); });
  MediaFullScreenSwitch.onLoaded([this](Element sender) { MediaFullScreenSwitch_Loaded(sender); });
  MediaFullScreenSwitch.onToggled([this](Element sender) { MediaFullScreenSwitch_Toggled(sender); });
  ForgotPassword.onClick([this](Element sender) { ForgotPassword_Click(sender); });
  ContentMainPanel.onDoubleTapped([this](Element sender) { ContentMainPanel_DoubleTapped(sender); });
  QuickActionExpander.onClick([this](Element sender) { QuickActionExpander_Click(sender); });
  Hamburger.onClick([this](Element sender) { Hamburger_Click(sender); });
  // The menu button gets the same double-tap handler as the content panel, next to its own click
  // handler.
  Hamburger.onDoubleTapped([this](Element sender) { ContentMainPanel_DoubleTapped(sender); });
  TandemoWebView.onLoaded([this](Element sender) { TandemoWebView_Loaded(sender); });
  TandemoWebView.onLongRunningScriptDetected([this](platform::WebView s) { TandemoWebView_LongRunningScriptDetected(s); });
  TandemoWebView.onContentLoading([this](platform::WebView s) { TandemoWebView_ContentLoading(s); });
  TandemoWebView.onScriptNotify([this](platform::WebView s) { TandemoWebView_ScriptNotify(s); });
  TandemoWebView.onUnsupportedUriSchemeIdentified(
      [this](platform::WebView s) { TandemoWebView_UnsupportedUriSchemeIdentified(s); });
  TandemoWebView.onUnviewableContentIdentified([this](platform::WebView s) { TandemoWebView_UnviewableContentIdentified(s); });
  TandemoWebView.onNavigationFailed(
      [this](platform::WebView s, platform::WebErrorStatus status) { TandemoWebView_NavigationFailed(s, status); });
  TandemoWebView.onNavigationStarting([this](platform::WebView s) { TandemoWebView_NavigationStarting(s); });
  TandemoWebView.onNavigationCompleted([this](platform::WebView s) { TandemoWebView_NavigationCompleted(s); });
  // The request is passed by reference because the handler answers it by calling Allow on that
  // very object.
  TandemoWebView.onPermissionRequested(
      [this](platform::WebView s, platform::PermissionRequest& request) { TandemoWebView_PermissionRequested(s, request); });
  TandemoWebView.onContainsFullScreenElementChanged(
      [this](platform::WebView s) { TandemoWebView_ContainsFullScreenElementChanged(s); });
  // Kept after the lookups: it applies the stored zoom to TandemoWebView straight away and
  // attaches the shortcuts to the root set above.
  setUpDesktopIntegration();
}

// The quick-action bar's item template: a glyph button tagged with its action.
platform::Element MainPage::quickActionItem(const QuickAction& action) {
  platform::Button button = platform::Button::create();
  button.setContent(action.Symbol);
  // All the buttons share one click handler, which receives just the sender, so the action has to
  // travel on the button itself.
  button.setTag(action.Tag);
  // Name serves as a resource key, not as display text. The looked-up text is used twice, as the
  // accessible name and as the tooltip, because the button's content is only the action's symbol.
  const std::string name = platform::ResourceLoader().GetString(action.Name);
  button.setAccessibleName(name);
  button.setToolTip(name);
  button.onClick([this](platform::Element sender) { QuickActionsContainer_ItemClick(sender); });
  return button;
}

void MainPage::TandemoWebView_Loaded(platform::Element) {
  if (Tools::IsMobileDevice()) {
    loadTheTandemoPage_WithHeaders();
  } else {
    try {
      platform::HttpCookie cookie{"fooName", Configuration::current().serviceHostName(), "/", "ngvZghal"};
      // Set before navigating, so that the cookie is already in place for the first request to the
      // service.
      platform::CookieManager::SetCookie(cookie, false);
      TandemoWebView.Navigate(plainServiceAddress());
    } catch (...) {
      return;  // the remaining steps are skipped, silently
    }
  }
  // The mobile route gets here even when its request failed with a standard exception, because
  // loadTheTandemoPage_WithHeaders catches that itself. On the other route a failure has already
  // returned above.
  TandemoWebView.setIsJavaScriptEnabled(true);
  TandemoWebView.setIsIndexedDBEnabled(true);
}

// Navigates with a hand-built request instead of a bare address, because that is how the
// User-Agent header gets in. It uses the https address, while the other route in
// TandemoWebView_Loaded uses http.
void MainPage::loadTheTandemoPage_WithHeaders() {
  try {
    platform::HttpRequestMessage request;
    request.Method = "GET";
    request.RequestUri = secureServiceAddress();
    request.Headers.emplace_back("User-Agent", desktopUserAgent);
    TandemoWebView.NavigateWithHttpRequestMessage(request);
  } catch (const std::exception& failure) {
    // Standard exceptions end here as a message to the user; an exception of another type would
    // still reach the caller.
    showPlainMessage(failure.what());
  }
}

}  // namespace Velunar
