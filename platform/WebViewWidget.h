#pragma once
#include <glib-object.h>

typedef struct _GtkWidget GtkWidget;

namespace platform {

// The application's web view widget: a subclass of the engine's view, made
// with the application's network session and carrying its WebViewState from
// construction on. Layouts name it "VelunarWebView". Internal to the platform layer.
class WebViewWidget {
 public:
  // Registers the type, so that layouts can name it.
  static GType type();
  static GtkWidget* create();
};

}  // namespace platform
