#include "chrome/PngSaveDialog.h"

#include <glib/gi18n-lib.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "platform/WorkerPool.h"

namespace Velunar {
namespace {

using Done = std::function<void(PngSaveAnswer)>;

std::function<std::optional<std::string>(GtkFileChooser*)>& answererForTesting() {
  static std::function<std::optional<std::string>(GtkFileChooser*)> answerer;
  return answerer;
}

void answer(const Done& done, std::function<std::optional<std::string>()> chosen) {
  auto result = std::make_shared<PngSaveAnswer>(PngSaveAnswer::of(std::move(chosen)));
  platform::postToUiThread([done, result] { done(std::move(*result)); });
}

void ask(const std::string& title, const std::string& folder, const std::string& fileName, Done done);

// The dialog confirmed replacing the name as typed, not the longer one: a
// file there is replaced only once the user says so, and otherwise the
// dialog comes back with the full name.
void settle(const std::string& title, std::string path, Done done) {
  if (path.size() > 4 && g_ascii_strcasecmp(path.c_str() + path.size() - 4, ".png") == 0)
    return answer(done, [path] { return path; });
  path += ".png";
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return answer(done, [path] { return path; });
  const std::filesystem::path full(path);
  const std::string name = full.filename().string();
  platform::askToConfirm(
      platform::fillIn(_("Replace {0}?"), {name}),
      platform::fillIn(_("{0} already exists in this folder. Replacing it overwrites what it holds."), {name}),
      _("Cancel"), _("Replace"), [title, full, done = std::move(done)](bool replace) {
    if (replace) return answer(done, [full] { return full.string(); });
    ask(title, full.parent_path().string(), full.filename().string(), done);
  });
}

struct Showing {
  GtkFileChooserNative* dialog;
  std::string title;
  Done done;
  // A lock cancels the dialog: nothing is saved.
  platform::Subscription cancelled{};
};

void onResponse(GtkNativeDialog* dialog, int response, gpointer data) {
  std::unique_ptr<Showing> showing(static_cast<Showing*>(data));
  GFile* file = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog)) : nullptr;
  char* path = file ? g_file_get_path(file) : nullptr;
  const std::optional<std::string> chosen = path ? std::optional<std::string>(path) : std::nullopt;
  g_free(path);
  if (file) g_object_unref(file);
  gtk_native_dialog_destroy(dialog);
  g_object_unref(showing->dialog);

  if (response != GTK_RESPONSE_ACCEPT) return answer(showing->done, [] { return std::nullopt; });
  if (!chosen)
    return answer(showing->done, []() -> std::optional<std::string> {
      throw std::runtime_error("The chosen place is not a local file.");
    });
  settle(showing->title, *chosen, std::move(showing->done));
}

void ask(const std::string& title, const std::string& folder, const std::string& fileName, Done done) {
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(title.c_str(), platform::Window::get().native(),
                                                             GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "PNG File");
  gtk_file_filter_add_suffix(filter, "png");
  gtk_file_chooser_add_filter(chooser, filter);
  g_object_unref(filter);
  // A start folder that does not exist leaves the dialog where it opens by itself.
  GFile* start = g_file_new_for_path(folder.c_str());
  gtk_file_chooser_set_current_folder(chooser, start, nullptr);
  g_object_unref(start);
  gtk_file_chooser_set_current_name(chooser, fileName.c_str());

  if (const auto answerer = answererForTesting()) {
    const std::optional<std::string> path = answerer(chooser);
    g_object_unref(dialog);
    if (!path) return answer(done, [] { return std::nullopt; });
    return platform::postToUiThread([title, path = *path, done] { settle(title, path, done); });
  }
  auto* showing = new Showing{dialog, title, std::move(done)};
  g_signal_connect(dialog, "response", G_CALLBACK(onResponse), showing);
  // Hidden, the dialog gives no response of its own.
  showing->cancelled = platform::onCloseDialogs([showing] {
    gtk_native_dialog_hide(GTK_NATIVE_DIALOG(showing->dialog));
    onResponse(GTK_NATIVE_DIALOG(showing->dialog), GTK_RESPONSE_CANCEL, showing);
  });
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

void askWhereToSavePng(const std::string& title, const std::string& folder, const std::string& name,
                       std::function<void(PngSaveAnswer)> done) {
  ask(title, folder, name + ".png", std::move(done));
}

void answerPngSaveForTesting(std::function<std::optional<std::string>(GtkFileChooser*)> answerer) {
  answererForTesting() = std::move(answerer);
}

}  // namespace Velunar
