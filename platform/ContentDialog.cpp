/*
 * Shows a dialog with up to two buttons in a ResponseWindow and reports its end through a
 * callback. Button texts and states are kept in Impl, because the buttons are added to the window
 * only in show. A response arrives in onResponse, which raises the matching click event and then
 * hides the dialog unless a handler cancels. Hiding dismisses the window at once, while the
 * handlers and the callback are dealt with in a later turn of the main loop. One static pointer,
 * shared by the dialogs, lets a single one be open at a time.
 */
#include "platform/ContentDialog.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/DialogWindow.h"
#include "platform/Event.h"
#include "platform/ResponseWindow.h"

namespace platform {
namespace {

const std::string primaryResponse = "primary";
const std::string secondaryResponse = "secondary";
// Escape and closing the window: the dialog closes without a click handler.
const std::string closeResponse = "close";

// A button of the dialog, as set before and after it is shown.
struct ButtonState {
  std::string text;
  bool enabled = true;
};

}  // namespace

// Must be owned by a shared_ptr, as show and onResponse call shared_from_this.
class ContentDialog::Impl : public std::enable_shared_from_this<ContentDialog::Impl> {
 public:
  Impl() {
    window.setCloseResponse(closeResponse);
    answers = window.onResponse([this](const std::string& response) { onResponse(response); });
  }

  void setContent(GtkWidget* widget) {
    window.setContent(widget);
    // Content given after setFlowDirection was not in the window when that call ran, so it gets
    // the direction here.
    if (widget && direction) setTreeDirection(widget, *direction);
  }

  void setText(const std::string& response, ButtonState& button, const std::string& value) {
    button.text = value;
    // Before show the text just waits in the ButtonState. A button left out by show for want of a
    // text does not appear when one is set later.
    if (window.hasResponse(response)) window.setResponseLabel(response, value);
  }

  void setEnabled(const std::string& response, ButtonState& button, bool value) {
    button.enabled = value;
    if (window.hasResponse(response)) window.setResponseEnabled(response, value);
  }

  void show(std::function<void()> done) {
    // Both checks come before any change, so a refused call leaves this dialog and the open one as
    // they were.
    if (openDialog()) throw std::runtime_error("Another dialog is already open");
    if (state != State::New) throw std::logic_error("A content dialog is shown only once");
    state = State::Open;
    openDialog() = this;
    // Keeps the dialog alive while it is open, even when the caller lets go of its handle.
    self = shared_from_this();
    done_ = std::move(done);
    // The buttons go in before the width is measured and the direction set, so that both take them
    // into account.
    addButtons();
    if (maxWidth > 0) limitWidth();
    if (direction) setTreeDirection(GTK_WIDGET(window.window()), *direction);
    window.focusContent();
    window.present();
  }

  void hide() {
    // A Hide before showing or after closing does nothing, so the callback cannot run twice.
    if (state != State::Open) return;
    // Closed before the window is dismissed, so onResponse ignores any response that dismissing
    // might bring.
    state = State::Closed;
    // The slot is free from here on, so the callback can already show another dialog.
    openDialog() = nullptr;
    window.dismiss();
    // `done` runs from the main loop after the caller of Hide has finished, as
    // the continuation of an awaited ShowAsync would.
    runLater(0, [keep = std::move(self)] { keep->finish(); });
  }

  ResponseWindow window;
  // Declared after the window, so the subscription is cut before the window is destroyed.
  Subscription answers;
  ButtonState primary;
  ButtonState secondary;
  Event<ContentDialog&, ContentDialogButtonClickEventArgs&> primaryClick;
  Event<ContentDialog&, ContentDialogButtonClickEventArgs&> secondaryClick;
  std::optional<FlowDirection> direction;
  int maxWidth = 0;

 private:
  // Moves only forward, from New to Open to Closed.
  enum class State { New, Open, Closed };

  static Impl*& openDialog() {
    static Impl* open = nullptr;
    return open;
  }

  // The affirmative primary button goes last; Enter chooses it.
  void addButtons() {
    if (!secondary.text.empty()) addButton(secondaryResponse, secondary, CommandAppearance::Default);
    if (primary.text.empty()) return;
    // A lone primary button has no other to stand out from and keeps the default look.
    addButton(primaryResponse, primary,
              secondary.text.empty() ? CommandAppearance::Default : CommandAppearance::Suggested);
    window.setDefaultResponse(primaryResponse);
  }

  void addButton(const std::string& response, const ButtonState& button, CommandAppearance appearance) {
    window.addResponse(response, button.text, appearance);
    window.setResponseEnabled(response, button.enabled);
  }

  void onResponse(const std::string& response) {
    if (state != State::Open) return;
    // The close response matches neither button and gives null, which leads straight to hide.
    auto* click = response == primaryResponse     ? &primaryClick
                  : response == secondaryResponse ? &secondaryClick
                                                  : nullptr;
    if (click && click->size() > 0) {
      ContentDialogButtonClickEventArgs args;
      // A second handle to the same Impl, so whatever a handler changes through it acts on this
      // dialog.
      ContentDialog sender(shared_from_this());
      click->raise(sender, args);
      if (args.Cancel) {
        // The user goes on typing where they were, also after a message on top.
        if (state == State::Open) window.focusContent();
        return;
      }
    }
    // Has no effect when a click handler has already called Hide.
    hide();
  }

  // Opens at the content's natural width, capped at the maximum.
  void limitWidth() {
    int minimum = 0;
    int natural = 0;
    gtk_widget_measure(GTK_WIDGET(window.window()), GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &natural, nullptr,
                       nullptr);
    // With a minimum of 300, a natural width of 900 and a maximum of 600 the window opens at 600.
    // With a minimum of 700 it opens at 700, as the content cannot be narrower. The -1 leaves the
    // height to GTK.
    gtk_window_set_default_size(window.window(), std::max(minimum, std::min(natural, maxWidth)), -1);
  }

  // Letting go of the handlers and `done` breaks any cycle through handles they hold.
  void finish() {
    // Not done in hide, which may be called from inside one of these handlers while its event is
    // still being raised.
    primaryClick.clear();
    secondaryClick.clear();
    // Moved to a local first, so that what the callback captured is released when this call ends.
    if (auto done = std::move(done_)) done();
  }

  State state = State::New;
  std::shared_ptr<Impl> self;
  std::function<void()> done_;
};

ContentDialog::ContentDialog() : impl_(std::make_shared<Impl>()) {}

void ContentDialog::setTitle(const std::string& value) { impl_->window.setHeading(value); }
void ContentDialog::setContent(const Element& value) { impl_->setContent(value.widget()); }
void ContentDialog::setPrimaryButtonText(const std::string& value) {
  impl_->setText(primaryResponse, impl_->primary, value);
}
void ContentDialog::setSecondaryButtonText(const std::string& value) {
  impl_->setText(secondaryResponse, impl_->secondary, value);
}
void ContentDialog::setIsPrimaryButtonEnabled(bool value) { impl_->setEnabled(primaryResponse, impl_->primary, value); }
void ContentDialog::setIsSecondaryButtonEnabled(bool value) {
  impl_->setEnabled(secondaryResponse, impl_->secondary, value);
}
Subscription ContentDialog::onPrimaryButtonClick(ButtonClickHandler handler) {
  return impl_->primaryClick.subscribe(std::move(handler));
}
Subscription ContentDialog::onSecondaryButtonClick(ButtonClickHandler handler) {
  return impl_->secondaryClick.subscribe(std::move(handler));
}

void ContentDialog::setFlowDirection(FlowDirection value) {
  // Remembered as well as applied, for content and buttons that are added later.
  impl_->direction = value;
  setTreeDirection(GTK_WIDGET(impl_->window.window()), value);
}

// Read once, when the dialog is shown; zero or less means no limit.
void ContentDialog::setMaxWidth(int value) { impl_->maxWidth = value; }
void ContentDialog::setHorizontalAlignment(HorizontalAlignment) {}
void ContentDialog::setVerticalAlignment(VerticalAlignment) {}
void ContentDialog::ShowAsync(std::function<void()> done) { impl_->show(std::move(done)); }
void ContentDialog::Hide() { impl_->hide(); }

}  // namespace platform
