/*
 * Appends an id unless a whole entry already equals it: "3|17" with 7 becomes "3|17|7", while with
 * 17 it comes back unchanged.
 */
#include "web/PermissionList.h"

#include <sstream>
#include <vector>

namespace Velunar {

std::string withPermissionId(const std::string& stored, std::uint32_t id) {
  std::vector<std::string> entries;
  if (!stored.empty()) {
    std::stringstream pieces(stored + "|");
    std::string entry;
    while (std::getline(pieces, entry, '|')) entries.push_back(entry);
  }
  const std::string text = std::to_string(id);
  for (const std::string& entry : entries)
    if (entry == text) return stored;
  return stored.empty() ? text : stored + "|" + text;
}

}  // namespace Velunar
