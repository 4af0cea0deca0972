#include "platform/Worker.h"

#include <glib.h>

#include <memory>

#include "platform/Dispatch.h"

namespace platform {

void postToUiThread(std::function<void()> action) {
  // The default priority: a busy redraw must not starve the answer.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        std::unique_ptr<std::function<void()>> queued(static_cast<std::function<void()>*>(data));
        guarded(*queued);
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(action)), nullptr);
}

}  // namespace platform
