#include "support/MainLoop.h"

#include <glib.h>

namespace platform {

bool iterateUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  struct Wait {
    const std::function<bool()>& condition;
    std::chrono::steady_clock::time_point end;
    GMainLoop* loop;
    bool met = false;
  } wait{condition, std::chrono::steady_clock::now() + deadline, g_main_loop_new(nullptr, FALSE)};
  wait.met = condition();
  if (!wait.met) {
    const guint source = g_timeout_add(
        5,
        [](gpointer data) -> gboolean {
          auto* w = static_cast<Wait*>(data);
          w->met = w->condition();
          if (w->met || std::chrono::steady_clock::now() > w->end) g_main_loop_quit(w->loop);
          return G_SOURCE_CONTINUE;
        },
        &wait);
    g_main_loop_run(wait.loop);
    g_source_remove(source);
  }
  g_main_loop_unref(wait.loop);
  return wait.met;
}

void iterateFor(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  iterateUntil([end] { return std::chrono::steady_clock::now() >= end; }, duration + std::chrono::milliseconds(100));
}

}  // namespace platform
