#include "platform/Toasts.h"

#include <adwaita.h>
#include <glibmm/markup.h>

#include <stdexcept>

namespace platform {

Toasts::Toasts(Gtk::Widget& overlay) : overlay_(&overlay) {
  if (!ADW_IS_TOAST_OVERLAY(overlay.gobj())) throw std::invalid_argument("Toasts need a toast overlay");
}

void Toasts::show(const std::string& text) const {
  // The toast's title is markup: a file name is shown as it is.
  const Glib::ustring escaped = Glib::Markup::escape_text(text);
  adw_toast_overlay_add_toast(ADW_TOAST_OVERLAY(overlay_->gobj()), adw_toast_new(escaped.c_str()));
}

}  // namespace platform
