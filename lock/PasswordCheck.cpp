#include "lock/PasswordCheck.h"

#include "platform/WorkerPool.h"
#include "settings/PasswordRecord.h"

namespace Velunar {

PasswordCheck::PasswordCheck(std::string storedValue, std::function<void(const Answer&)> answered)
    : storedValue_(std::move(storedValue)), answered_(std::move(answered)) {}

PasswordCheck::~PasswordCheck() {
  // The worker may still be running after this object is gone; it uses just its own copies of the
  // texts and the flag.
  if (superseded_) *superseded_ = true;
}

void PasswordCheck::check(const std::string& candidate) {
  if (superseded_) *superseded_ = true;
  // A new flag, since clearing the old one would let the superseded derivation carry on.
  auto superseded = superseded_ = std::make_shared<std::atomic<bool>>(false);
  platform::runOnWorker<std::optional<Answer>>(
      [stored = storedValue_, candidate, superseded]() -> std::optional<Answer> {
        const std::optional<bool> matches = PasswordRecord::matches(stored, candidate, *superseded);
        // An empty result is not a wrong password: the UI thread drops it without calling
        // answered_.
        if (!matches) return std::nullopt;
        Answer answer{*matches, std::nullopt};
        // The record costs a whole derivation that nobody waits for once the text has changed.
        if (*matches && !PasswordRecord::isRecord(stored) && !*superseded)
          answer.replacement = PasswordRecord::create(candidate);
        return answer;
      },
      platform::whileHeld<platform::AsyncResult<std::optional<Answer>>>(
          answer_, [this](platform::AsyncResult<std::optional<Answer>>& result) {
            // A failed derivation throws here, to the unhandled-error guard.
            if (const std::optional<Answer>& answer = result.get()) answered_(*answer);
          }));
}

}  // namespace Velunar
