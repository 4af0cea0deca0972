#pragma once
#include <string>

namespace platform {

// The application's resource bundle is compiled into the binary.
void ensureResourcesRegistered();
// "MainPage.ui" -> "/app/orvalis/Velunar/MainPage.ui"
std::string resourcePath(const std::string& name);

}  // namespace platform
