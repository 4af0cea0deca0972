#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A file by its path, as the save dialog hands it over.
class StorageFile {
 public:
  explicit StorageFile(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  // Replaces the file's content with `bytes` as a whole: they go to a new
  // file in the same folder, which takes the file's place only once it is
  // complete, so a failure leaves the file as it was. A link is followed and
  // kept. Throws std::runtime_error. Blocks: for worker threads.
  void replaceContents(const std::vector<std::uint8_t>& bytes) const;

 private:
  std::string path_;
};

}  // namespace platform
