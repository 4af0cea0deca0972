#include "lock/SessionLock.h"

#include "lock/LockPolicy.h"
#include "settings/MyRoaming.h"

namespace Velunar {
namespace {
// Stand-in for the settings pane's switch until its stored key exists.
bool lockWithComputer() { return MyRoaming::getRoamingField("LockWithComputer", "True") != "False"; }
}  // namespace

SessionLock::SessionLock(AppLock& appLock, const Navigator& navigator)
    : appLock_(appLock), navigator_(navigator), locking_(watch_.onSessionLocking([this] { sessionLocking(); })) {}

bool SessionLock::locksNow(bool mainPageShown) {
  return mainPageShown && lockWithComputer() && LockPolicy::lockAction() == LockPolicy::LockAction::Lock;
}

void SessionLock::sessionLocking() {
  if (locksNow(navigator_.isMainPageShown())) appLock_.lockTheApp();
}

}  // namespace Velunar
