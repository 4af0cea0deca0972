#pragma once
#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <functional>
#include <memory>

#include <utility>
#include <vector>

namespace platform {

// One handler's hold on an event. Destroying it disconnects the handler, so a
// handler never runs after whoever holds the subscription is gone.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(sigc::connection connection) : connection_(std::move(connection)) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      connection_.disconnect();
      connection_ = std::exchange(other.connection_, {});
    }
    return *this;
  }
  ~Subscription() { connection_.disconnect(); }

  void disconnect() { connection_.disconnect(); }
  // Whether the handler is still connected.
  explicit operator bool() const { return connection_.connected(); }

 private:
  sigc::connection connection_;
};

// All the subscriptions of one subscriber, cut together when it is destroyed.
// Declare it after the members its handlers use, so it is destroyed before them.
class Subscriptions {
 public:
  Subscriptions& operator+=(Subscription subscription) {
    all_.push_back(std::move(subscription));
    return *this;
  }

 private:
  std::vector<Subscription> all_;
};

// Work that completes later (a worker's answer, a dialog's, a file written)
// reports through a callback that runs only while `holder` holds it: assigning
// the holder again, or destroying it with its owner, cuts the earlier callback.
// Made, held and called on the UI thread.
template <typename... Args, typename Callback>
std::function<void(Args...)> whileHeld(Subscription& holder, Callback callback) {
  auto completion = std::make_shared<sigc::signal<void(Args&...)>>();
  holder = Subscription(completion->connect(std::move(callback)));
  return [completion](Args... args) { completion->emit(args...); };
}

// The same for callbacks of which several may be pending at once; `holders` keeps them all.
template <typename... Args, typename Callback>
std::function<void(Args...)> whileHeld(Subscriptions& holders, Callback callback) {
  Subscription holder;
  auto guarded = whileHeld<Args...>(holder, std::move(callback));
  holders += std::move(holder);
  return guarded;
}

}  // namespace platform
