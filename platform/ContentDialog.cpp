#include "platform/ContentDialog.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/messagedialog.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/DialogWindow.h"
#include "platform/Dispatch.h"

namespace platform {
namespace {

constexpr int kPrimaryResponse = 1;
constexpr int kSecondaryResponse = 2;

Gtk::Button* hiddenButton() {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_visible(false);
  return button;
}

void setButtonText(Gtk::Button& button, const std::string& value) {
  button.set_label(value);
  button.set_visible(!value.empty());
}

}  // namespace

class ContentDialog::Impl : public std::enable_shared_from_this<ContentDialog::Impl> {
 public:
  Impl() : window(Glib::ustring(), false, Gtk::MessageType::OTHER, Gtk::ButtonsType::NONE, true) {
    window.set_hide_on_close(true);
    window.add_action_widget(*primary, kPrimaryResponse);
    window.add_action_widget(*secondary, kSecondaryResponse);
    window.signal_response().connect([this](int response) { onResponse(response); });
  }

  void setContent(GtkWidget* widget) {
    GtkBox* area = window.get_message_area()->gobj();
    if (content) gtk_box_remove(area, content);
    content = widget;
    if (!content) return;
    gtk_box_append(area, content);
    if (direction) setTreeDirection(content, *direction);
  }

  void show(std::function<void()> done) {
    if (openDialog()) throw std::runtime_error("Another dialog is already open");
    if (state != State::New) throw std::logic_error("A content dialog is shown only once");
    state = State::Open;
    openDialog() = this;
    self = shared_from_this();
    done_ = std::move(done);
    if (maxWidth > 0) limitWidth();
    if (direction) setTreeDirection(GTK_WIDGET(window.gobj()), *direction);
    presentDialogWindow(GTK_WINDOW(window.gobj()));
  }

  void hide() {
    if (state != State::Open) return;
    state = State::Closed;
    openDialog() = nullptr;
    dismissDialogWindow(GTK_WINDOW(window.gobj()));
    // `done` runs from the main loop after the caller of Hide has finished, as
    // the continuation of an awaited ShowAsync would.
    runLater(0, [keep = std::move(self)] { keep->finish(); });
  }

  Gtk::MessageDialog window;
  Gtk::Button* primary = hiddenButton();
  Gtk::Button* secondary = hiddenButton();
  ButtonClickHandler primaryClick;
  ButtonClickHandler secondaryClick;
  std::optional<FlowDirection> direction;
  int maxWidth = 0;

 private:
  enum class State { New, Open, Closed };

  static Impl*& openDialog() {
    static Impl* open = nullptr;
    return open;
  }

  void onResponse(int response) {
    if (state != State::Open) return;
    const ButtonClickHandler* handler = response == kPrimaryResponse     ? &primaryClick
                                        : response == kSecondaryResponse ? &secondaryClick
                                                                         : nullptr;
    if (handler && *handler) {
      ContentDialogButtonClickEventArgs args;
      ContentDialog sender(shared_from_this());
      guarded([&] { (*handler)(sender, args); });
      if (args.Cancel) return;
    }
    hide();
  }

  // Opens at the content's natural width, capped at the maximum.
  void limitWidth() {
    int minimum = 0;
    int natural = 0;
    gtk_widget_measure(GTK_WIDGET(window.gobj()), GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &natural, nullptr,
                       nullptr);
    window.set_default_size(std::max(minimum, std::min(natural, maxWidth)), -1);
  }

  // Letting go of the handlers and `done` breaks any cycle through handles they hold.
  void finish() {
    primaryClick = nullptr;
    secondaryClick = nullptr;
    if (auto done = std::move(done_)) done();
  }

  GtkWidget* content = nullptr;
  State state = State::New;
  std::shared_ptr<Impl> self;
  std::function<void()> done_;
};

ContentDialog::ContentDialog() : impl_(std::make_shared<Impl>()) {}

void ContentDialog::setTitle(const std::string& value) {
  impl_->window.set_message(value);
  impl_->window.set_title(value);
}

void ContentDialog::setContent(const Element& value) { impl_->setContent(value.widget()); }
void ContentDialog::setPrimaryButtonText(const std::string& value) { setButtonText(*impl_->primary, value); }
void ContentDialog::setSecondaryButtonText(const std::string& value) { setButtonText(*impl_->secondary, value); }
void ContentDialog::setIsPrimaryButtonEnabled(bool value) { impl_->primary->set_sensitive(value); }
void ContentDialog::setIsSecondaryButtonEnabled(bool value) { impl_->secondary->set_sensitive(value); }
void ContentDialog::onPrimaryButtonClick(ButtonClickHandler handler) { impl_->primaryClick = std::move(handler); }
void ContentDialog::onSecondaryButtonClick(ButtonClickHandler handler) { impl_->secondaryClick = std::move(handler); }

void ContentDialog::setFlowDirection(FlowDirection value) {
  impl_->direction = value;
  setTreeDirection(GTK_WIDGET(impl_->window.gobj()), value);
}

void ContentDialog::setMaxWidth(int value) { impl_->maxWidth = value; }
void ContentDialog::setHorizontalAlignment(HorizontalAlignment) {}
void ContentDialog::setVerticalAlignment(VerticalAlignment) {}
void ContentDialog::ShowAsync(std::function<void()> done) { impl_->show(std::move(done)); }
void ContentDialog::Hide() { impl_->hide(); }

}  // namespace platform
