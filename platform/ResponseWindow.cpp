/*
 * Wraps a libadwaita message dialog so that a chosen response and a closed window both reach the
 * owner as one event carrying a response id. A button's "response" signal goes straight to
 * respond(), which raises the event. A close request only sets closeRequested_ and queues
 * answerClose(), which reports the close response if neither respond() nor dismiss() has cleared
 * the flag by then. Focus changes are followed as well, so that focusContent() can return to the
 * text field last used.
 */
#include "platform/ResponseWindow.h"

#include <adwaita.h>
#include <glibmm/main.h>

#include "platform/DialogWindow.h"
#include "platform/Dispatch.h"

namespace platform {
namespace {

AdwResponseAppearance toAdw(CommandAppearance appearance) {
  switch (appearance) {
    case CommandAppearance::Suggested:
      return ADW_RESPONSE_SUGGESTED;
    case CommandAppearance::Destructive:
      return ADW_RESPONSE_DESTRUCTIVE;
    case CommandAppearance::Default:
      break;
  }
  return ADW_RESPONSE_DEFAULT;
}

// The ancestor itself counts as inside, which gtk_widget_is_ancestor alone would deny; content
// that is itself a text field depends on this. Null on either side gives false.
bool isInside(GtkWidget* widget, GtkWidget* ancestor) {
  return widget && ancestor && (widget == ancestor || gtk_widget_is_ancestor(widget, ancestor));
}

// Searches depth first, parent before children. GtkEntry keeps its GtkText as an inner child, so
// for a box holding a label and an entry the result is the entry's inner GtkText.
GtkWidget* firstField(GtkWidget* widget) {
  if (GTK_IS_TEXT(widget)) return widget;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    if (GtkWidget* found = firstField(child)) return found;
  return nullptr;
}

// Reaches only the fields in the tree at the time of the call.
void activateDefaultFromFields(GtkWidget* widget) {
  if (GTK_IS_TEXT(widget)) gtk_text_set_activates_default(GTK_TEXT(widget), TRUE);
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    activateDefaultFromFields(child);
}

}  // namespace

ResponseWindow::ResponseWindow() {
  adw_init();
  // This reference keeps dialog_ valid past gtk_window_destroy, until the destructor gives it up.
  dialog_ = GTK_WIDGET(g_object_ref_sink(adw_message_dialog_new(nullptr, nullptr, nullptr)));
  gtk_window_set_hide_on_close(GTK_WINDOW(dialog_), TRUE);
  g_signal_connect(dialog_, "response", G_CALLBACK(+[](AdwMessageDialog*, const char* id, gpointer self) {
                     static_cast<ResponseWindow*>(self)->respond(id);
                   }),
                   this);
  // A response button closes the window before it answers, so a close is
  // Escape's or the window's only when no answer follows it at once.
  g_signal_connect(dialog_, "close-request", G_CALLBACK(+[](GtkWindow*, gpointer data) -> gboolean {
                     auto* self = static_cast<ResponseWindow*>(data);
                     self->closeRequested_ = true;
                     // Cut if the window is gone by then.
                     Glib::signal_timeout().connect_once(sigc::mem_fun(*self, &ResponseWindow::answerClose), 0);
                     // TRUE stops the default close handling, so the window stays up until the
                     // owner dismisses it.
                     return TRUE;
                   }),
                   this);
  g_signal_connect(dialog_, "notify::focus-widget", G_CALLBACK(+[](GObject*, GParamSpec*, gpointer self) {
                     static_cast<ResponseWindow*>(self)->rememberFocus();
                   }),
                   this);
}

ResponseWindow::~ResponseWindow() {
  // Disconnected first, since closing and destroying the window can still move the focus and would
  // call back into an object being destroyed.
  g_signal_handlers_disconnect_by_data(dialog_, this);
  dismissDialogWindow(window());
  // Freed before the window, a password field of the content would still hear
  // the keyboard's Caps Lock as the window goes.
  if (content_) g_object_ref(content_);
  gtk_window_destroy(window());
  g_object_unref(dialog_);
  if (content_) g_object_unref(content_);
}

GtkWindow* ResponseWindow::window() const { return GTK_WINDOW(dialog_); }

void ResponseWindow::setHeading(const std::string& value) {
  adw_message_dialog_set_heading(ADW_MESSAGE_DIALOG(dialog_), value.c_str());
  // Not shown, but what window lists and screen readers call the dialog.
  gtk_window_set_title(window(), value.c_str());
}

void ResponseWindow::setBody(const std::string& value) {
  adw_message_dialog_set_body(ADW_MESSAGE_DIALOG(dialog_), value.c_str());
}

void ResponseWindow::setContent(GtkWidget* content) {
  // The remembered field belongs to the old content. content_ also changes before the swap, so a
  // focus change during it is checked against the new content.
  lastField_ = nullptr;
  content_ = content;
  adw_message_dialog_set_extra_child(ADW_MESSAGE_DIALOG(dialog_), content);
  if (content) activateDefaultFromFields(content);
}

void ResponseWindow::addResponse(const std::string& id, const std::string& label, CommandAppearance appearance) {
  auto* dialog = ADW_MESSAGE_DIALOG(dialog_);
  adw_message_dialog_add_response(dialog, id.c_str(), label.c_str());
  adw_message_dialog_set_response_appearance(dialog, id.c_str(), toAdw(appearance));
}

bool ResponseWindow::hasResponse(const std::string& id) const {
  return adw_message_dialog_has_response(ADW_MESSAGE_DIALOG(dialog_), id.c_str());
}

void ResponseWindow::setResponseLabel(const std::string& id, const std::string& label) {
  adw_message_dialog_set_response_label(ADW_MESSAGE_DIALOG(dialog_), id.c_str(), label.c_str());
}

void ResponseWindow::setResponseEnabled(const std::string& id, bool enabled) {
  adw_message_dialog_set_response_enabled(ADW_MESSAGE_DIALOG(dialog_), id.c_str(), enabled);
}

void ResponseWindow::setDefaultResponse(const std::string& id) {
  adw_message_dialog_set_default_response(ADW_MESSAGE_DIALOG(dialog_), id.c_str());
}

void ResponseWindow::setCloseResponse(const std::string& id) {
  adw_message_dialog_set_close_response(ADW_MESSAGE_DIALOG(dialog_), id.c_str());
}

Subscription ResponseWindow::onResponse(std::function<void(const std::string& id)> handler) {
  return responded_.subscribe(std::move(handler));
}

void ResponseWindow::present() { presentDialogWindow(window()); }

void ResponseWindow::dismiss() {
  // An answerClose() still queued then finds nothing to report.
  closeRequested_ = false;
  dismissDialogWindow(window());
}

void ResponseWindow::focusContent() {
  GtkWidget* field = lastField_ ? lastField_ : content_ ? firstField(content_) : nullptr;
  // A plain focus grab would select the text, and the next key typed would replace it.
  if (field) gtk_text_grab_focus_without_selecting(GTK_TEXT(field));
}

void ResponseWindow::respond(const std::string& id) {
  // A button's own close has already queued answerClose(); without this reset one click would be
  // answered twice.
  closeRequested_ = false;
  responded_.raise(id);
}

// Two closes before the main loop runs queue two calls: the first answers and clears the flag, the
// second does nothing.
void ResponseWindow::answerClose() {
  if (closeRequested_) respond(adw_message_dialog_get_close_response(ADW_MESSAGE_DIALOG(dialog_)));
}

// Focus moving to a button or to nothing leaves lastField_ as it was: after typing in the second
// field and clicking a response, focusContent() returns to the second field.
void ResponseWindow::rememberFocus() {
  GtkWidget* focus = gtk_window_get_focus(window());
  if (GTK_IS_TEXT(focus) && isInside(focus, content_)) lastField_ = focus;
}

}  // namespace platform
