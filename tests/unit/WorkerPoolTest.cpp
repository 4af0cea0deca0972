#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/MainLoop.h"

namespace {

using platform::AsyncResult;
using platform::WorkerPool;

// Holds a job until the test opens it.
class Gate {
 public:
  void open() {
    {
      // The flag changes under the mutex, so a waiter cannot miss the wake-up between testing the
      // flag and going to sleep.
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  // Waits with a generous deadline; answers whether the gate opened.
  bool pass() {
    std::unique_lock lock(mutex_);
    // The predicate lets a gate that is already open pass at once, and it filters out spurious
    // wake-ups.
    return opened_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

// Polls every 5 ms on the calling thread, for conditions that nobody signals; false means 60
// seconds went by.
bool waitUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(WorkerPool, StopDropsQueuedJobsAndWaitsForTheRunningOne) {
  // A single thread guarantees that the second job has to queue behind the first.
  WorkerPool pool(1);
  Gate started, release;
  std::atomic<bool> runningFinished{false}, queuedRan{false};
  pool.post([&] {
    started.open();
    release.pass();
    runningFinished = true;
  });
  // Until the first job has started, stop() could drop it as a queued one.
  ASSERT_TRUE(started.pass());
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> heldByQueued = held;
  pool.post([&, held] { queuedRan = true; });
  // The queued job's capture is now the last owner, so the weak pointer expires when the pool
  // destroys that job.
  held.reset();

  std::atomic<bool> finishedWhenStopReturned{false};
  // stop() blocks until the running job ends, and this thread must stay free to open the gate that
  // lets it end.
  std::thread stopper([&] {
    pool.stop();
    finishedWhenStopReturned = runningFinished.load();
  });
  // The queued job is let go while the running one still runs.
  EXPECT_TRUE(waitUntil([&] { return heldByQueued.expired(); }));
  release.open();
  stopper.join();
  EXPECT_TRUE(finishedWhenStopReturned) << "stop() returned while a job was still running";
  EXPECT_FALSE(queuedRan);

  pool.post([&] { queuedRan = true; });
  // A second stop() has to return as well, and the late job must not have run by then.
  pool.stop();
  EXPECT_FALSE(queuedRan) << "a job posted after stop() ran";
}

TEST(WorkerPool, JobsRunSideBySideUpToTheThreadCount) {
  WorkerPool pool(2);
  Gate bothStarted;
  std::atomic<int> started{0};
  for (int i = 0; i < 2; ++i)
    pool.post([&] {
      // The first job raises the count to 1 and waits; only a second job running at the same time
      // can raise it to 2 and open the gate.
      if (++started == 2) bothStarted.open();
      bothStarted.pass();
    });
  EXPECT_TRUE(bothStarted.pass()) << "the second job waited for the first";
  pool.stop();
}

// runOnWorker: the work leaves the UI thread, its outcome comes back to it.
TEST(Worker, TheOutcomeComesBackOnTheUiThread) {
  const struct {
    const char* name;
    std::function<std::string()> work;
    std::string expected;
  } cases[] = {
      {"value", [] { return std::string("done"); }, "done"},
      {"error", []() -> std::string { throw std::runtime_error("failed"); }, "error: failed"},
  };
  const std::thread::id uiThread = std::this_thread::get_id();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::thread::id> workThread, doneThread;
    std::optional<std::string> outcome;
    platform::runOnWorker<std::string>(
        [&] {
          workThread = std::this_thread::get_id();
          return c.work();
        },
        [&](AsyncResult<std::string> result) {
          doneThread = std::this_thread::get_id();
          try {
            // get() rethrows what the work threw, so "failed" arrives here as "error: failed".
            outcome = result.get();
          } catch (const std::exception& error) {
            outcome = std::string("error: ") + error.what();
          }
        });
    // The completion callback needs this thread's main loop to run, so the test iterates it
    // instead of blocking.
    ASSERT_TRUE(platform::iterateUntil([&] { return outcome.has_value(); }, std::chrono::seconds(60)));
    EXPECT_EQ(*outcome, c.expected);
    EXPECT_NE(workThread, uiThread);
    EXPECT_EQ(doneThread, uiThread);
  }
}

}  // namespace
