/*
 * Sets the immutable attribute through a descriptor kept open for the object's lifetime, and
 * clears it through that same descriptor.
 */
#include "UnremovableFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
bool setImmutable(int descriptor, bool immutable) {
  int flags = 0;
  // The current flags are read first so that the folder's other attributes survive the write.
  if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) return false;
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  return ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
}
}  // namespace

UnremovableFolder::UnremovableFolder(const std::string& path)
    : descriptor_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  held_ = descriptor_ >= 0 && setImmutable(descriptor_, true);
}

UnremovableFolder::~UnremovableFolder() {
  if (held_) setImmutable(descriptor_, false);
  if (descriptor_ >= 0) close(descriptor_);
}
