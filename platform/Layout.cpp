#include "platform/Layout.h"

#include <adwaita.h>
#include <gtkmm/builder.h>

#include <stdexcept>

#include "platform/Resources.h"

namespace platform {
namespace {
// Types that layouts name but GTK does not register by itself.
void registerLayoutTypes() {
  static const bool done = [] {
    g_type_ensure(GTK_TYPE_COMBO_BOX);
    adw_init();
    g_type_ensure(ADW_TYPE_TOAST_OVERLAY);
    g_type_ensure(ADW_TYPE_FLAP);
    return true;
  }();
  (void)done;
}
}  // namespace

Layout::Layout(const std::string& resource)
    : builder_(builder(resource)), rootName_(resource.substr(0, resource.rfind('.'))) {}

std::shared_ptr<Gtk::Builder> Layout::builder(const std::string& resource) {
  registerLayoutTypes();
  ensureResourcesRegistered();
  auto builder = Gtk::Builder::create();
  // Every layout's texts come from this one domain; a layout names none of its
  // own, since GTK 4.8 reads freed memory when a layout's domain replaces the builder's.
  builder->set_translation_domain(GETTEXT_PACKAGE);
  try {
    builder->add_from_resource(resourcePath(resource));
  } catch (const Glib::Error& error) {
    throw std::runtime_error("Cannot load layout " + resource + ": " + error.what());
  }
  return builder;
}

Layout::~Layout() = default;

Gtk::Widget& Layout::root() const { return widget<Gtk::Widget>(rootName_); }

}  // namespace platform
