#pragma once
#include <string>

namespace platform {

// How a command's button looks: the answer the dialog suggests, or one that
// destroys something and cannot be undone.
enum class CommandAppearance { Default, Suggested, Destructive };

// A button of a message dialog: what it shows and what choosing it answers.
struct UICommand {
  std::string Label;
  int Id = 0;
  CommandAppearance Appearance = CommandAppearance::Default;

  bool operator==(const UICommand&) const = default;
};

}  // namespace platform
