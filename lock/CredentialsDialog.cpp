#include "lock/CredentialsDialog.h"

#include <adwaita.h>
#include <glib/gi18n-lib.h>

#include <exception>

#include "lock/LockPolicy.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Window.h"

namespace Velunar {
namespace {

void nameForScreenReaders(GtkWidget* widget, const std::string& name) {
  gtk_accessible_update_property(GTK_ACCESSIBLE(widget), GTK_ACCESSIBLE_PROPERTY_LABEL, name.c_str(), -1);
}

}  // namespace

CredentialsDialog::CredentialsDialog(std::function<void()> saved) : saved_(std::move(saved)) {
  adw_init();
  GtkBuilder* ui = gtk_builder_new_from_resource(platform::resourcePath("CredentialsDialog.ui").c_str());
  dialog_ = ADW_MESSAGE_DIALOG(gtk_builder_get_object(ui, "dialog"));
  user_ = GTK_WIDGET(gtk_builder_get_object(ui, "user"));
  password_ = GTK_WIDGET(gtk_builder_get_object(ui, "password"));
  saving_ = GTK_WIDGET(gtk_builder_get_object(ui, "saving"));
  g_object_unref(ui);
}

void CredentialsDialog::show(platform::Subscriptions& holders, std::function<void()> saved) {
  auto* self = new CredentialsDialog(platform::whileHeld<>(holders, std::move(saved)));
  auto* window = GTK_WINDOW(self->dialog_);
  // The window owns the showing from here on, also when it cannot be shown.
  g_object_set_data_full(G_OBJECT(window), "velunar-credentials", self,
                         [](gpointer self) { delete static_cast<CredentialsDialog*>(self); });
  platform::takeDialogPlace(window);

  const char* title = _("Choose a user name and password");
  adw_message_dialog_set_heading(self->dialog_, title);
  gtk_window_set_title(window, title);
  adw_message_dialog_add_responses(self->dialog_, "cancel", _("Cancel"), "save", _("Save"), nullptr);
  adw_message_dialog_set_response_appearance(self->dialog_, "save", ADW_RESPONSE_SUGGESTED);
  const char* user = _("User name");
  const char* password = _("Password");
  gtk_entry_set_placeholder_text(GTK_ENTRY(self->user_), user);
  nameForScreenReaders(self->user_, user);
  g_object_set(self->password_, "placeholder-text", password, nullptr);
  nameForScreenReaders(self->password_, password);
  nameForScreenReaders(self->saving_, _("Saving…"));

  // A response only asks: the dialog closes when its handler says so.
  g_signal_connect_after(window, "close-request", G_CALLBACK(+[](GtkWindow*) -> gboolean { return TRUE; }), nullptr);
  platform::onResponse(self->dialog_, [self](const std::string& response) { self->answer(response); });
  g_signal_connect(window, "notify::focus-widget", G_CALLBACK(+[](GtkWindow* window, GParamSpec*, gpointer self) {
                     GtkWidget* focus = gtk_window_get_focus(window);
                     if (GTK_IS_TEXT(focus)) static_cast<CredentialsDialog*>(self)->lastField_ = focus;
                   }),
                   self);
  gtk_window_set_transient_for(window, platform::Window::get().native());
  gtk_widget_grab_focus(self->user_);
  gtk_window_present(window);
}

void CredentialsDialog::answer(const std::string& response) {
  if (response == "save")
    save();
  else
    close();
}

void CredentialsDialog::save() {
  if (saver_.isSaving()) return;
  const std::string user = gtk_editable_get_text(GTK_EDITABLE(user_));
  const std::string password = gtk_editable_get_text(GTK_EDITABLE(password_));
  if (const auto problem = LockPolicy::credentialsProblem(user, password)) return refuse(_(problem->c_str()));
  showSaving(true);
  // The saver is this showing's: once the window is gone, nothing is stored and this never runs.
  saver_.save(platform::trimWhiteSpace(user), platform::trimWhiteSpace(password),
              [this](platform::AsyncResult<void> saved) {
                showSaving(false);
                try {
                  saved.get();
                } catch (const std::exception& failure) {
                  g_warning("Saving the user name and password failed: %s", failure.what());
                  return refuse(failure.what());
                }
                const std::function<void()> done = saved_;
                close();
                done();
              });
}

// The dialog stays open with what was typed; the message goes on top of it.
void CredentialsDialog::refuse(const std::string& problem) {
  platform::showMessage(problem, _("Check your login details"), {}, GTK_WINDOW(dialog_));
  // Typing goes on where it was, even after a click on Save took the focus.
  if (lastField_) gtk_text_grab_focus_without_selecting(GTK_TEXT(lastField_));
}

// While the key is derived the dialog shows that it works and cannot be
// submitted again. The fields keep the focus, so that the next Enter does not
// land on Cancel.
void CredentialsDialog::showSaving(bool busy) {
  gtk_widget_set_visible(saving_, busy);
  gtk_spinner_set_spinning(GTK_SPINNER(saving_), busy);
  adw_message_dialog_set_response_enabled(dialog_, "save", !busy);
}

// Destroying the window ends this showing. The focus leaves the fields first:
// GTK 4.8's password entry listens to its inner text's focus and never stops,
// so a focus change after the entry is gone would reach the freed entry.
void CredentialsDialog::close() {
  gtk_window_set_focus(GTK_WINDOW(dialog_), nullptr);
  gtk_window_destroy(GTK_WINDOW(dialog_));
}

}  // namespace Velunar
