#pragma once
#include <gtkmm/widget.h>

#include <string>

namespace platform {

// Short notices over the content of a libadwaita toast overlay, one at a time,
// each for a few seconds. The overlay's owner keeps it alive.
class Toasts {
 public:
  // Throws std::invalid_argument when `overlay` is no toast overlay.
  explicit Toasts(Gtk::Widget& overlay);

  void show(const std::string& text) const;

 private:
  Gtk::Widget* overlay_;
};

}  // namespace platform
