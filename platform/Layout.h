#pragma once
#include <string>

#include "platform/Element.h"

typedef struct _GtkBuilder GtkBuilder;

namespace platform {

// An element tree built from a layout resource of the application. Elements
// are found by their names; a name the layout lacks gives an empty handle.
class Layout {
 public:
  // `resource` is a path inside the application's resource bundle, e.g. "MainPage.ui".
  explicit Layout(const std::string& resource);
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  Element root() const;
  Element find(const std::string& name) const;
  template <typename T>
  T get(const std::string& name) const {
    return T(find(name).widget());
  }

 private:
  GtkBuilder* builder_;
  std::string rootName_;
};

}  // namespace platform
