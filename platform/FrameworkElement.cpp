/*
 * Places code-built elements by translating margins and alignments into GTK's. Left and Right
 * become start and end, so a layout mirrors itself in right-to-left text without new values.
 */
#include "platform/FrameworkElement.h"

#include <gtk/gtk.h>

namespace platform {
namespace {

// GTK's start and end follow the widget's direction, as Left and Right do here.
GtkAlign toGtk(HorizontalAlignment value) {
  switch (value) {
    case HorizontalAlignment::Left: return GTK_ALIGN_START;
    case HorizontalAlignment::Center: return GTK_ALIGN_CENTER;
    case HorizontalAlignment::Right: return GTK_ALIGN_END;
    // Stretch, and any value outside the enumeration, falls through to the fill below.
    case HorizontalAlignment::Stretch: break;
  }
  return GTK_ALIGN_FILL;
}

GtkAlign toGtk(VerticalAlignment value) {
  switch (value) {
    case VerticalAlignment::Top: return GTK_ALIGN_START;
    case VerticalAlignment::Center: return GTK_ALIGN_CENTER;
    case VerticalAlignment::Bottom: return GTK_ALIGN_END;
    case VerticalAlignment::Stretch: break;
  }
  return GTK_ALIGN_FILL;
}

}  // namespace

void FrameworkElement::setMargin(const Thickness& value) {
  // A handle for a missing element is ignored here, as in the alignment setters.
  if (!widget_) return;
  // A Left of 12 puts the 12 pixels on the right side when the widget's direction is
  // right-to-left.
  gtk_widget_set_margin_start(widget_, value.Left);
  gtk_widget_set_margin_top(widget_, value.Top);
  gtk_widget_set_margin_end(widget_, value.Right);
  gtk_widget_set_margin_bottom(widget_, value.Bottom);
}

void FrameworkElement::setHorizontalAlignment(HorizontalAlignment value) {
  if (widget_) gtk_widget_set_halign(widget_, toGtk(value));
}

void FrameworkElement::setVerticalAlignment(VerticalAlignment value) {
  if (widget_) gtk_widget_set_valign(widget_, toGtk(value));
}

}  // namespace platform
