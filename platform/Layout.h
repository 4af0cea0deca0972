#pragma once
#include <gtkmm/builder.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Element.h"

namespace platform {

// An element tree built from a layout resource of the application. Elements
// are found by their names; a name the layout lacks gives an empty handle.
class Layout {
 public:
  // `resource` is a path inside the application's resource bundle, e.g. "MainPage.ui".
  explicit Layout(const std::string& resource);
  // A builder that has built the layout, for code that takes its widgets with gtkmm.
  static std::shared_ptr<Gtk::Builder> builder(const std::string& resource);
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  Element root() const;
  Element find(const std::string& name) const;
  // The element as a handle of type T; empty when the layout gives the name
  // another kind of widget, so no handle ever holds a widget of the wrong type.
  template <typename T>
  T get(const std::string& name) const {
    const Element element = find(name);
    return element && T::isKindOf(element.widget()) ? T(element.widget()) : T();
  }
  // The widget of this name, which must be a T: a layout that lacks it is broken.
  template <typename T>
  T& widget(const std::string& name) const {
    if (auto* found = dynamic_cast<T*>(builder_->get_object(name).get())) return *found;
    throw std::runtime_error("The layout has no widget " + name + " of the kind the code needs");
  }

 private:
  Glib::RefPtr<Gtk::Builder> builder_;
  std::string rootName_;
};

}  // namespace platform
