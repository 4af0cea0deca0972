#pragma once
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
  MessageDialog(std::string content, std::string title);

  const std::vector<UICommand>& Commands() const { return commands_; }
  // Commands show in the order they are added. With none, the dialog shows the
  // toolkit's own dismiss button.
  void addCommand(UICommand command);
  // Without one, the dialog takes the default direction.
  void setFlowDirection(FlowDirection value);

  // Returns at once; `done` runs later on the UI thread, from the main loop,
  // with the chosen command, or std::nullopt when the dialog was dismissed any
  // other way (the dismiss button, Escape, closing the window).
  void ShowAsync(std::function<void(std::optional<UICommand>)> done) const;

 private:
  std::string content_;
  std::string title_;
  std::vector<UICommand> commands_;
  std::optional<FlowDirection> direction_;
};

}  // namespace platform
