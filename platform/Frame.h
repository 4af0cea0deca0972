#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sigc++/signal.h>

#include "platform/Page.h"
#include "platform/PageType.h"
#include "platform/Subscription.h"

typedef struct _GtkWidget GtkWidget;

namespace platform {

struct PageStackEntry {
  PageType SourcePageType;
  std::string Parameter;
};

struct NavigationFailedEventArgs {
  PageType SourcePageType;
  std::exception_ptr Exception;
};

// Shows one page at a time in the window and keeps the way back. A page whose
// cache mode is Required is kept when left and shown again, the same
// instance, the next time the frame navigates to its type. A page that is not
// shown is out of the window altogether.
class Frame {
 public:
  // `slot` is the AdwBin the pages go into.
  explicit Frame(GtkWidget* slot) : slot_(slot) {}
  ~Frame();

  // Answers false when the page could not be built (NavigationFailed is raised first).
  bool Navigate(const PageType& type, const std::string& parameter = {});
  bool CanGoBack() const { return !backStack_.empty(); }
  void GoBack();
  const std::vector<PageStackEntry>& BackStack() const { return backStack_; }
  Page* Content() const { return current_.get(); }
  const PageType* CurrentSourcePageType() const { return current_ ? &currentType_ : nullptr; }

  // A handler's error reaches the caller of Navigate or GoBack.
  Subscription onNavigationFailed(std::function<void(const NavigationFailedEventArgs&)> handler) {
    return Subscription(failed_.connect(std::move(handler)));
  }

 private:
  std::unique_ptr<Page> takeOrBuild(const PageType& type);
  void show(std::unique_ptr<Page> page, const PageType& type);
  void retire(std::unique_ptr<Page> page);
  static void dispose(std::unique_ptr<Page> page);

  GtkWidget* slot_;
  std::unique_ptr<Page> current_;
  PageType currentType_;
  std::string currentParameter_;
  std::vector<PageStackEntry> backStack_;
  std::map<std::string, std::unique_ptr<Page>> cache_;
  sigc::signal<void(const NavigationFailedEventArgs&)> failed_;
};

}  // namespace platform
