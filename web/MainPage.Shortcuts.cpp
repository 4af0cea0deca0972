// Keyboard shortcuts, notifications' privacy and the remembered zoom of the main page.
#include "chrome/QuickActionCommand.h"
#include "platform/Application.h"
#include "platform/KeyboardShortcuts.h"
#include "platform/Notifications.h"
#include "platform/Window.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"
#include "web/MainPage.h"
#include "web/ZoomLevel.h"

namespace Velunar {
namespace {

// Anything but the main page in the window (the login page above all) counts as locked.
bool mainPageHidden() {
  platform::Frame* frame = platform::Window::Current().Content();
  const platform::PageType* shown = frame ? frame->CurrentSourcePageType() : nullptr;
  return !shown || !(*shown == MainPage::Type());
}

}  // namespace

void MainPage::setUpDesktopIntegration() {
  platform::Notifications::setIsLocked(mainPageHidden);
  TandemoWebView.setZoomLevel(ZoomLevel::parse(MyRoaming::getRoamingField(RoamingFields::WEB_ZOOM_LEVEL, "")));

  // On the page's root: once the login page replaces it, none of these act.
  const platform::Element root = Root();
  auto add = [&root](const char* accelerator, std::function<void()> action) {
    platform::KeyboardShortcuts::add(root, accelerator, std::move(action));
  };
  auto reload = [this] {
    TandemoWebView.Refresh();
    if (NavigationErrorContainer) NavigationErrorContainer.setVisibility(platform::Visibility::Collapsed);
  };
  auto zoomTo = [this](double level) {
    TandemoWebView.setZoomLevel(level);
    MyRoaming::setRoamingField(RoamingFields::WEB_ZOOM_LEVEL, ZoomLevel::format(level));
  };
  auto zoomIn = [this, zoomTo] { zoomTo(ZoomLevel::zoomedIn(TandemoWebView.ZoomLevel())); };
  auto zoomOut = [this, zoomTo] { zoomTo(ZoomLevel::zoomedOut(TandemoWebView.ZoomLevel())); };

  add("<Control>l", [this] { tryLock(); });
  add("F5", reload);
  add("<Control>r", reload);
  // The quick action's own path, which also keeps its glyph in step with the window.
  add("F11", [this] {
    if (const platform::Button button = quickActionButton(QuickActionCommand::FullScreen))
      QuickActionsContainer_ItemClick(button);
  });
  add("<Control><Shift>s", [this] { takeScreenshot(); });
  add("<Control>comma", [this] { Hamburger_Click(Hamburger); });
  add("<Control>plus", zoomIn);
  add("<Control>equal", zoomIn);
  add("<Control>KP_Add", zoomIn);
  add("<Control>minus", zoomOut);
  add("<Control>KP_Subtract", zoomOut);
  add("<Control>0", [zoomTo] { zoomTo(ZoomLevel::normal); });
  add("<Control>q", [] { platform::Application::Exit(); });
  add("<Control>question", [] { platform::KeyboardShortcuts::showShortcutsWindow(); });
}

}  // namespace Velunar
