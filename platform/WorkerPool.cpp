#include "platform/WorkerPool.h"

#include <glib.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>

#include "platform/Dispatch.h"

namespace platform {

WorkerPool::WorkerPool(unsigned threadCount) : threadCount_(std::max(threadCount, 1u)) {}

WorkerPool::~WorkerPool() { stop(); }

WorkerPool& WorkerPool::shared() {
  // Two at least, so that a stale password check winding down never holds up the current one.
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
  return pool;
}

void WorkerPool::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    jobs_.push_back(std::move(job));
    while (threads_.size() < threadCount_) threads_.emplace_back([this] { serve(); });
  }
  queued_.notify_one();
}

void WorkerPool::stop() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    dropped.swap(jobs_);
  }
  // What the dropped jobs hold (pixels, callbacks) goes now, not after the wait.
  dropped.clear();
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void WorkerPool::serve() {
  // Batch work: waking a worker must not take the processor from the thread
  // that posted (the UI thread, mid-keystroke) on a busy machine.
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
      if (stopped_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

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
      new std::function<void()>(std::move(action)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace platform
