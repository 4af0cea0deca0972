#pragma once
#include <string>

typedef struct _WebKitNetworkSession WebKitNetworkSession;

namespace Velunar {

// Chooses where downloads go. The engine, left to itself, fails on an existing
// file name and deletes that file, so every download gets a fresh name.
class DownloadGuard {
 public:
  static void watch(WebKitNetworkSession* session);

  // Creates an empty file under a name not yet used in `folder` ("a.txt",
  // "a (1).txt", ...), and the engine's partial file and its backup beside it
  // ("a.txt.wkdownload", "a.txt.wkdownload~"), and answers the file's path;
  // "" when nothing could be created. A name taken by anything, a link
  // included, is passed over. `suggestedName` comes from the server: only its
  // last path part is used, shortened (its extension kept) to what the file
  // system takes with the backup's suffix.
  static std::string reserveUniqueFile(const std::string& folder, const std::string& suggestedName);
};

}  // namespace Velunar
