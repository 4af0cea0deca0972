#include "platform/SplitView.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr const char* wiredKey = "velunar-split-view-wired";
constexpr const char* returnFocusKey = "velunar-split-view-return-focus";

// The layout gives the split view as an overlay whose overlay child is the
// pane, wrapped in a revealer that the split view places and sizes itself.
GtkRevealer* paneOf(GtkWidget* overlay) {
  for (GtkWidget* child = gtk_widget_get_first_child(overlay); child; child = gtk_widget_get_next_sibling(child))
    if (GTK_IS_REVEALER(child)) return GTK_REVEALER(child);
  return nullptr;
}

// Content left visible beside an open pane must be at least this wide to be of
// use; on a narrower window (a phone) the pane takes the whole width instead.
constexpr int usefulContentWidth = 120;

// The pane at its natural width at the start edge, or over the whole width.
gboolean placePane(GtkOverlay* overlay, GtkWidget* child, GdkRectangle* place, gpointer) {
  GtkWidget* content = GTK_IS_REVEALER(child) ? gtk_revealer_get_child(GTK_REVEALER(child)) : nullptr;
  if (!content) return FALSE;
  const int width = gtk_widget_get_width(GTK_WIDGET(overlay));
  const int height = gtk_widget_get_height(GTK_WIDGET(overlay));
  int paneMinimum = 0, paneNatural = 0, contentMinimum = 0, contentNatural = 0;
  gtk_widget_measure(child, GTK_ORIENTATION_HORIZONTAL, height, &paneMinimum, &paneNatural, nullptr, nullptr);
  gtk_widget_measure(content, GTK_ORIENTATION_HORIZONTAL, height, &contentMinimum, &contentNatural, nullptr, nullptr);
  const int open = contentNatural + usefulContentWidth > width ? std::max(width, contentMinimum) : contentNatural;
  // While the pane slides, the revealer asks for that share of its content's width.
  const double shown = contentNatural > 0 ? static_cast<double>(paneNatural) / contentNatural : 0.0;
  place->width = std::max(paneMinimum, static_cast<int>(std::lround(open * shown)));
  place->height = height;
  place->x = gtk_widget_get_direction(GTK_WIDGET(overlay)) == GTK_TEXT_DIR_RTL ? width - place->width : 0;
  place->y = 0;
  return TRUE;
}

// Capture phase: Escape reaches the split view before the web content can take it.
gboolean closeOnEscape(GtkEventControllerKey*, guint keyval, guint, GdkModifierType, gpointer overlay) {
  SplitView view(GTK_WIDGET(overlay));
  if (keyval != GDK_KEY_Escape || !view.IsPaneOpen()) return FALSE;
  view.setIsPaneOpen(false);
  return TRUE;
}

// Weakly: the widget may be gone by the time the pane closes.
void rememberFocus(GtkWidget* overlay, GtkWidget* focus) {
  auto* ref = g_new0(GWeakRef, 1);
  g_weak_ref_init(ref, focus);
  g_object_set_data_full(G_OBJECT(overlay), returnFocusKey, ref, [](gpointer data) {
    g_weak_ref_clear(static_cast<GWeakRef*>(data));
    g_free(data);
  });
}

void focusFirstControl(GtkWidget* content, gpointer pane) {
  g_signal_handlers_disconnect_by_func(content, reinterpret_cast<gpointer>(focusFirstControl), pane);
  if (gtk_revealer_get_reveal_child(GTK_REVEALER(pane))) gtk_widget_child_focus(GTK_WIDGET(pane), GTK_DIR_TAB_FORWARD);
}

// The pane's content can take the focus once it is mapped, at the first frame of the slide.
void focusWhenShown(GtkRevealer* pane) {
  GtkWidget* content = gtk_revealer_get_child(pane);
  if (!content) return;
  if (gtk_widget_get_mapped(content))
    focusFirstControl(content, pane);
  else
    g_signal_connect(content, "map", G_CALLBACK(focusFirstControl), pane);
}

void returnFocus(GtkWidget* overlay) {
  auto* ref = static_cast<GWeakRef*>(g_object_get_data(G_OBJECT(overlay), returnFocusKey));
  if (auto* widget = ref ? static_cast<GtkWidget*>(g_weak_ref_get(ref)) : nullptr) {
    gtk_widget_grab_focus(widget);
    g_object_unref(widget);
  }
}
}  // namespace

bool SplitView::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_OVERLAY); }

SplitView::SplitView(GtkWidget* widget) : Element(widget) {
  if (widget && !g_object_get_data(G_OBJECT(widget), wiredKey)) {
    g_object_set_data(G_OBJECT(widget), wiredKey, GINT_TO_POINTER(1));
    g_signal_connect(widget, "get-child-position", G_CALLBACK(placePane), nullptr);
    GtkEventController* keys = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
    g_signal_connect(keys, "key-pressed", G_CALLBACK(closeOnEscape), widget);
    gtk_widget_add_controller(widget, keys);
  }
}

bool SplitView::IsPaneOpen() const {
  GtkRevealer* pane = paneOf(widget_);
  return pane && gtk_revealer_get_reveal_child(pane);
}

void SplitView::setIsPaneOpen(bool value) {
  GtkRevealer* pane = paneOf(widget_);
  if (!pane) return;
  GtkWidget* paneWidget = GTK_WIDGET(pane);
  GtkRoot* root = gtk_widget_get_root(widget_);
  GtkWidget* focus = root ? gtk_root_get_focus(root) : nullptr;
  const bool focusInPane = focus && gtk_widget_is_ancestor(focus, paneWidget);
  const bool opening = value && !gtk_revealer_get_reveal_child(pane);

  gtk_revealer_set_reveal_child(pane, value);
  // A closed pane takes no pointer input and no keyboard focus.
  gtk_widget_set_can_target(paneWidget, value);
  gtk_widget_set_can_focus(paneWidget, value);

  if (opening) {
    rememberFocus(widget_, focus);
    focusWhenShown(pane);
  } else if (!value && focusInPane) {
    returnFocus(widget_);
  }
}

}  // namespace platform
