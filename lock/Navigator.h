#pragma once

namespace platform {
class Page;
}

namespace Velunar {

// Moves the window between the login page and the main page. The application
// provides it, so that no page or subsystem needs to know another page's type.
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
};

}  // namespace Velunar
