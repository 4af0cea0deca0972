#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Enums.h"
#include "platform/UICommand.h"

namespace platform {

// A short message with a row of commands, shown modal above the window the user
// is in. The object only describes the dialog: each ShowAsync opens a window of
// its own that lives until it has answered, so the object may go away at once.
class MessageDialog {
 public:
  explicit MessageDialog(std::string content);
  // The title is the message's heading, the content its body.
  MessageDialog(std::string content, std::string title);

  const std::vector<UICommand>& Commands() const { return commands_; }
  // Commands show in the order they are added, so the affirmative one goes last.
  // With none, the dialog shows one dismiss button.
  void addCommand(UICommand command);
  // The command Enter chooses.
  void setDefaultCommandIndex(std::size_t index);
  // The command Escape and closing the window choose; without one they choose none.
  void setCancelCommandIndex(std::size_t index);
  // Without one, the dialog takes the default direction.
  void setFlowDirection(FlowDirection value);

  // Returns at once; `done` runs later on the UI thread, from the main loop,
  // with the chosen command, or std::nullopt when the dialog was dismissed any
  // other way (the dismiss button, or Escape or closing the window without a
  // cancel command).
  void ShowAsync(std::function<void(std::optional<UICommand>)> done) const;

 private:
  std::string content_;
  std::string title_;
  std::vector<UICommand> commands_;
  std::optional<std::size_t> defaultIndex_;
  std::optional<std::size_t> cancelIndex_;
  std::optional<FlowDirection> direction_;
};

}  // namespace platform
