#pragma once
#include <gtkmm/builder.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// A widget tree built from a layout resource of the application; its widgets are found by their names.
class Layout {
 public:
  // `resource` is a path inside the application's resource bundle, e.g. "MainPage.ui".
  explicit Layout(const std::string& resource);
  // A builder that has built the layout, for code that takes its widgets with gtkmm.
  static std::shared_ptr<Gtk::Builder> builder(const std::string& resource);
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  // The layout's top widget, named after the resource: "MainPage.ui" -> "MainPage".
  Gtk::Widget& root() const;
  // The widget of this name, which must be a T: a layout that lacks it is broken.
  template <typename T>
  T& widget(const std::string& name) const {
    if (auto* found = dynamic_cast<T*>(builder_->get_object(name).get())) return *found;
    throw std::runtime_error("The layout has no widget " + name + " of the kind the code needs");
  }
  // The widget of this name as a handle of type T, for widgets that gtkmm does not wrap.
  template <typename T>
  T get(const std::string& name) const {
    GtkWidget* found = widget<Gtk::Widget>(name).gobj();
    if (!T::isKindOf(found)) throw std::runtime_error("The layout's " + name + " is not of the kind the code needs");
    return T(found);
  }

 private:
  Glib::RefPtr<Gtk::Builder> builder_;
  std::string rootName_;
};

}  // namespace platform
