/*
 * Copies the four version constants of the build configuration into one PackageVersion.
 */
#include "platform/Package.h"

#include "settings/BuildConfig.h"

namespace platform {

PackageVersion Package::Version() {
  using namespace Velunar::BuildConfig;
  return PackageVersion{versionMajor, versionMinor, versionBuild, versionRevision};
}

}  // namespace platform
