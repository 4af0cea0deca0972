#include "platform/OpacityAnimation.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>

#include "platform/Dispatch.h"

namespace platform {
namespace {

// A little over 60 steps a second; a timer rather than the frame clock, so
// the fade also ends for an element that is not on screen.
constexpr guint stepMilliseconds = 15;

struct Run {
  struct Target {
    GtkWidget* widget;
    double from;
    double to;
  };
  std::vector<Target> targets;
  gint64 start;
  gint64 duration;
  std::function<void()> completed;

  ~Run() {
    for (const Target& target : targets) g_object_unref(target.widget);
  }

  // Answers whether the fades have ended.
  bool step() const {
    const double progress =
        duration > 0 ? std::min(1.0, double(g_get_monotonic_time() - start) / double(duration)) : 1.0;
    for (const Target& target : targets)
      gtk_widget_set_opacity(target.widget, target.from + (target.to - target.from) * progress);
    return progress >= 1.0;
  }
};

gboolean onStep(gpointer data) {
  auto* run = static_cast<Run*>(data);
  if (!run->step()) return G_SOURCE_CONTINUE;
  if (run->completed) guarded(run->completed);
  delete run;
  return G_SOURCE_REMOVE;
}

}  // namespace

void OpacityAnimation::add(Element target, double from, double to) {
  if (target) fades_.push_back({target, from, to});
}

void OpacityAnimation::Begin() const {
  auto run = std::make_unique<Run>();
  for (const Fade& fade : fades_)
    run->targets.push_back({GTK_WIDGET(g_object_ref(fade.target.widget())), fade.from, fade.to});
  run->start = g_get_monotonic_time();
  run->duration = std::chrono::duration_cast<std::chrono::microseconds>(duration_).count();
  run->completed = completed_;
  run->step();
  g_timeout_add(stepMilliseconds, onStep, run.release());
}

}  // namespace platform
