#pragma once
#include <glib.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace platform {

// The application object; one per process. A launch of the program while it
// already runs activates the running instance again (activate once more).
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  static Application* instance();
  // Parses the command line (argc, argv) with `options` (--help lists them);
  // `handleOptions` gets what was given and answers -1 to go on or a status
  // to end with. Then runs the main loop; `create` builds the application
  // object at start-up.
  static int run(const std::string& applicationId, int argc, char** argv, const GOptionEntry* options,
                 std::function<int(GVariantDict*)> handleOptions,
                 std::function<std::unique_ptr<Application>()> create);

  // Shows the window: at start, and each time the program is launched again.
  virtual void activate() = 0;

  // Raised when the application is about to end; nothing waits on it.
  Subscription onShutdown(std::function<void()> handler) { return shutdown_.subscribe(std::move(handler)); }
  // An application action ("app.NAME"); it lives as long as the application.
  static void addAction(const std::string& name, std::function<void()> handler);
  // Quits the main loop (the last window closing does the same).
  static void quit();
  // Whether the application already runs in another process (which a launch activates).
  // Only while the command line is handled: it registers the application to find out.
  static bool runsElsewhere();

 private:
  friend struct ApplicationCallbacks;
  Event<> shutdown_;
};

}  // namespace platform
