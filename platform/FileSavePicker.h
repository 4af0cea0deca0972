#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AsyncResult.h"
#include "platform/StorageFile.h"
#include "platform/StorageFolder.h"

namespace platform {

// The desktop's dialog that asks where to save a file.
class FileSavePicker {
 public:
  struct FileTypeChoice {
    std::string displayName;
    std::vector<std::string> extensions;  // with their dot: ".png"
  };
  // What the dialog shows when it opens.
  struct Request {
    std::string title;
    std::string startFolder;
    std::string fileName;  // the suggested name with the first choice's extension
    std::vector<FileTypeChoice> choices;
  };
  using Answerer = std::function<std::optional<std::string>(const Request&)>;

  // The dialog's title: what the file is for.
  void setTitle(std::string title) { title_ = std::move(title); }
  void setSuggestedStartLocation(const StorageFolder& folder) { startFolder_ = folder.Path(); }
  void addFileTypeChoice(std::string displayName, std::vector<std::string> extensions);
  void setSuggestedFileName(std::string name) { suggestedName_ = std::move(name); }
  Request request() const;

  // Shows the dialog, modal over the window. `done` runs later on the UI
  // thread with the chosen file, or nothing when the user cancelled. A name
  // typed without an extension of the chosen type gets its first one ("lunch"
  // becomes "lunch.png"); when a file of that longer name exists, the user is
  // asked before it is replaced, and brought back to the dialog otherwise.
  void PickSaveFileAsync(std::function<void(AsyncResult<std::optional<StorageFile>>)> done) const;

  // Tests: pickers answer with what `answerer` returns (a path, or nothing
  // for a cancel; it may throw) instead of showing the dialog, as if with the
  // first type chosen. An empty function brings the dialog back.
  static void setAnswererForTesting(Answerer answerer);

 private:
  std::string title_;
  std::string startFolder_;
  std::string suggestedName_;
  std::vector<FileTypeChoice> choices_;
};

}  // namespace platform
