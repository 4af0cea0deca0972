/*
 * Asks with a libadwaita message dialog and passes the answer on as a bool. askToReplace() only
 * presents the dialog and returns; answered() runs later, when the user responds. The callback
 * travels between them as a heap object attached to the signal connection.
 */
#include "platform/ReplaceQuestion.h"

#include <adwaita.h>

#include "platform/Dispatch.h"
#include "platform/ResourceLoader.h"
#include "platform/Text.h"
#include "platform/Window.h"

namespace platform {
namespace {

void answered(AdwMessageDialog*, const char* response, gpointer data) {
  const bool replace = g_str_equal(response, "replace");
  guarded([&] { (*static_cast<std::function<void(bool)>*>(data))(replace); });
}

}  // namespace

void askToReplace(const std::string& name, std::function<void(bool replace)> done) {
  // Repeated calls do nothing, so it can run before every question.
  adw_init();
  const ResourceLoader loader;
  GtkWidget* dialog = adw_message_dialog_new(Window::Current().native(),
                                             fillIn(loader.GetString("Replace {0}?"), {name}).c_str(),
                                             fillIn(loader.GetString("{0} already exists in this folder. Replacing it "
                                                                     "overwrites what it holds."),
                                                    {name})
                                                 .c_str());
  auto* question = ADW_MESSAGE_DIALOG(dialog);
  adw_message_dialog_add_responses(question, "cancel", loader.GetString("Cancel").c_str(), "replace",
                                   loader.GetString("Replace").c_str(), nullptr);
  adw_message_dialog_set_response_appearance(question, "replace", ADW_RESPONSE_DESTRUCTIVE);
  adw_message_dialog_set_default_response(question, "cancel");
  // Closing the dialog or pressing Escape then arrives as "cancel", which answered() turns into
  // false.
  adw_message_dialog_set_close_response(question, "cancel");
  // The connection owns the heap copy of the callback: the notify function deletes it when the
  // handler goes away with the dialog, whether or not an answer came.
  g_signal_connect_data(dialog, "response", G_CALLBACK(answered), new std::function<void(bool)>(std::move(done)),
                        [](gpointer data, GClosure*) { delete static_cast<std::function<void(bool)>*>(data); },
                        GConnectFlags(0));
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace platform
