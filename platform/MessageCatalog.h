#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// The texts of one compiled gettext catalog (a .mo file), read whole. Used for the
// English fallback, which gettext itself cannot give once it has picked a language.
class MessageCatalog {
 public:
  MessageCatalog() = default;

  // An empty catalog when the file is missing, unreadable or malformed.
  static MessageCatalog load(const std::string& path);
  static MessageCatalog parse(std::string_view bytes);

  std::optional<std::string> lookup(const std::string& msgid) const;
  bool empty() const { return texts_.empty(); }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace platform
