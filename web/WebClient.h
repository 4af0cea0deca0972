#pragma once
#include "platform/Element.h"
#include "platform/NoticeOverlay.h"
#include "platform/ProgressRing.h"
#include "platform/TextBlock.h"
#include "web/CrashReload.h"
#include "web/WebView.h"

namespace Velunar {

// The service's web client in the main page's web view: loading it, showing
// its progress and failures, answering its permission requests, its zoom.
class WebClient {
 public:
  WebClient(WebView view, platform::ProgressRing loadingRing, platform::Element errorContainer,
            platform::TextBlock errorTextInfo, platform::NoticeOverlay notices);

  // Phones get the page with a desktop User-Agent; elsewhere the service's cookie goes first.
  void load(bool onPhone);
  void loadTheTandemoPage_WithHeaders();
  // Loads the page again; the panel of a failed load goes at once, before the reload ends.
  void reload();

  void navigationStarting();
  void navigationCompleted();
  // A dead web process is said at once and the page reloaded by itself, once a
  // minute at most; other failures, and a death too soon after, show the panel.
  void navigationFailed(WebErrorStatus status);
  // Allowed, and remembered, for the service's own host only.
  void permissionRequested(PermissionRequest& request);
  // The service's pages may notify from the start, as they could once they asked.
  static void allowServiceNotifications();
  // The window's page stays on the service's site; a page cannot take it elsewhere.
  static void keepPagesOnService();

  void zoomIn();
  void zoomOut();
  void resetZoom();

 private:
  void zoomTo(double level);
  void showFailure(WebErrorStatus status);

  WebView view_;
  platform::ProgressRing loadingRing_;
  platform::Element errorContainer_;
  platform::TextBlock errorTextInfo_;
  platform::NoticeOverlay notices_;
  CrashReload crashReload_;
};

}  // namespace Velunar
