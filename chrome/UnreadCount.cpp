#include "chrome/UnreadCount.h"

#include <regex>

namespace Velunar {

long UnreadCount::fromTitle(const std::string& title) {
  // Nine digits at most: a count, not whatever number a title may start with.
  static const std::regex leadingCount(R"(^\s*\((\d{1,9})\+?\)(\s|$))");
  std::smatch match;
  if (!std::regex_search(title, match, leadingCount)) return 0;
  return std::stol(match[1].str());
}

}  // namespace Velunar
