#pragma once
#include <string>

namespace Velunar {

// The settings pane's contact link: a mail to the maker with the subject and greeting filled in.
class ContactLink {
 public:
  static const std::string Subject;
  static const std::string Body;

  // "mailto:" + address + "?subject=...&body=...", every part percent-encoded as a URI needs.
  static std::string mailto(const std::string& address);
};

}  // namespace Velunar
