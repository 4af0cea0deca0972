#pragma once
#include <string>

namespace Velunar {

// The unread count a web client puts at the start of its page title: "(3) Tandemo".
class UnreadCount {
 public:
  // The count in a leading "(N)" or "(N+)"; 0 for a title without one.
  static long fromTitle(const std::string& title);
};

}  // namespace Velunar
