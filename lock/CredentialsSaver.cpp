#include "lock/CredentialsSaver.h"

#include "platform/WorkerPool.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace Velunar {

bool CredentialsSaver::save(const std::string& user, const std::string& password,
                            std::function<void(platform::AsyncResult<void>)> saved) {
  if (saving_) return false;
  saving_ = true;
  platform::runOnWorker<std::string>(
      [password] { return PasswordRecord::create(password); },
      platform::whileHeld<platform::AsyncResult<std::string>>(
          stored_, [this, user, saved = std::move(saved)](platform::AsyncResult<std::string>& record) {
            saving_ = false;
            saved(platform::AsyncResult<void>::of([&] {
              Settings::current().set(Settings::SAVED_USERNAME, user);
              Settings::current().set(Settings::SAVED_PASSWORD, record.get());
            }));
          }));
  return true;
}

}  // namespace Velunar
