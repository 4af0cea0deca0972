#pragma once
#include <sigc++/signal.h>

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/Dispatch.h"
#include "platform/Subscription.h"

namespace platform {

// An event the platform raises itself. Each subscription adds a handler;
// handlers run in the order added, each inside the unhandled-error guard. A
// handler added while the event is being raised runs from the next time on.
template <typename... Args>
class Event {
 public:
  Subscription subscribe(std::function<void(Args...)> handler) {
    return Subscription(signal_.connect([handler = std::move(handler)](Args... args) {
      guarded([&] { handler(std::forward<Args>(args)...); });
    }));
  }
  void raise(Args... args) { signal_.emit(std::forward<Args>(args)...); }
  // Lets go of every handler, and of whatever they hold.
  void clear() { signal_.clear(); }
  std::size_t size() const { return signal_.size(); }

 private:
  sigc::signal<void(Args...)> signal_;
};

// A toolkit signal's handler run inside the unhandled-error guard.
template <typename Handler>
auto guardedSlot(Handler handler) {
  return [handler = std::move(handler)](auto... args) { guarded([&] { handler(args...); }); };
}

}  // namespace platform
