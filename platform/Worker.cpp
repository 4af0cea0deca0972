#include "platform/Worker.h"

#include <glib.h>

#include "platform/Dispatch.h"

namespace platform {

void postToUiThread(std::function<void()> action) {
  // The default main context is the UI thread's; adding a source to it is
  // thread-safe and wakes it. The default priority: a busy redraw must not
  // starve the answer.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        guarded(*static_cast<std::function<void()>*>(data));
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(action)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace platform
