#pragma once
#include <optional>
#include <string>

namespace Velunar {

// The lock's decisions, apart from the pages that act on them. They read (and
// where said, write) the stored settings.
class LockPolicy {
 public:
  // Credentials shorter than this, in characters after trimming, are refused.
  static constexpr std::size_t MINIMUM_LENGTH = 4;

  // Whether a newly built login page may let the user through without asking,
  // by the lock type and the last manual status; `islogged` tells whether this
  // process has let the user through before. Writes "UNLOCKED" as the manual
  // status when none is stored.
  static bool isNoLoginRequired(bool islogged);

  enum class LockAction { AskForCredentials, Nothing, Lock };
  // What the Lock action does with the stored credentials: ask for them when
  // either is missing, nothing when they are too short, else lock.
  static LockAction lockAction();

  // The message, in English for _(), for credentials that cannot be saved (the user
  // name is checked first), or nothing when both may be saved once trimmed.
  static std::optional<std::string> credentialsProblem(const std::string& user, const std::string& password);

  // Whether the desktop session's lock locks the application now: the setting allows
  // it (read each time, so that the switch acts at once), the main page is shown,
  // and the Lock action would lock with the stored credentials.
  static bool locksWithTheSession(bool mainPageShown);

  // Records a manual lock, for the manual lock type only.
  static void markManualLock();
};

}  // namespace Velunar
