#pragma once
#include <memory>

#include <gtkmm/stack.h>

#include "lock/LockPage.h"
#include "lock/Navigator.h"
#include "platform/Enums.h"
#include "ui/MainPage.h"

namespace Velunar {

// The application's way between its pages, the children of the window's stack:
// the login page ("login"), built anew for each showing, and the main page
// ("main"), kept alive behind the login page.
class PageNavigator : public Navigator {
 public:
  explicit PageNavigator(Gtk::Stack& pages);
  ~PageNavigator() override;

  // The main page, shown or kept behind the login page; nullptr before the first login.
  MainPage* mainPage() const { return main_.get(); }
  // The login page while it is shown, else nullptr.
  LockPage* lockPage() const { return lock_.get(); }

  // The main page, built if need be, loads its web client while the login page stays shown.
  void loadMainPageBehindLoginPage();
  void showLoginPage() override;
  void showMainPage() override;
  // A new main page in place of the one there is, as a later start builds it.
  void showNewMainPage();
  bool isMainPageShown() const override;
  void reloadMainPage() override;
  void unloadWebPages(std::function<void()> done) override;
  void clearWebData(std::function<void(platform::AsyncResult<void>)> done) override;

 private:
  void show(const char* name, platform::ElementTheme theme);
  void add(std::unique_ptr<MainPage> page);
  void removeLoginPage();
  void removeMainPage();

  Gtk::Stack& pages_;
  std::unique_ptr<LockPage> lock_;
  std::unique_ptr<MainPage> main_;
};

}  // namespace Velunar
