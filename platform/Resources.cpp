/*
 * Registers the program's GResource bundle and builds paths into it.
 */
#include "platform/Resources.h"

#include <gio/gio.h>

extern "C" void velunar_register_resource(void);

namespace platform {

void ensureResourcesRegistered() {
  // The static's initialiser runs once per process, so repeated calls are harmless.
  static const bool done = [] {
    velunar_register_resource();
    return true;
  }();
  (void)done;
}

std::string resourcePath(const std::string& name) { return "/app/orvalis/Velunar/" + name; }

}  // namespace platform
