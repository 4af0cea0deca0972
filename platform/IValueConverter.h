#pragma once
#include <any>
#include <string>
#include <typeindex>

namespace platform {

// A conversion that a layout binding applies between a source value and an
// element property. A value of the wrong type throws (std::bad_any_cast):
// a converter never substitutes a default.
class IValueConverter {
 public:
  virtual ~IValueConverter() = default;

  virtual std::any Convert(const std::any& value, std::type_index targetType, const std::any& parameter,
                           const std::string& language) const = 0;
  virtual std::any ConvertBack(const std::any& value, std::type_index targetType, const std::any& parameter,
                               const std::string& language) const = 0;
};

}  // namespace platform
