#pragma once
#include <functional>

#include "platform/AsyncResult.h"

namespace platform {
class Page;
}

namespace Velunar {

// Moves the window between the login page and the main page, and takes the web
// pages down for a reset. The application provides it, so that no page or
// subsystem needs to know another page's type, nor the lock the web engine.
class Navigator {
 public:
  virtual ~Navigator() = default;

  // The login page after a lock: the one the main page was entered from, when
  // it is still the way back, else a new one that leads back.
  virtual void showLoginPage() = 0;
  // The main page: the one kept for the lock, when there is one, else a new one.
  virtual void showMainPage() = 0;
  // Whether the main page is what the window shows; anything else counts as locked.
  virtual bool isMainPageShown() const = 0;
  // The page the window shows, if any.
  virtual platform::Page* shownPage() const = 0;

  // Takes every web page of the application, shown or not, to a blank page, so
  // that none is left alive to write its data again; `done` runs once all have got there.
  virtual void unloadWebPages(std::function<void()> done) = 0;
  // Clears every kind of data the web pages keep on this device; fails, saying
  // what is left, when some of it is still there afterwards.
  virtual void clearWebData(std::function<void(platform::AsyncResult<void>)> done) = 0;
};

}  // namespace Velunar
