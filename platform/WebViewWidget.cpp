/*
 * Registers a GObject subclass of the engine's web view and creates instances of it. The
 * constructor hook settles the network session before the parent builds the object, then the
 * constructed hook attaches the WebViewState, so both are in place when g_object_new returns.
 */
#include "platform/WebViewWidget.h"

#include <webkit/webkit.h>

#include "platform/Timeline.h"
#include "platform/WebSession.h"
#include "platform/WebViewState.h"

namespace {

struct VelunarWebView {
  WebKitWebView parent_instance;
};

struct VelunarWebViewClass {
  WebKitWebViewClass parent_class;
};

G_DEFINE_TYPE(VelunarWebView, velunar_web_view, WEBKIT_TYPE_WEB_VIEW)

// The network session is fixed at construction: a view that names none, as
// a layout's does, gets the application's instead of the engine's default.
GObject* velunar_web_view_constructor(GType type, guint count, GObjectConstructParam* params) {
  // GObject passes construct properties here even when the creator did not name them, with their
  // default value. Only an empty session is filled in; one the creator chose stays.
  for (guint i = 0; i < count; ++i)
    if (g_str_equal(params[i].pspec->name, "network-session") && !g_value_get_object(params[i].value))
      g_value_set_object(params[i].value, platform::WebSession::get());
  return G_OBJECT_CLASS(velunar_web_view_parent_class)->constructor(type, count, params);
}

void velunar_web_view_constructed(GObject* object) {
  // The parent goes first, since creating the state reads the view's settings and content manager
  // and connects to its signals.
  G_OBJECT_CLASS(velunar_web_view_parent_class)->constructed(object);
  platform::WebViewState::of(WEBKIT_WEB_VIEW(object));
}

void velunar_web_view_realize(GtkWidget* widget) {
  GTK_WIDGET_CLASS(velunar_web_view_parent_class)->realize(widget);
  platform::Timeline::mark("web-view-realized");
}

void velunar_web_view_class_init(VelunarWebViewClass* viewClass) {
  G_OBJECT_CLASS(viewClass)->constructor = velunar_web_view_constructor;
  G_OBJECT_CLASS(viewClass)->constructed = velunar_web_view_constructed;
  GTK_WIDGET_CLASS(viewClass)->realize = velunar_web_view_realize;
}

void velunar_web_view_init(VelunarWebView*) {}

}  // namespace

namespace platform {

GType WebViewWidget::type() { return velunar_web_view_get_type(); }

GtkWidget* WebViewWidget::create() { return GTK_WIDGET(g_object_new(type(), nullptr)); }

}  // namespace platform
