#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/AsyncResult.h"
#include "platform/Subscription.h"

namespace Velunar {

// Stores new credentials without stopping the window: the password's record is
// derived on the worker, then the user name and the record are stored on the
// UI thread. One save runs at a time.
class CredentialsSaver {
 public:
  CredentialsSaver() = default;
  CredentialsSaver(const CredentialsSaver&) = delete;
  CredentialsSaver& operator=(const CredentialsSaver&) = delete;

  bool isSaving() const { return saving_; }

  // Starts saving the (already trimmed and checked) credentials; does nothing
  // and answers false while a save runs. `saved` runs on the UI thread once both
  // are stored, with the failure of the derivation or of the store if one
  // failed; it does not run when the saver is gone first, and nothing is stored then.
  bool save(const std::string& user, const std::string& password,
            std::function<void(platform::AsyncResult<void>)> saved);

 private:
  bool saving_ = false;
  platform::Subscription stored_;
};

}  // namespace Velunar
