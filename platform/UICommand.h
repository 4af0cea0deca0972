#pragma once
#include <string>

namespace platform {

// A button of a message dialog: what it shows and what choosing it answers.
struct UICommand {
  std::string Label;
  int Id = 0;

  bool operator==(const UICommand&) const = default;
};

}  // namespace platform
