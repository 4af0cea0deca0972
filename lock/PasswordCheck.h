#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Subscription.h"

namespace Velunar {

// Checks typed passwords against the stored password value on a worker thread,
// so that typing never waits for the key derivation. A new text stops the
// derivation for the previous one (a check still queued then gives up as soon
// as it starts), and only the answer for the latest text is delivered, on the
// UI thread.
class PasswordCheck {
 public:
  struct Answer {
    bool matches = false;
    // For stored plain password text that matched: a protected record of it to store instead.
    std::optional<std::string> replacement;
  };

  PasswordCheck(std::string storedValue, std::function<void(const Answer&)> answered);
  ~PasswordCheck();
  PasswordCheck(const PasswordCheck&) = delete;
  PasswordCheck& operator=(const PasswordCheck&) = delete;

  void check(const std::string& candidate);

 private:
  std::string storedValue_;
  std::function<void(const Answer&)> answered_;
  // Set once the running check's text is no longer the latest.
  std::shared_ptr<std::atomic<bool>> superseded_;
  // Holds the latest text's answer: a newer check or the end of this one cuts the earlier.
  platform::Subscription answer_;
};

}  // namespace Velunar
