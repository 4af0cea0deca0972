#pragma once
// Blocking work (encoding, file access) away from the UI thread. Internal to
// the platform layer: application code sees only the asynchronous operations
// built on it.
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "platform/AsyncResult.h"

namespace platform {

// Queues `action` on the UI thread's main loop, inside the unhandled-error
// guard. Safe to call from any thread.
void postToUiThread(std::function<void()> action);

// Runs `work` on a thread of its own; `done` then gets its outcome on the UI thread.
template <typename T>
void runOnWorker(std::function<T()> work, std::function<void(AsyncResult<T>)> done) {
  std::thread([work = std::move(work), done = std::move(done)] {
    auto result = std::make_shared<AsyncResult<T>>(AsyncResult<T>::of(work));
    postToUiThread([done, result] { done(std::move(*result)); });
  }).detach();
}

}  // namespace platform
