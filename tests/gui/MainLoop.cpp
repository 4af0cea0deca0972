/*
 * Runs a nested GLib main loop and tests the condition from a timer every 5 ms, so events keep
 * being handled during the wait.
 */
#include "MainLoop.h"

#include <glib.h>

bool runMainLoopUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  struct Wait {
    const std::function<bool()>& condition;
    std::chrono::steady_clock::time_point end;
    GMainLoop* loop;
    bool met = false;
  } wait{condition, std::chrono::steady_clock::now() + deadline, g_main_loop_new(nullptr, FALSE)};
  const guint source = g_timeout_add(
      5,
      [](gpointer data) -> gboolean {
        auto* w = static_cast<Wait*>(data);
        w->met = w->condition();
        // The condition is tested before the clock, so one that becomes true on the last tick
        // still counts as met.
        if (w->met || std::chrono::steady_clock::now() > w->end) g_main_loop_quit(w->loop);
        return G_SOURCE_CONTINUE;
      },
      &wait);
  g_main_loop_run(wait.loop);
  g_source_remove(source);
  g_main_loop_unref(wait.loop);
  return wait.met;
}
