#include "web/WebClient.h"

#include <stdexcept>

#include "platform/Dialogs.h"
#include "platform/ResourceLoader.h"
#include "platform/Uri.h"
#include "settings/Configuration.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"
#include "web/PermissionList.h"
#include "web/ServiceSite.h"
#include "web/ZoomLevel.h"

namespace Velunar {
namespace {
const std::string desktopUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";

std::string secureServiceAddress() { return "https://" + Configuration::current().serviceHost + "/"; }
std::string plainServiceAddress() { return "http://" + Configuration::current().serviceHost; }
}  // namespace

WebClient::WebClient(platform::WebView view, platform::ProgressRing loadingRing, platform::Element errorContainer,
                     platform::TextBlock errorTextInfo, platform::NoticeOverlay notices)
    : view_(view),
      loadingRing_(loadingRing),
      errorContainer_(errorContainer),
      errorTextInfo_(errorTextInfo),
      notices_(notices) {
  view_.setIsJavaScriptEnabled(true);
  view_.setZoomLevel(ZoomLevel::parse(MyRoaming::getRoamingField(RoamingFields::WEB_ZOOM_LEVEL, "")));
}

void WebClient::load(bool onPhone) {
  if (onPhone) {
    loadTheTandemoPage_WithHeaders();
  } else {
    try {
      platform::HttpCookie cookie{"fooName", Configuration::current().serviceHostName(), "/", "ngvZghal"};
      platform::CookieManager::SetCookie(cookie, false);
      view_.Navigate(plainServiceAddress());
    } catch (...) {
      return;  // the remaining steps are skipped, silently
    }
  }
  view_.setIsJavaScriptEnabled(true);
  view_.setIsIndexedDBEnabled(true);
}

void WebClient::loadTheTandemoPage_WithHeaders() {
  try {
    platform::HttpRequestMessage request;
    request.Method = "GET";
    request.RequestUri = secureServiceAddress();
    request.Headers.emplace_back("User-Agent", desktopUserAgent);
    view_.NavigateWithHttpRequestMessage(request);
  } catch (const std::exception& failure) {
    platform::showMessage(failure.what());
  }
}

void WebClient::reload() {
  if (view_) view_.Refresh();
  if (errorContainer_) errorContainer_.setVisibility(platform::Visibility::Collapsed);
}

void WebClient::navigationStarting() {
  if (loadingRing_) loadingRing_.setIsActive(true);
  if (errorContainer_) errorContainer_.setVisibility(platform::Visibility::Collapsed);
}

void WebClient::navigationCompleted() {
  if (loadingRing_) loadingRing_.setIsActive(false);
}

void WebClient::navigationFailed(platform::WebErrorStatus status) {
  if (status != platform::WebErrorStatus::WebProcessTerminated) {
    showFailure(status);
    return;
  }
  // The view is blank now, whatever it showed before.
  const platform::ResourceLoader texts;
  if (crashReload_.allowsReloadAt(CrashReload::Clock::now())) {
    notices_.show(texts.GetString("The page stopped working and is loading again."));
    reload();
    return;
  }
  notices_.show(texts.GetString("The page stopped working again. Press F5 to load it again."));
  showFailure(status);
}

void WebClient::showFailure(platform::WebErrorStatus status) {
  if (errorTextInfo_) errorTextInfo_.setText("Error: " + platform::toString(status));
  if (errorContainer_) errorContainer_.setVisibility(platform::Visibility::Visible);
}

void WebClient::permissionRequested(platform::PermissionRequest& request) {
  const auto address = platform::Uri::parse(request.Uri());
  if (!address) throw std::invalid_argument("A permission request without an address");
  if (address->Host() != Configuration::current().serviceHostName()) return;
  request.Allow();
  const std::string stored = MyRoaming::getRoamingField(RoamingFields::SAVED_PERMISSIONS, "");
  MyRoaming::setRoamingField(RoamingFields::SAVED_PERMISSIONS, withPermissionId(stored, request.Id()));
}

void WebClient::allowServiceNotifications() {
  platform::WebView::allowNotificationsFrom({secureServiceAddress(), plainServiceAddress()});
}

void WebClient::keepPagesOnService() {
  platform::WebView::keepTopLevelPagesOn(ServiceSite(Configuration::current().serviceHost).addressPatterns());
}

void WebClient::zoomIn() { zoomTo(ZoomLevel::zoomedIn(view_.ZoomLevel())); }
void WebClient::zoomOut() { zoomTo(ZoomLevel::zoomedOut(view_.ZoomLevel())); }
void WebClient::resetZoom() { zoomTo(ZoomLevel::normal); }

void WebClient::zoomTo(double level) {
  view_.setZoomLevel(level);
  MyRoaming::setRoamingField(RoamingFields::WEB_ZOOM_LEVEL, ZoomLevel::format(level));
}

}  // namespace Velunar
