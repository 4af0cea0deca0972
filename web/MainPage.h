/*
 * Gathers the element handles, the bindings and the event handlers of one page, with the method
 * bodies spread over several source files by topic. Construction runs InitializeComponent, which
 * fills the handles and connects the events; from then on the handlers are entered by callbacks.
 * The handles are the state they share: the navigation handlers, for instance, work together only
 * through the loading ring and the error elements. Callbacks and Bindings hold a plain pointer to
 * the page, so it must stay at one address while they can run.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "chrome/QuickAction.h"
#include "chrome/QuickActionCommand.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/GridView.h"
#include "platform/HyperlinkButton.h"
#include "platform/NoticeOverlay.h"
#include "platform/ObservableCollection.h"
#include "platform/Page.h"
#include "platform/PageType.h"
#include "platform/ProgressRing.h"
#include "platform/RadioButton.h"
#include "platform/SplitView.h"
#include "platform/TextBlock.h"
#include "platform/ToggleSwitch.h"
#include "platform/WebView.h"
#include "ui/MainPage_obj1_Bindings.h"

namespace Velunar {

// A declaration is enough for the unique_ptr member below, as long as the constructor and
// destructor are defined where the full type is known.
class LockTypeCombo;

// The page that hosts the service's web client, its quick actions and the settings pane.
class MainPage : public platform::Page {
 public:
  MainPage();
  ~MainPage() override;
  static const platform::PageType& Type();

  // Read by the Bindings on each Update; assigning to it does not by itself change the root
  // element.
  platform::FlowDirection currentDirection;
  // The Bindings pass this list to the bar as its item source, with quickActionItem building the
  // element for an entry.
  platform::ObservableCollection<QuickAction> quickActions;
  // Owned by the page and pointing back to it through SetDataRoot, so it must not be used after
  // the page is gone.
  std::unique_ptr<MainPage_obj1_Bindings> Bindings;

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
  platform::TextBlock LockTypeTitle;
  // The member has the same name as its type, so code inside the class must write
  // Velunar::LockTypeCombo to mean the type.
  std::unique_ptr<Velunar::LockTypeCombo> LockTypeCombo;
  platform::HyperlinkButton ForgotPassword;
  platform::Element ContentMainPanel;
  platform::Element WebAndWaterMArkContainer;
  platform::Element SimpleCover;
  platform::Element backPlaceHolder;
  platform::GridView QuickActionsContainer;
  platform::Button QuickActionExpander;
  // Also passed as the sender when the settings shortcut calls Hamburger_Click, so that path looks
  // like a click on the button.
  platform::Button Hamburger;
  // Active from the start of a navigation until its completed event.
  platform::ProgressRing WebLoadingRing;
  platform::WebView TandemoWebView;
  // Shown by a failed navigation, and collapsed again when the next one starts or the reload
  // shortcut is used.
  platform::Element NavigationErrorContainer;
  platform::Element WaterMark;
  platform::TextBlock ErrorTitle;
  platform::TextBlock ErrorText;
  platform::TextBlock ErrorTextInfo;

  // Has to run before other members touch the element handles; the constructor calls it first.
  void InitializeComponent();
  void setUpDesktopIntegration();  // web/MainPage.Shortcuts.cpp

  // Loading the web client.
  void TandemoWebView_Loaded(platform::Element sender);
  void loadTheTandemoPage_WithHeaders();

  // Navigation progress and errors.
  void TandemoWebView_NavigationStarting(platform::WebView sender);
  void TandemoWebView_ContentLoading(platform::WebView sender);
  void TandemoWebView_NavigationCompleted(platform::WebView sender);
  void TandemoWebView_NavigationFailed(platform::WebView sender, platform::WebErrorStatus status);

  // Permissions and script events.
  void TandemoWebView_PermissionRequested(platform::WebView sender, platform::PermissionRequest& request);
  void TandemoWebView_ScriptNotify(platform::WebView sender);
  void TandemoWebView_LongRunningScriptDetected(platform::WebView sender);
  void TandemoWebView_UnviewableContentIdentified(platform::WebView sender);
  void TandemoWebView_UnsupportedUriSchemeIdentified(platform::WebView sender);

  // Quick actions.
  void fillQuickActions();
  // Called by the item source for a list entry; the button it returns has its click already
  // connected to QuickActionsContainer_ItemClick.
  platform::Element quickActionItem(const QuickAction& action);
  // The bar's button for this action; empty when the bar has none.
  platform::Button quickActionButton(QuickActionCommand command) const;
  // Reached by a click on a bar button and by the F11 shortcut, which looks up the full-screen
  // button and passes it as the sender.
  void QuickActionsContainer_ItemClick(platform::Element sender);
  void QuickActionExpander_Click(platform::Element sender);

  // Locking.
  void tryLock();
  void lockTheApp();
  void requestLoginDetails();
  void ForgotPassword_Click(platform::Element sender);

  // Full screen and the menu button's visibility.
  bool controlsHidden = false;
  void tryToGetIntoFullscreen(platform::Button button);
  void MainPage_VisibleBoundsChanged();
  void TandemoWebView_ContainsFullScreenElementChanged(platform::WebView sender);
  void MediaFullScreenSwitch_Loaded(platform::Element sender);
  void MediaFullScreenSwitch_Toggled(platform::Element sender);
  void ContentMainPanel_DoubleTapped(platform::Element sender);
  void hideControls();
  void showControls();

  // Screenshots.
  void takeScreenshot();

  // Theme.
  void DarkRadio_Click(platform::Element sender);
  void DarkRadio_Loaded(platform::Element sender);
  void LightRadio_Loaded(platform::Element sender);

  // Settings pane.
  void Hamburger_Click(platform::Element sender);
  void ClosePanel_Click(platform::Element sender);
  void ClosePanel_Loaded(platform::Element sender);
  void Privacy_Click(platform::Element sender);
  void ContactUsEmail_Loaded(platform::Element sender);

 private:
  // Set at the start of InitializeComponent, which makes repeated calls do nothing.
  bool _contentLoaded = false;
  // Held while the page listens to the window's visible-bounds changes.
  platform::Subscription visibleBoundsSubscription_;
  // Lets work that outlives a handler (a screenshot) tell whether the page still exists.
  std::shared_ptr<MainPage*> lifetime_ = std::make_shared<MainPage*>(this);
};

}  // namespace Velunar
