#include "lock/PasswordCheck.h"

#include "platform/Background.h"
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
  platform::runInBackground<std::optional<Answer>>(
      [stored = storedValue_, candidate, superseded]() -> std::optional<Answer> {
        const std::optional<bool> matches = PasswordRecord::matches(stored, candidate, *superseded);
        if (!matches) return std::nullopt;
        Answer answer{*matches, std::nullopt};
        if (*matches && !PasswordRecord::isRecord(stored)) answer.replacement = PasswordRecord::create(candidate);
        return answer;
      },
      [self = std::weak_ptr<PasswordCheck*>(self_), superseded](std::optional<Answer> answer) {
        const auto alive = self.lock();
        if (alive && answer && !*superseded) (*alive)->answered_(*answer);
      });
}

}  // namespace Velunar
