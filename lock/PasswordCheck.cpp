#include "lock/PasswordCheck.h"

#include "platform/Worker.h"
#include "settings/PasswordRecord.h"

namespace Velunar {

PasswordCheck::PasswordCheck(std::string storedValue, std::function<void(const Answer&)> answered)
    : storedValue_(std::move(storedValue)), answered_(std::move(answered)), self_(std::make_shared<PasswordCheck*>(this)) {}

PasswordCheck::~PasswordCheck() {
  if (superseded_) *superseded_ = true;
}

void PasswordCheck::check(const std::string& candidate) {
  if (superseded_) *superseded_ = true;
  auto superseded = superseded_ = std::make_shared<std::atomic<bool>>(false);
  platform::runOnWorker<std::optional<Answer>>(
      [stored = storedValue_, candidate, superseded]() -> std::optional<Answer> {
        const std::optional<bool> matches = PasswordRecord::matches(stored, candidate, *superseded);
        if (!matches) return std::nullopt;
        Answer answer{*matches, std::nullopt};
        // The record costs a whole derivation that nobody waits for once the text has changed.
        if (*matches && !PasswordRecord::isRecord(stored) && !*superseded)
          answer.replacement = PasswordRecord::create(candidate);
        return answer;
      },
      [self = std::weak_ptr<PasswordCheck*>(self_), superseded](platform::AsyncResult<std::optional<Answer>> result) {
        // A failed derivation throws here, to the unhandled-error guard.
        const std::optional<Answer>& answer = result.get();
        const auto alive = self.lock();
        if (alive && answer && !*superseded) (*alive)->answered_(*answer);
      });
}

}  // namespace Velunar
