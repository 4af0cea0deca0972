#include "platform/Layout.h"

#include <adwaita.h>

#include <stdexcept>

#include "platform/ResourceLoader.h"
#include "platform/Resources.h"
#include "platform/WebView.h"

namespace platform {
namespace {
// Types that layouts name but GTK does not register by itself.
void registerLayoutTypes() {
  static const bool done = [] {
    WebView::registerType();
    g_type_ensure(GTK_TYPE_COMBO_BOX);
    adw_init();
    g_type_ensure(ADW_TYPE_TOAST_OVERLAY);
    return true;
  }();
  (void)done;
}
}  // namespace

Layout::Layout(const std::string& resource) : builder_(gtk_builder_new()) {
  registerLayoutTypes();
  ensureResourcesRegistered();
  const ResourceLoader bindsTheDomain;
  // Every layout's texts come from this one domain; a layout names none of its
  // own, since GTK 4.8 reads freed memory when a layout's domain replaces the builder's.
  gtk_builder_set_translation_domain(builder_, ResourceLoader::domain);
  GError* error = nullptr;
  const std::string path = resourcePath(resource);
  if (!gtk_builder_add_from_resource(builder_, path.c_str(), &error)) {
    std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    g_object_unref(builder_);
    throw std::runtime_error("Cannot load layout " + resource + ": " + message);
  }
  // The root of a page layout is named after the resource: "MainPage.ui" -> "MainPage".
  rootName_ = resource.substr(0, resource.rfind('.'));
}

Layout::~Layout() { g_object_unref(builder_); }

Element Layout::root() const { return find(rootName_); }

Element Layout::find(const std::string& name) const {
  GObject* object = gtk_builder_get_object(builder_, name.c_str());
  return object && GTK_IS_WIDGET(object) ? Element(GTK_WIDGET(object)) : Element();
}

}  // namespace platform
