#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/AsyncResult.h"

namespace platform {

// Blocking work (key derivation, encoding, file access) goes away from the UI
// thread to the application's worker pool.

// A fixed set of threads that run queued jobs in order, instead of a thread per
// job. Its threads start with the first job and end with stop(): nothing of the
// pool is left running once the process has stopped it.
class WorkerPool {
 public:
  explicit WorkerPool(unsigned threadCount);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The pool the application's blocking work goes to (see runOnWorker).
  static WorkerPool& shared();

  // Queues `job` for the next free thread; a job posted after stop() is dropped.
  // A job must not throw: nothing on a worker thread could take the error.
  void post(std::function<void()> job);
  // Drops the jobs still queued, waits for the running ones and ends the threads.
  // Called from a thread of the pool, it would wait for itself: never do that.
  void stop();

 private:
  void serve();

  const unsigned threadCount_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  bool stopped_ = false;
};

// Queues `action` on the UI thread's main loop, inside the unhandled-error
// guard. Safe to call from any thread.
void postToUiThread(std::function<void()> action);

// Runs `work` on a worker thread; `done` then gets its outcome on the UI
// thread. `done` must not assume its captures are still alive: the application
// goes on while the work runs. Work still queued when the application ends is
// dropped, `done` with it.
template <typename T>
void runOnWorker(std::function<T()> work, std::function<void(AsyncResult<T>)> done) {
  WorkerPool::shared().post([work = std::move(work), done = std::move(done)]() mutable {
    auto result = std::make_shared<AsyncResult<T>>(AsyncResult<T>::of(work));
    postToUiThread([done = std::move(done), result] { done(std::move(*result)); });
  });
}

}  // namespace platform
