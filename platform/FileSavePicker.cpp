#include "platform/FileSavePicker.h"

#include <gtk/gtk.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/Dialogs.h"
#include "platform/ResourceLoader.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "platform/Worker.h"

namespace platform {
namespace {

using Request = FileSavePicker::Request;
using Done = std::function<void(AsyncResult<std::optional<StorageFile>>)>;

// One answerer for the whole process, shared by all pickers; while it is empty the real dialog is
// shown.
FileSavePicker::Answerer& answererForTesting() {
  static FileSavePicker::Answerer answerer;
  return answerer;
}

// Declared ahead because settle and ask call each other.
void ask(const Request& asked, Done done);

// Carries one dialog's state from ask to its response. It holds the creation references of the
// dialog and the filters, which onResponse releases.
struct Showing {
  GtkFileChooserNative* dialog;
  Request asked;
  std::vector<GtkFileFilter*> filters;  // one for each choice, in order
  Done done;
};

void answer(Done done, std::function<std::optional<StorageFile>()> chosen) {
  // Shared ownership lets the posted function be copied without copying the result. The result is
  // moved out, so the function is good for one run.
  auto result = std::make_shared<AsyncResult<std::optional<StorageFile>>>(
      AsyncResult<std::optional<StorageFile>>::of(std::move(chosen)));
  postToUiThread([done = std::move(done), result] { done(std::move(*result)); });
}

// Ignores ASCII case, so "lunch.PNG" has ".png". The size check keeps the pointer inside the
// string and refuses a name that is nothing but the extension.
bool endsWith(const std::string& name, const std::string& extension) {
  return name.size() > extension.size() &&
         g_ascii_strcasecmp(name.c_str() + name.size() - extension.size(), extension.c_str()) == 0;
}

bool exists(const std::string& path) {
  struct stat info;
  // lstat looks at a link itself, so a link whose target is missing still counts as existing.
  return ::lstat(path.c_str(), &info) == 0;
}

// The user's answer, with the chosen type's extension when the typed name has
// none of its own. The dialog confirmed replacing the name as typed, not the
// longer one: a file there is replaced only once the user says so, and
// otherwise the dialog comes back with the full name.
void settle(const Request& asked, std::string path, std::size_t choice, Done done) {
  const std::vector<std::string> none;
  const std::vector<std::string>& extensions = choice < asked.choices.size() ? asked.choices[choice].extensions : none;
  bool hasOne = extensions.empty();
  for (const std::string& extension : extensions) hasOne = hasOne || endsWith(path, extension);
  if (hasOne) return answer(std::move(done), [path] { return StorageFile(path); });

  path += extensions.front();
  if (!exists(path)) return answer(std::move(done), [path] { return StorageFile(path); });
  const std::filesystem::path full(path);
  const ResourceLoader loader;
  const std::string name = full.filename().string();
  askToConfirm(fillIn(loader.GetString("Replace {0}?"), {name}),
               fillIn(loader.GetString("{0} already exists in this folder. Replacing it overwrites what it holds."), {name}),
               loader.GetString("Cancel"), loader.GetString("Replace"), [asked, full, done = std::move(done)](bool replace) mutable {
    if (replace) return answer(std::move(done), [full] { return StorageFile(full.string()); });
    Request again = asked;
    again.startFolder = full.parent_path().string();
    again.fileName = full.filename().string();
    ask(again, std::move(done));
  });
}

std::optional<std::string> chosenPath(GtkFileChooser* chooser) {
  GFile* file = gtk_file_chooser_get_file(chooser);
  // A location that is not on a local path yields null here, which onResponse reports as an error
  // rather than a cancel.
  char* path = file ? g_file_get_path(file) : nullptr;
  if (file) g_object_unref(file);
  if (!path) return std::nullopt;
  std::string chosen = path;
  g_free(path);
  return chosen;
}

void onResponse(GtkNativeDialog* dialog, int response, gpointer data) {
  // Takes ownership first, so every return below frees the state.
  std::unique_ptr<Showing> showing(static_cast<Showing*>(data));
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  const std::optional<std::string> path = response == GTK_RESPONSE_ACCEPT ? chosenPath(chooser) : std::nullopt;
  std::size_t choice = 0;
  // The path and filter must be read before the dialog is destroyed. Without a match, `choice`
  // ends at filters.size(), which settle treats as no type.
  GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
  while (choice < showing->filters.size() && showing->filters[choice] != filter) ++choice;
  for (GtkFileFilter* added : showing->filters) g_object_unref(added);
  // Destroying hides the dialog but keeps our reference, so that is released separately.
  gtk_native_dialog_destroy(dialog);
  g_object_unref(showing->dialog);

  if (response != GTK_RESPONSE_ACCEPT) return answer(std::move(showing->done), [] { return std::nullopt; });
  if (!path)
    return answer(std::move(showing->done), []() -> std::optional<StorageFile> {
      throw std::runtime_error("The chosen place is not a local file.");
    });
  settle(showing->asked, *path, choice, std::move(showing->done));
}

std::string patternName(const std::string& extension) {
  // GTK's suffix filter wants no leading dot: ".png" becomes "png".
  return extension.starts_with(".") ? extension.substr(1) : extension;
}

void ask(const Request& asked, Done done) {
  if (const FileSavePicker::Answerer answerer = answererForTesting()) {
    // Posted so that the answer comes later, as from a dialog. The answerer is copied, so
    // replacing it meanwhile does not affect this request.
    postToUiThread([answerer, asked, done = std::move(done)]() mutable {
      std::optional<std::string> path;
      try {
        path = answerer(asked);
      } catch (...) {
        // The exception is kept and rethrown inside the function given to answer, so it takes the
        // same way as other failures.
        return answer(std::move(done), [failure = std::current_exception()]() -> std::optional<StorageFile> {
          std::rethrow_exception(failure);
        });
      }
      if (!path) return answer(std::move(done), [] { return std::nullopt; });
      settle(asked, *path, 0, std::move(done));
    });
    return;
  }

  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(asked.title.c_str(), Window::Current().native(),
                                                             GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  auto* showing = new Showing{dialog, asked, {}, std::move(done)};
  for (const FileSavePicker::FileTypeChoice& choice : asked.choices) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, choice.displayName.c_str());
    for (const std::string& extension : choice.extensions)
      gtk_file_filter_add_suffix(filter, patternName(extension).c_str());
    gtk_file_chooser_add_filter(chooser, filter);
    showing->filters.push_back(filter);
  }
  if (!asked.startFolder.empty()) {
    // A start folder that does not exist leaves the dialog where it opens by itself.
    GFile* folder = g_file_new_for_path(asked.startFolder.c_str());
    gtk_file_chooser_set_current_folder(chooser, folder, nullptr);
    g_object_unref(folder);
  }
  gtk_file_chooser_set_current_name(chooser, asked.fileName.c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(onResponse), showing);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

void FileSavePicker::addFileTypeChoice(std::string displayName, std::vector<std::string> extensions) {
  choices_.push_back({std::move(displayName), std::move(extensions)});
}

FileSavePicker::Request FileSavePicker::request() const {
  std::string fileName = suggestedName_;
  // The extension is appended without a check, so the suggested name is expected without one:
  // "lunch" gives "lunch.png".
  if (!choices_.empty() && !choices_.front().extensions.empty()) fileName += choices_.front().extensions.front();
  return Request{title_, startFolder_, fileName, choices_};
}

void FileSavePicker::setAnswererForTesting(Answerer answerer) { answererForTesting() = std::move(answerer); }

// The request is a copy, so the picker may change or go away while the dialog is open.
void FileSavePicker::PickSaveFileAsync(Done done) const { ask(request(), std::move(done)); }

}  // namespace platform
