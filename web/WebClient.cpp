#include "web/WebClient.h"

#include <glib/gi18n-lib.h>
#include <malloc.h>

#include <stdexcept>
#include <utility>

#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Uri.h"
#include "settings/Configuration.h"
#include "settings/Settings.h"
#include "web/PermissionList.h"
#include "web/ServiceSite.h"
#include "web/WebSession.h"
#include "web/ZoomLevel.h"

namespace Velunar {
namespace {
const std::string desktopUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";

std::string secureServiceAddress() { return "https://" + Configuration::current().serviceHost + "/"; }
std::string plainServiceAddress() { return "http://" + Configuration::current().serviceHost; }

// The start-up frees megabytes of heap that glibc keeps in the process; they go back to the
// system once, a second after the first page has loaded (the engine frees most of them
// some 150 ms after the load has finished).
void giveBackStartUpHeap() {
  static bool done = false;
  if (!std::exchange(done, true)) platform::runLater(1000, [] { malloc_trim(0); });
}
}  // namespace

WebClient::WebClient(WebView view, Gtk::Spinner& loadingRing, Gtk::Widget& errorPanel, Gtk::Label& errorTextInfo,
                     platform::Toasts toasts)
    : view_(view), loadingRing_(loadingRing), errorPanel_(errorPanel), errorTextInfo_(errorTextInfo), toasts_(toasts) {
  view_.setJavaScriptEnabled(true);
  view_.setZoomLevel(ZoomLevel::parse(Settings::current().get(Settings::WEB_ZOOM_LEVEL, "")));
}

void WebClient::load(bool onPhone) {
  if (onPhone) {
    loadWithPhoneUserAgent();
  } else {
    try {
      Cookie cookie{"fooName", Configuration::current().serviceHostName(), "/", "ngvZghal"};
      WebSession::setCookie(cookie);
      view_.load(plainServiceAddress());
    } catch (const std::exception& failure) {
      g_warning("The web client could not be loaded: %s", failure.what());
      platform::showMessage(failure.what());
      return;
    }
  }
  view_.setJavaScriptEnabled(true);
}

void WebClient::show(bool onPhone) {
  const std::string shown = view_.uri();
  if (shown.empty() || shown == "about:blank") load(onPhone);
}

void WebClient::loadWithPhoneUserAgent() {
  try {
    PageRequest request;
    request.method = "GET";
    request.uri = secureServiceAddress();
    request.headers.emplace_back("User-Agent", desktopUserAgent);
    view_.load(request);
  } catch (const std::exception& failure) {
    platform::showMessage(failure.what());
  }
}

void WebClient::reload() {
  if (view_) view_.reload();
  errorPanel_.set_visible(false);
}

void WebClient::loadStarted() {
  showLoading(true);
  errorPanel_.set_visible(false);
}

void WebClient::loadFinished() {
  showLoading(false);
  giveBackStartUpHeap();
}

void WebClient::showLoading(bool loading) {
  loadingRing_.set_spinning(loading);
  loadingRing_.set_visible(loading);
}

void WebClient::loadFailed(WebErrorStatus status) {
  if (status != WebErrorStatus::WebProcessTerminated) {
    showFailure(status);
    return;
  }
  // The view is blank now, whatever it showed before.
  if (crashReload_.allowsReloadAt(CrashReload::Clock::now())) {
    toasts_.show(_("The page stopped working and is loading again."));
    reload();
    return;
  }
  toasts_.show(_("The page stopped working again. Press F5 to load it again."));
  showFailure(status);
}

void WebClient::showFailure(WebErrorStatus status) {
  errorTextInfo_.set_text("Error: " + toString(status));
  errorPanel_.set_visible(true);
}

void WebClient::permissionRequested(PermissionRequest& request) {
  const auto address = platform::Uri::parse(request.uri());
  if (!address) throw std::invalid_argument("A permission request without an address");
  if (address->Host() != Configuration::current().serviceHostName()) return;
  request.allow();
  const std::string stored = Settings::current().get(Settings::SAVED_PERMISSIONS, "");
  Settings::current().set(Settings::SAVED_PERMISSIONS, withPermissionId(stored, request.id()));
}

void WebClient::prepareEngine() {
  static bool prepared = false;
  if (std::exchange(prepared, true)) return;
  WebSession::prefetchDns(Configuration::current().serviceHostName());
  WebView::keepTopLevelPagesOn(ServiceSite(Configuration::current().serviceHost).addressPatterns());
  WebView::allowNotificationsFrom({secureServiceAddress(), plainServiceAddress()});
}

void WebClient::zoomIn() { zoomTo(ZoomLevel::zoomedIn(view_.zoomLevel())); }
void WebClient::zoomOut() { zoomTo(ZoomLevel::zoomedOut(view_.zoomLevel())); }
void WebClient::resetZoom() { zoomTo(ZoomLevel::normal); }

void WebClient::zoomTo(double level) {
  view_.setZoomLevel(level);
  Settings::current().set(Settings::WEB_ZOOM_LEVEL, ZoomLevel::format(level));
}

}  // namespace Velunar
