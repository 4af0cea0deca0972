#pragma once
#include <exception>
#include <functional>
#include <thread>
#include <utility>

namespace platform {

// Queues an action on the UI thread's main loop; callable from any thread. The
// action runs inside the unhandled-error guard.
void postToUiThread(std::function<void()> action);

// Runs `work` on a thread of its own and hands its result to `done` on the UI
// thread. An exception thrown by `work` is rethrown on the UI thread, where the
// unhandled-error guard takes it; `done` is not called then (and is destroyed
// on the worker thread). `done` must not assume its captures are still alive:
// the process goes on while the work runs.
template <typename Result>
void runInBackground(std::function<Result()> work, std::function<void(Result)> done) {
  std::thread([work = std::move(work), done = std::move(done)]() mutable {
    try {
      postToUiThread([done = std::move(done), result = work()]() mutable { done(std::move(result)); });
    } catch (...) {
      postToUiThread([failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
  }).detach();
}

}  // namespace platform
