#include "platform/MessageDialog.h"

#include <gtk/gtk.h>

#include <memory>

#include "platform/DialogWindow.h"
#include "platform/Dispatch.h"
#include "platform/ResponseWindow.h"

namespace platform {
namespace {

// The answer of the dismiss button, and of Escape without a cancel command.
const std::string dismissed = "dismissed";

// One showing of a message dialog; it owns itself until it has answered.
struct ShownMessage {
  ResponseWindow window;
  Subscription answers;
  std::vector<UICommand> commands;
  std::function<void(std::optional<UICommand>)> done;
  std::shared_ptr<ShownMessage> self;

  // Response ids are positions in the command list, so that any command Id answers its own command.
  std::optional<UICommand> commandOf(const std::string& response) const {
    for (std::size_t i = 0; i < commands.size(); ++i)
      if (response == std::to_string(i)) return commands[i];
    return std::nullopt;
  }

  void answer(const std::string& response) {
    if (!self) return;  // answered already
    window.dismiss();
    // Answer from the main loop, and let the window go only after its own signal has returned.
    runLater(0, [keep = std::move(self), chosen = commandOf(response)] {
      if (keep->done) keep->done(chosen);
    });
  }
};

}  // namespace

MessageDialog::MessageDialog(std::string content) : content_(std::move(content)) {}

MessageDialog::MessageDialog(std::string content, std::string title)
    : content_(std::move(content)), title_(std::move(title)) {}

void MessageDialog::addCommand(UICommand command) { commands_.push_back(std::move(command)); }

void MessageDialog::setDefaultCommandIndex(std::size_t index) { defaultIndex_ = index; }

void MessageDialog::setCancelCommandIndex(std::size_t index) { cancelIndex_ = index; }

void MessageDialog::setFlowDirection(FlowDirection value) { direction_ = value; }

void MessageDialog::ShowAsync(std::function<void(std::optional<UICommand>)> done) const {
  auto shown = std::make_shared<ShownMessage>();
  shown->commands = commands_;
  shown->done = std::move(done);
  shown->self = shown;
  ResponseWindow& window = shown->window;
  window.setHeading(title_);
  window.setBody(content_);
  for (std::size_t i = 0; i < commands_.size(); ++i)
    window.addResponse(std::to_string(i), commands_[i].Label, commands_[i].Appearance);
  if (commands_.empty()) {
    // The toolkit's own word for it, in the user's language.
    window.addResponse(dismissed, g_dgettext("gtk40", "_Close"));
    window.setDefaultResponse(dismissed);
  }
  if (defaultIndex_ && *defaultIndex_ < commands_.size()) window.setDefaultResponse(std::to_string(*defaultIndex_));
  window.setCloseResponse(cancelIndex_ && *cancelIndex_ < commands_.size() ? std::to_string(*cancelIndex_) : dismissed);
  shown->answers = window.onResponse([raw = shown.get()](const std::string& response) { raw->answer(response); });
  if (direction_) setTreeDirection(GTK_WIDGET(window.window()), *direction_);
  window.present();
}

}  // namespace platform
