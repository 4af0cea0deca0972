#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh folder under the temporary directory, removed with its contents at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "velunar-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What is at a path, told so that any change to it shows: the kind, a link's target, a
// folder's entries, a file's mode and bytes. Links are not followed.
inline std::string describePath(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  switch (status.type()) {
    case fs::file_type::not_found: return "nothing";
    case fs::file_type::symlink: return "link to " + fs::read_symlink(path).string();
    case fs::file_type::fifo: return "fifo";
    case fs::file_type::directory: {
      std::vector<std::string> entries;
      for (const auto& entry : fs::directory_iterator(path))
        entries.push_back(entry.path().filename().string() + " " + describePath(entry.path()));
      std::sort(entries.begin(), entries.end());
      std::string text = "folder of";
      for (const std::string& entry : entries) text += " [" + entry + "]";
      return text;
    }
    default:
      return "file of mode " + std::to_string(static_cast<unsigned>(status.permissions())) + ": " +
             readBytes(path.string());
  }
}
