/*
 * Wraps a GTK link button so that its address is opened through handOver instead of GTK's own
 * handler. The constructor connects that once per widget; click handlers are separate and run
 * whether or not there is an address.
 */
#include "platform/HyperlinkButton.h"

#include <gtk/gtk.h>
#include <gtkmm/linkbutton.h>

#include "platform/Launcher.h"
#include "platform/Event.h"

namespace platform {
namespace {
gboolean openWithDesktop(GtkLinkButton* button, gpointer) {
  const char* uri = gtk_link_button_get_uri(button);
  // A missing or empty address opens nothing, yet the signal still counts as handled.
  if (uri && *uri) guarded([&] { handOver(uri); });
  return TRUE;  // handled: never GTK's own handler
}
}  // namespace

bool HyperlinkButton::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_LINK_BUTTON); }

HyperlinkButton::HyperlinkButton(GtkWidget* widget) : Element(widget) {
  // Handles are made freely for the same widget, so the mark sits on the widget and keeps later
  // ones from connecting again.
  if (widget && !g_object_get_data(G_OBJECT(widget), "velunar-link-wired")) {
    g_object_set_data(G_OBJECT(widget), "velunar-link-wired", GINT_TO_POINTER(1));
    g_signal_connect(widget, "activate-link", G_CALLBACK(openWithDesktop), nullptr);
  }
}

std::string HyperlinkButton::NavigateUri() const {
  const char* uri = gtk_link_button_get_uri(GTK_LINK_BUTTON(widget_));
  return uri ? uri : "";
}

void HyperlinkButton::setNavigateUri(const std::string& uri) { gtk_link_button_set_uri(GTK_LINK_BUTTON(widget_), uri.c_str()); }

Subscription HyperlinkButton::onClick(std::function<void(Element)> handler) {
  GtkWidget* widget = widget_;
  return Subscription(Glib::wrap(GTK_LINK_BUTTON(widget_))->signal_clicked().connect(guardedSlot([widget, handler] {
    handler(Element(widget));
  })));
}

}  // namespace platform
