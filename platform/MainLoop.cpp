#include "platform/MainLoop.h"

#include <gtk/gtk.h>
#include <gtkmm/init.h>

namespace platform {

void initToolkit() {
  gtk_init();
  // As Application::Start does: the dialogs are built on gtkmm.
  Gtk::init_gtkmm_internals();
}

bool iterateUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    // Wake at least every 20 ms so the deadline is checked.
    bool fired = false;
    const guint timer = g_timeout_add(
        20, [](gpointer data) { *static_cast<bool*>(data) = true; return G_SOURCE_REMOVE; }, &fired);
    g_main_context_iteration(nullptr, TRUE);
    if (!fired) g_source_remove(timer);
  }
  return true;
}

void iterateFor(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  // The extra 100 ms let the condition end the wait before the deadline does.
  iterateUntil([end] { return std::chrono::steady_clock::now() >= end; }, duration + std::chrono::milliseconds(100));
}

}  // namespace platform
