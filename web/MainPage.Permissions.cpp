// How the main page answers the web client's permission requests and script events.
#include <stdexcept>

#include "app/Configuration.h"
#include "platform/Uri.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"
#include "web/MainPage.h"
#include "web/PermissionList.h"

namespace Velunar {

void MainPage::TandemoWebView_PermissionRequested(platform::WebView, platform::PermissionRequest& request) {
  const auto address = platform::Uri::parse(request.Uri());
  if (!address) throw std::invalid_argument("A permission request without an address");
  if (address->Host() != Configuration::current().serviceHostName()) return;
  request.Allow();
  const std::string stored = MyRoaming::getRoamingField(RoamingFields::SAVED_PERMISSIONS, "");
  MyRoaming::setRoamingField(RoamingFields::SAVED_PERMISSIONS, withPermissionId(stored, request.Id()));
}

// The web view's own handling of these stays in force.
void MainPage::TandemoWebView_ScriptNotify(platform::WebView) {}
void MainPage::TandemoWebView_LongRunningScriptDetected(platform::WebView) {}
void MainPage::TandemoWebView_UnviewableContentIdentified(platform::WebView) {}
void MainPage::TandemoWebView_UnsupportedUriSchemeIdentified(platform::WebView) {}

}  // namespace Velunar
