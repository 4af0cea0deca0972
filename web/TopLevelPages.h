#pragma once
#include <functional>
#include <string>
#include <vector>

typedef struct _WebKitWebView WebKitWebView;

namespace Velunar {

// Keeps the top-level page of every web view on the addresses the
// application names. The engine's content rules do it: they tell a top-level
// document from a frame's, which a navigation policy decision cannot, and they
// refuse it before any server is asked. Frames load as before.
class TopLevelPages {
 public:
  // `patterns` (anchored regular expressions over the engine's normalized
  // addresses) are the only top-level addresses left; set before the first load.
  static void keepOn(const std::vector<std::string>& patterns);
  // Gives `view` the rules once they are ready.
  static void applyTo(WebKitWebView* view);
  // Runs `action` once every view has the rules: at once when there are none.
  static void whenReady(std::function<void()> action);
  // Whether a load with this error was refused by the rules.
  static bool refused(const char* domain, int code);
};

}  // namespace Velunar
