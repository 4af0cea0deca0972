#pragma once

namespace platform {

// The count a dock or panel shows on the application's launcher: the launcher-entry
// signal they listen to on the session bus. Without a bus nothing is sent.
class LauncherBadge {
 public:
  // 0 takes the badge away.
  static void setCount(long count);
};

}  // namespace platform
