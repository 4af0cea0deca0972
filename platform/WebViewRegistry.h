#pragma once
#include <vector>

typedef struct _WebKitWebView WebKitWebView;

namespace platform {

// Every web view of the application that still exists, shown or not (a cached
// page's view is out of the window but alive). Internal to the platform layer.
class WebViewRegistry {
 public:
  // Remembers `view` until it is finalized.
  static void add(WebKitWebView* view);
  static std::vector<WebKitWebView*> all();
};

}  // namespace platform
