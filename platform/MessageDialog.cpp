#include "platform/MessageDialog.h"

#include <gtkmm/button.h>
#include <gtkmm/messagedialog.h>

#include <memory>

#include "platform/DialogWindow.h"
#include "platform/Dispatch.h"

namespace platform {
namespace {

// One showing of a message dialog; it owns itself until it has answered.
struct ShownMessage {
  ShownMessage(const std::string& content, const std::string& title, bool dismissButton)
      : window(title.empty() ? content : title, false, Gtk::MessageType::OTHER,
               dismissButton ? Gtk::ButtonsType::CLOSE : Gtk::ButtonsType::NONE, true) {
    if (!title.empty()) window.set_secondary_text(content);
    window.set_title(title);
    window.set_hide_on_close(true);
  }

  Gtk::MessageDialog window;
  std::vector<UICommand> commands;
  std::function<void(std::optional<UICommand>)> done;
  std::shared_ptr<ShownMessage> self;
};

}  // namespace

MessageDialog::MessageDialog(std::string content) : content_(std::move(content)) {}

MessageDialog::MessageDialog(std::string content, std::string title)
    : content_(std::move(content)), title_(std::move(title)) {}

void MessageDialog::addCommand(UICommand command) { commands_.push_back(std::move(command)); }

void MessageDialog::setFlowDirection(FlowDirection value) { direction_ = value; }

void MessageDialog::ShowAsync(std::function<void(std::optional<UICommand>)> done) const {
  auto shown = std::make_shared<ShownMessage>(content_, title_, commands_.empty());
  shown->commands = commands_;
  shown->done = std::move(done);
  shown->self = shown;
  // Response ids are positions in the command list, so that any command Id
  // (even one that equals a GTK response code) answers its own command.
  for (std::size_t i = 0; i < commands_.size(); ++i)
    shown->window.add_action_widget(*Gtk::make_managed<Gtk::Button>(commands_[i].Label), static_cast<int>(i));

  shown->window.signal_response().connect([raw = shown.get()](int response) {
    if (!raw->self) return;  // answered already
    std::optional<UICommand> answer;
    if (response >= 0 && static_cast<std::size_t>(response) < raw->commands.size()) answer = raw->commands[response];
    dismissDialogWindow(GTK_WINDOW(raw->window.gobj()));
    // Answer from the main loop, and let the window go only after its own signal has returned.
    runLater(0, [keep = std::move(raw->self), answer] {
      if (keep->done) keep->done(answer);
    });
  });
  if (direction_) setTreeDirection(GTK_WIDGET(shown->window.gobj()), *direction_);
  presentDialogWindow(GTK_WINDOW(shown->window.gobj()));
}

}  // namespace platform
