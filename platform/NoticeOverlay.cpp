#include "platform/NoticeOverlay.h"

#include <adwaita.h>

namespace platform {

bool NoticeOverlay::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, ADW_TYPE_TOAST_OVERLAY); }

void NoticeOverlay::show(const std::string& text) {
  if (!widget_) return;
  // The toast's title is markup: a file name is shown as it is.
  char* escaped = g_markup_escape_text(text.c_str(), -1);
  adw_toast_overlay_add_toast(ADW_TOAST_OVERLAY(widget_), adw_toast_new(escaped));
  g_free(escaped);
}

}  // namespace platform
