#include "lock/ConnectPage.h"

#include "app/App.h"
#include "platform/Dispatch.h"
#include "platform/Layout.h"
#include "platform/Window.h"
#include "web/MainPage.h"

namespace Velunar {

const platform::PageType& ConnectPage::Type() {
  static const platform::PageType type = platform::pageTypeOf<ConnectPage>("Velunar::ConnectPage");
  return type;
}

ConnectPage::ConnectPage() : currentDirection(App::currentDirection) {
  InitializeComponent();
  platform::runLater(10, [] { platform::Window::Current().Content()->Navigate(MainPage::Type()); });
}

void ConnectPage::InitializeComponent() {
  if (_contentLoaded) return;
  _contentLoaded = true;
  platform::Layout layout("ConnectPage.ui");
  setRoot(layout.root());
  onLoading([this] { Root().setFlowDirection(currentDirection); });
  Logo = layout.find("Logo");
  FieldsContainer = layout.find("FieldsContainer");
  UserNameField = layout.find("UserNameField");
  PasswordField = layout.find("PasswordField");
  ForgotPassword = layout.get<platform::HyperlinkButton>("ForgotPassword");
}

}  // namespace Velunar
