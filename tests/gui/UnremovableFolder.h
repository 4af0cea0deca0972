#pragma once
#include <string>

// A folder whose entries nobody can remove while this object lives, root
// included: it carries the file system's immutable attribute (ext4, XFS, Btrfs;
// needs CAP_LINUX_IMMUTABLE). The attribute goes again at the end, so the
// test's home can be removed.
class UnremovableFolder {
 public:
  explicit UnremovableFolder(const std::string& path);
  ~UnremovableFolder();
  UnremovableFolder(const UnremovableFolder&) = delete;
  UnremovableFolder& operator=(const UnremovableFolder&) = delete;

  // False when the file system or the process's rights do not allow it.
  bool held() const { return held_; }

 private:
  int descriptor_ = -1;
  bool held_ = false;
};
