#pragma once
#include <string>

namespace platform {

// Replaces the file's content with `bytes` as a whole: they go to a new file
// in the same folder, which takes the file's place only once it is complete,
// so a failure leaves the file as it was. A link is followed and kept; a
// replaced file keeps its permissions. Throws std::runtime_error. Blocks: for
// worker threads.
void replaceContents(const std::string& path, const std::string& bytes);

// The user's Pictures and Documents folders as the desktop names them, else
// the usual folders in the home folder. They may not exist yet.
std::string picturesFolder();
std::string documentsFolder();

}  // namespace platform
