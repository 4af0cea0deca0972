/*
 * Asks GLib for the configured pictures or documents folder and, when that is missing or empty,
 * joins the home folder and a fixed English name, as in /home/user/Pictures, without checking that
 * it exists.
 */
#include "platform/KnownFolders.h"

#include <glib.h>

#include <string>

namespace platform {
namespace {

StorageFolder userFolder(GUserDirectory directory, const char* fallbackName) {
  // NULL when the user directories are not configured.
  if (const char* configured = g_get_user_special_dir(directory); configured && *configured)
    return StorageFolder(configured);
  return StorageFolder(std::string(g_get_home_dir()) + "/" + fallbackName);
}

}  // namespace

StorageFolder KnownFolders::PicturesLibrary() { return userFolder(G_USER_DIRECTORY_PICTURES, "Pictures"); }
StorageFolder KnownFolders::DocumentsLibrary() { return userFolder(G_USER_DIRECTORY_DOCUMENTS, "Documents"); }

}  // namespace platform
