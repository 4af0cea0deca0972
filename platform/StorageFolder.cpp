#include "platform/StorageFolder.h"

#include <glib.h>

#include <cerrno>
#include <stdexcept>

#include "platform/Worker.h"

namespace platform {

void StorageFolder::CreateFolderAsync(const std::string& name,
                                      std::function<void(AsyncResult<StorageFolder>)> done) const {
  const std::string path = path_ + "/" + name;
  runOnWorker<StorageFolder>(
      [path] {
        // Also fails when something other than a folder has the name.
        if (g_mkdir_with_parents(path.c_str(), 0777) != 0)
          throw std::runtime_error("Cannot make the folder " + path + ": " + g_strerror(errno));
        return StorageFolder(path);
      },
      std::move(done));
}

}  // namespace platform
