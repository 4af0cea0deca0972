#pragma once
#include "platform/IValueConverter.h"

namespace Velunar::Common {

// bool -> Visibility: true is Visible, false is Collapsed. Back: anything but
// Collapsed is true.
class BoolToVisibilityConverter : public platform::IValueConverter {
 public:
  std::any Convert(const std::any& value, std::type_index targetType, const std::any& parameter,
                   const std::string& language) const override;
  std::any ConvertBack(const std::any& value, std::type_index targetType, const std::any& parameter,
                       const std::string& language) const override;
};

}  // namespace Velunar::Common
