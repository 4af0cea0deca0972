/*
 * Runs the login page: it loads the stored credentials, then opens the main page by itself or once
 * both fields match. Typing sets two flags, the user name's directly and the password's only when
 * PasswordCheck answers, and each path ends in tryLogin, which navigates when both flags are set.
 * A confirmed reset clears the credentials and web data, then forces both flags to take the same
 * way out. The static islogged carries over from one page object to the next within the process.
 */
#include "lock/ConnectPage.h"

#include "app/App.h"
#include "app/Dialogs.h"
#include "lock/LockPolicy.h"
#include "lock/LockStatusType.h"
#include "platform/Dispatch.h"
#include "platform/Layout.h"
#include "platform/ResourceLoader.h"
#include "platform/Text.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"
#include "web/MainPage.h"

namespace Velunar {

// Starts false in each process, which is how the lock policy tells the first login page of a
// launch from a later one.
bool ConnectPage::islogged = false;

const platform::PageType& ConnectPage::Type() {
  static const platform::PageType type = platform::pageTypeOf<ConnectPage>("Velunar::ConnectPage");
  return type;
}

ConnectPage::ConnectPage() : currentDirection(App::currentDirection) {
  InitializeComponent();
  const bool dark = MyRoaming::getRoamingField(RoamingFields::SAVED_THEME, "Light") == "Dark";
  // Any stored text other than exactly "Dark" gives the light theme.
  setRequestedTheme(dark ? platform::ElementTheme::Dark : platform::ElementTheme::Light);
  // Must run before the PasswordCheck is built, since that takes savedPassword as its reference.
  getSavedUserAndPassword();
  passwordCheck = std::make_unique<PasswordCheck>(
      savedPassword, [this](const PasswordCheck::Answer& answer) { PasswordField_Checked(answer); });
  // As the first operand isNoLoginRequired runs even when credentials are empty, so its default
  // for the manual status still gets written. A missing user name or password alone is enough to
  // let the user through, as there is nothing to compare with.
  if (isNoLoginRequired() || savedUser.empty() || savedPassword.empty()) {
    isUserMatch = isPassMatch = true;
    // Navigation waits until the constructor has returned; the weak pointer drops the step if the
    // page is destroyed before then.
    platform::runLater(10, [self = std::weak_ptr<ConnectPage*>(self_)] {
      if (const auto page = self.lock()) {
        islogged = true;
        (*page)->tryLogin();
      }
    });
  }
}

void ConnectPage::InitializeComponent() {
  // A second call would load the layout again and attach the handlers twice.
  if (_contentLoaded) return;
  _contentLoaded = true;
  platform::Layout layout("ConnectPage.ui");
  setRoot(layout.root());

  Bindings = std::make_unique<ConnectPage_obj1_Bindings>();
  Bindings->SetDataRoot(this);
  Bindings->SetRoot(layout.root());
  // The bindings have both their roots by now, but are initialised only when the page starts
  // loading.
  onLoading([this] { Bindings->Initialize(); });

  Logo = layout.find("Logo");
  FieldsContainer = layout.find("FieldsContainer");
  UserNameField = layout.get<platform::TextBox>("UserNameField");
  PasswordField = layout.get<platform::PasswordBox>("PasswordField");
  ForgotPassword = layout.get<platform::HyperlinkButton>("ForgotPassword");

  using platform::Element;
  UserNameField.onTextChanged([this](Element sender) { UserNameField_TextChanged(sender); });
  PasswordField.onPasswordChanged([this](Element sender) { PasswordField_PasswordChanged(sender); });
  ForgotPassword.onClick([this](Element sender) { ForgotPassword_Click(sender); });
}

bool ConnectPage::isNoLoginRequired() { return LockPolicy::isNoLoginRequired(islogged); }

void ConnectPage::getSavedUserAndPassword() {
  savedUser = MyRoaming::getRoamingField(RoamingFields::SAVED_USERNAME, "");
  savedPassword = MyRoaming::getRoamingField(RoamingFields::SAVED_PASSWORD, "");
}

void ConnectPage::UserNameField_TextChanged(platform::Element) {
  // Case is ignored on both sides, so "ANNA" matches a stored "Anna"; spaces are not trimmed, so
  // "anna " does not.
  isUserMatch = platform::lowerCase(UserNameField.text()) == platform::lowerCase(savedUser);
  tryLogin();
}

void ConnectPage::PasswordField_PasswordChanged(platform::Element) {
  // The derivation takes long: the new text does not match until its check answers.
  isPassMatch = false;
  passwordCheck->check(PasswordField.password());
}

void ConnectPage::PasswordField_Checked(const PasswordCheck::Answer& answer) {
  // Plain password text from an older version is replaced by a record, unless it changed meanwhile.
  if (answer.replacement && MyRoaming::getRoamingField(RoamingFields::SAVED_PASSWORD, "") == savedPassword)
    MyRoaming::setRoamingField(RoamingFields::SAVED_PASSWORD, *answer.replacement);
  // Set after the stored text has been upgraded, because tryLogin may leave this page straight
  // away.
  isPassMatch = answer.matches;
  tryLogin();
}

void ConnectPage::tryLogin() {
  if (!isUserMatch || !isPassMatch) return;
  // Consumed before navigating, so that one late event, such as another password answer, finds the
  // pair incomplete and does not navigate again.
  isUserMatch = isPassMatch = false;
  islogged = true;
  // Otherwise an earlier LOCKED would stay stored and, with the manual lock type, make the next
  // launch ask for a login.
  MyRoaming::setRoamingField(RoamingFields::MANUAL_LOCK_LAST_STATUS, lockStatusName(LockStatusType::UNLOCKED));
  platform::Window::Current().Content()->Navigate(MainPage::Type());
}

void ConnectPage::ForgotPassword_Click(platform::Element) {
  ResetTheLoginDetails([self = std::weak_ptr<ConnectPage*>(self_)](bool reset) {
    // The answer can come after the page has gone; the reset then still stands, but there is
    // nothing to navigate from.
    const auto page = self.lock();
    if (!reset || !page) return;
    (*page)->isUserMatch = (*page)->isPassMatch = true;
    (*page)->tryLogin();
  });
}

void ConnectPage::ResetTheLoginDetails(std::function<void(bool reset)> done) {
  confirmWithCommands("ForgotPasswordTitle", "ForgotPasswordContent", "Cancel", "Reset", [done](bool confirmed) {
    if (!confirmed) {
      if (done) done(false);
      return;
    }
    // A web client left alive could write its session back after the clearing.
    platform::WebView::UnloadAllAsync([done] {
      // With these empty, the next login page built lets the user through without asking.
      MyRoaming::setRoamingField(RoamingFields::SAVED_USERNAME, "");
      MyRoaming::setSavedPassword("");
      platform::WebView::ClearTemporaryWebDataAsync([done](platform::AsyncResult<void> cleared) {
        const auto finish = [done] {
          if (done) done(true);
        };
        // Fetching the result rethrows a failed clearing; done(true) then waits until the message
        // is dismissed, as finish is handed to it.
        try {
          cleared.get();
        } catch (const std::exception& failure) {
          // The credentials are gone all the same; the user must know the web client's data is not.
          const std::string text = platform::ResourceLoader().GetString(
              "The saved user name and password were removed, but Velunar could not clear the data "
              "that the web client keeps on this device. {0}");
          showPlainMessage(platform::fillIn(text, {failure.what()}), finish);
          return;
        }
        finish();
      });
    });
  });
}

}  // namespace Velunar
