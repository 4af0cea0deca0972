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
    std::string startFolder;
    std::string fileName;  // the suggested name with the first choice's extension
    std::vector<FileTypeChoice> choices;
  };
  using Answerer = std::function<std::optional<std::string>(const Request&)>;

  void setSuggestedStartLocation(const StorageFolder& folder) { startFolder_ = folder.Path(); }
  void addFileTypeChoice(std::string displayName, std::vector<std::string> extensions);
  void setSuggestedFileName(std::string name) { suggestedName_ = std::move(name); }
  Request request() const;

  // Shows the dialog, modal over the window. `done` runs later on the UI
  // thread with the chosen file, or nothing when the user cancelled.
  void PickSaveFileAsync(std::function<void(AsyncResult<std::optional<StorageFile>>)> done) const;

  // Tests: pickers answer with what `answerer` returns (a path, or nothing
  // for a cancel; it may throw) instead of showing the dialog. An empty
  // function brings the dialog back.
  static void setAnswererForTesting(Answerer answerer);

 private:
  std::string startFolder_;
  std::string suggestedName_;
  std::vector<FileTypeChoice> choices_;
};

}  // namespace platform
