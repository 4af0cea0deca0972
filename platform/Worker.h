#pragma once
// Blocking work (key derivation, encoding, file access) away from the UI
// thread, on the application's worker pool.
#include <functional>
#include <memory>
#include <utility>

#include "platform/AsyncResult.h"
#include "platform/WorkerPool.h"

namespace platform {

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
