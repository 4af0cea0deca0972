#pragma once
#include "platform/StorageFolder.h"

namespace platform {

// The user's standard folders, as the desktop's user directories name them,
// else the usual folders in the home folder. They may not exist yet.
class KnownFolders {
 public:
  static StorageFolder PicturesLibrary();
  static StorageFolder DocumentsLibrary();
};

}  // namespace platform
