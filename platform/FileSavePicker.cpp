#include "platform/FileSavePicker.h"

#include <gtk/gtk.h>

#include <memory>
#include <stdexcept>

#include "platform/Window.h"
#include "platform/Worker.h"

namespace platform {
namespace {

using Done = std::function<void(AsyncResult<std::optional<StorageFile>>)>;

FileSavePicker::Answerer& answererForTesting() {
  static FileSavePicker::Answerer answerer;
  return answerer;
}

struct Showing {
  GtkFileChooserNative* dialog;
  Done done;
};

AsyncResult<std::optional<StorageFile>> chosenFile(GtkFileChooser* chooser, int response) {
  return AsyncResult<std::optional<StorageFile>>::of([&]() -> std::optional<StorageFile> {
    if (response != GTK_RESPONSE_ACCEPT) return std::nullopt;
    GFile* file = gtk_file_chooser_get_file(chooser);
    char* path = file ? g_file_get_path(file) : nullptr;
    if (file) g_object_unref(file);
    if (!path) throw std::runtime_error("The chosen place is not a local file.");
    StorageFile chosen(path);
    g_free(path);
    return chosen;
  });
}

void onResponse(GtkNativeDialog* dialog, int response, gpointer data) {
  std::unique_ptr<Showing> showing(static_cast<Showing*>(data));
  auto result = std::make_shared<AsyncResult<std::optional<StorageFile>>>(
      chosenFile(GTK_FILE_CHOOSER(dialog), response));
  gtk_native_dialog_destroy(dialog);
  g_object_unref(showing->dialog);
  postToUiThread([done = std::move(showing->done), result] { done(std::move(*result)); });
}

std::string patternName(const std::string& extension) {
  return extension.starts_with(".") ? extension.substr(1) : extension;
}

}  // namespace

void FileSavePicker::addFileTypeChoice(std::string displayName, std::vector<std::string> extensions) {
  choices_.push_back({std::move(displayName), std::move(extensions)});
}

FileSavePicker::Request FileSavePicker::request() const {
  std::string fileName = suggestedName_;
  if (!choices_.empty() && !choices_.front().extensions.empty()) fileName += choices_.front().extensions.front();
  return Request{startFolder_, fileName, choices_};
}

void FileSavePicker::setAnswererForTesting(Answerer answerer) { answererForTesting() = std::move(answerer); }

void FileSavePicker::PickSaveFileAsync(Done done) const {
  if (const Answerer answerer = answererForTesting()) {
    const Request asked = request();
    postToUiThread([answerer, asked, done = std::move(done)] {
      done(AsyncResult<std::optional<StorageFile>>::of([&]() -> std::optional<StorageFile> {
        if (auto path = answerer(asked)) return StorageFile(*path);
        return std::nullopt;
      }));
    });
    return;
  }

  const Request asked = request();
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(nullptr, Window::Current().native(),
                                                             GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  for (const FileTypeChoice& choice : asked.choices) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, choice.displayName.c_str());
    for (const std::string& extension : choice.extensions)
      gtk_file_filter_add_suffix(filter, patternName(extension).c_str());
    gtk_file_chooser_add_filter(chooser, filter);
    g_object_unref(filter);
  }
  if (!asked.startFolder.empty()) {
    // A start folder that does not exist leaves the dialog where it opens by itself.
    GFile* folder = g_file_new_for_path(asked.startFolder.c_str());
    gtk_file_chooser_set_current_folder(chooser, folder, nullptr);
    g_object_unref(folder);
  }
  gtk_file_chooser_set_current_name(chooser, asked.fileName.c_str());
  auto* showing = new Showing{dialog, std::move(done)};
  g_signal_connect(dialog, "response", G_CALLBACK(onResponse), showing);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace platform
