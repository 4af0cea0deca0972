#pragma once
#include <functional>

#include "platform/AsyncResult.h"

namespace Velunar {

// Moves the window between the login page and the main page, and takes the web
// pages down for a reset. The application provides it, so that no page or
// subsystem needs to know another page's type, nor the lock the web engine.
class Navigator {
 public:
  virtual ~Navigator() = default;

  // A new login page, at start and after a lock; the main page stays alive behind it.
  virtual void showLoginPage() = 0;
  // The main page: the one kept behind the login page, when there is one, else a new one.
  virtual void showMainPage() = 0;
  // Whether the main page is what the window shows; anything else counts as locked.
  virtual bool isMainPageShown() const = 0;
  // The shown main page, if any, shows the stored settings and loads its web client again
  // (after a reset took it down).
  virtual void reloadMainPage() = 0;

  // Takes every web page of the application, shown or not, to a blank page, so
  // that none is left alive to write its data again; `done` runs once all have got there.
  virtual void unloadWebPages(std::function<void()> done) = 0;
  // Clears every kind of data the web pages keep on this device; fails, saying
  // what is left, when some of it is still there afterwards.
  virtual void clearWebData(std::function<void(platform::AsyncResult<void>)> done) = 0;
};

}  // namespace Velunar
