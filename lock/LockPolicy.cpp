#include "lock/LockPolicy.h"

#include <glib/gi18n-lib.h>

#include "lock/LockStatusType.h"
#include "lock/LockTypeEnum.h"
#include "platform/Text.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"
#include "settings/StoredSwitch.h"

namespace Velunar {
namespace {
// The comparison is strict: "abc" is too short, "abcd" is long enough.
bool tooShort(const std::string& trimmed) { return platform::characterCount(trimmed) < LockPolicy::MINIMUM_LENGTH; }
}  // namespace

bool LockPolicy::isNoLoginRequired(bool islogged) {
  const std::string lockType = Settings::current().get(Settings::LOCK_TYPE, "");
  const std::string manualStatus = Settings::current().get(Settings::MANUAL_LOCK_LAST_STATUS, "");
  if (manualStatus.empty())
    Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, lockStatusName(LockStatusType::UNLOCKED));
  if (lockType.empty()) return true;
  if (lockType != lockTypeName(LockTypeEnum::MANUALL)) return false;
  if (manualStatus == lockStatusName(LockStatusType::LOCKED)) return false;
  return !islogged;
}

LockPolicy::LockAction LockPolicy::lockAction() {
  const std::string user = platform::trimWhiteSpace(Settings::current().get(Settings::SAVED_USERNAME, ""));
  const std::string storedPassword = Settings::current().get(Settings::SAVED_PASSWORD, "");
  const std::string password = platform::trimWhiteSpace(storedPassword);
  if (user.empty() || password.empty()) return LockAction::AskForCredentials;
  if (tooShort(user)) return LockAction::Nothing;
  if (!PasswordRecord::isRecord(storedPassword) && tooShort(password)) return LockAction::Nothing;
  return LockAction::Lock;
}

std::optional<std::string> LockPolicy::credentialsProblem(const std::string& user, const std::string& password) {
  if (tooShort(platform::trimWhiteSpace(user))) return N_("The user name must be at least 4 characters long.");
  if (tooShort(platform::trimWhiteSpace(password))) return N_("The password must be at least 4 characters long.");
  return std::nullopt;
}

bool LockPolicy::locksWithTheSession(bool mainPageShown) {
  return mainPageShown && StoredSwitch::lockWithSession().read() && lockAction() == LockAction::Lock;
}

void LockPolicy::markManualLock() {
  if (Settings::current().get(Settings::LOCK_TYPE, "") == lockTypeName(LockTypeEnum::MANUALL))
    Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, lockStatusName(LockStatusType::LOCKED));
}

}  // namespace Velunar
