#pragma once
#include <string>

#include "platform/Package.h"

namespace Velunar {

// "V" + major.minor.build; the revision is not shown.
inline std::string versionText(const platform::PackageVersion& version) {
  return "V" + std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." + std::to_string(version.Build);
}

}  // namespace Velunar
