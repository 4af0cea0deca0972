#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A fixed set of threads that run queued jobs in order, instead of a thread per
// job. Its threads start with the first job and end with stop(): nothing of the
// pool is left running once the process has stopped it.
class WorkerPool {
 public:
  explicit WorkerPool(unsigned threadCount);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The pool the application's blocking work goes to (see Worker.h).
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

}  // namespace platform
