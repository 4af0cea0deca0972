#pragma once
#include <gdkmm/pixbuf.h>
#include <gtk/gtk.h>

#include "platform/Element.h"
#include "platform/NoticeOverlay.h"
#include "platform/Subscription.h"

namespace Velunar {

// Screenshots of the conversation, saved as PNG files where the user chooses.
class Screenshot {
 public:
  // `area` is what the picture shows; `waterMark` and `cover` show on it while it is taken.
  Screenshot(platform::Element area, platform::Element waterMark, platform::Element cover, platform::NoticeOverlay notices)
      : area_(area), waterMark_(waterMark), cover_(cover), notices_(notices) {}

  void takeScreenshot();

  // `widget` and everything drawn on it as last laid out, in physical pixels
  // (its size times the window's scale). Throws
  // std::runtime_error when it has no size or draws nothing.
  static Glib::RefPtr<Gdk::Pixbuf> picture(GtkWidget* widget);
  // `picture` as a PNG file's bytes, alpha ignored, `dpi` recorded in it.
  // Safe on any thread.
  static std::string png(const Glib::RefPtr<Gdk::Pixbuf>& picture, int dpi);

 private:
  void showMarks();
  void collapseMarks();
  void tellSaved(const std::string& fileName);

  platform::Element area_;
  platform::Element waterMark_;
  platform::Element cover_;
  platform::NoticeOverlay notices_;
  // A run goes on when the page is gone; only what it shows on the page stops.
  platform::Subscriptions shown_;
};

}  // namespace Velunar
