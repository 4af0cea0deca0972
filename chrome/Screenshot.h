#pragma once
#include <cairomm/surface.h>
#include <gtk/gtk.h>
#include <gtkmm/widget.h>

#include "platform/AsyncResult.h"
#include "platform/Subscription.h"
#include "platform/Toasts.h"

namespace Velunar {

// Screenshots of the conversation, saved as PNG files where the user chooses.
class Screenshot {
 public:
  // `area` is what the picture shows; `waterMark` and `cover` show on it while it is taken.
  Screenshot(Gtk::Widget& area, Gtk::Widget& waterMark, Gtk::Widget& cover, platform::Toasts toasts)
      : area_(area), waterMark_(waterMark), cover_(cover), toasts_(toasts) {}

  void takeScreenshot();

  using Picture = platform::AsyncResult<Cairo::RefPtr<Cairo::ImageSurface>>;
  // Renders `widget` and everything drawn on it once the window has laid out
  // and drawn a frame, so elements made visible just before are in it, in
  // physical pixels (its size times the window's scale), as cairo keeps
  // them (premultiplied ARGB32). `done` gets the
  // picture later on the UI thread, or the error when the widget is not on
  // screen or not drawn within a few seconds.
  static void pictureWhenDrawn(GtkWidget* widget, std::function<void(Picture)> done);
  // `picture` as a PNG file's bytes, alpha ignored, `dpi` recorded in it.
  // Safe on any thread.
  static std::string png(const Cairo::RefPtr<Cairo::ImageSurface>& picture, int dpi);

 private:
  void showMarks();
  void collapseMarks();
  void tellSaved(const std::string& fileName);

  Gtk::Widget& area_;
  Gtk::Widget& waterMark_;
  Gtk::Widget& cover_;
  platform::Toasts toasts_;
  // A run goes on when the page is gone; only what it shows on the page stops.
  platform::Subscriptions shown_;
};

}  // namespace Velunar
