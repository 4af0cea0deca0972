#pragma once
#include <sigc++/connection.h>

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

}  // namespace platform
