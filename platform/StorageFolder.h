#pragma once
#include <functional>
#include <string>

#include "platform/AsyncResult.h"

namespace platform {

// A folder by its path; it need not exist yet.
class StorageFolder {
 public:
  explicit StorageFolder(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  // Makes sure the folder `name` exists in this one, creating both as
  // needed, or opens it as it is when it exists (the platform's OpenIfExists).
  // Runs on a worker thread; `done` gets the folder, or the error, on the UI thread.
  void CreateFolderAsync(const std::string& name, std::function<void(AsyncResult<StorageFolder>)> done) const;

 private:
  std::string path_;
};

}  // namespace platform
