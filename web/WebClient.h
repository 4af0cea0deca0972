#pragma once
#include <gtkmm/label.h>
#include <gtkmm/spinner.h>

#include "platform/Toasts.h"
#include "web/CrashReload.h"
#include "web/WebView.h"

namespace Velunar {

// The service's web client in the main page's web view: loading it, showing
// its progress and failures, answering its permission requests, its zoom.
class WebClient {
 public:
  // The ring shows only while a page loads; the error panel, with its info label, after a failure.
  WebClient(WebView view, Gtk::Spinner& loadingRing, Gtk::Widget& errorPanel, Gtk::Label& errorTextInfo,
            platform::Toasts toasts);

  // Phones get the page with a desktop User-Agent; elsewhere the service's cookie goes first.
  void load(bool onPhone);
  // Loads the page only when the view holds none (never loaded, blank after a reset, its
  // process gone): a page kept behind the login page comes back as the user left it.
  void show(bool onPhone);
  void loadWithPhoneUserAgent();
  // Loads the page again; the panel of a failed load goes at once, before the reload ends.
  void reload();

  void loadStarted();
  void loadFinished();
  // A dead web process is said at once and the page reloaded by itself, once a
  // minute at most; other failures, and a death too soon after, show the panel.
  void loadFailed(WebErrorStatus status);
  // Allowed, and remembered, for the service's own host only.
  void permissionRequested(PermissionRequest& request);
  // What the engine can do for the first page before there is a window, once per
  // process: its network process starts and resolves the service's host, the rules
  // that keep the window's page on the service's site compile, and the service's
  // pages may notify from the start, as they could once they asked. Sends nothing
  // to the service.
  static void prepareEngine();

  void zoomIn();
  void zoomOut();
  void resetZoom();

 private:
  void zoomTo(double level);
  void showFailure(WebErrorStatus status);
  void showLoading(bool loading);

  WebView view_;
  Gtk::Spinner& loadingRing_;
  Gtk::Widget& errorPanel_;
  Gtk::Label& errorTextInfo_;
  platform::Toasts toasts_;
  CrashReload crashReload_;
};

}  // namespace Velunar
