#pragma once
#include <cstdint>

namespace platform {

struct PackageVersion {
  std::uint16_t Major = 0;
  std::uint16_t Minor = 0;
  std::uint16_t Build = 0;
  std::uint16_t Revision = 0;
};

// The installed application's version, fixed when it was built: the
// application tells it once at start.
class Package {
 public:
  static PackageVersion Version() { return version_; }
  static void setVersion(const PackageVersion& version) { version_ = version; }

 private:
  static inline PackageVersion version_;
};

}  // namespace platform
