#pragma once
#include "platform/IValueConverter.h"

namespace Velunar::Common {

// Visibility -> its opposite: Visible is Collapsed and anything else Visible.
// Back: Collapsed is Visible and anything else Collapsed.
class VisibilityToNegativeConverter : public platform::IValueConverter {
 public:
  std::any Convert(const std::any& value, std::type_index targetType, const std::any& parameter,
                   const std::string& language) const override;
  std::any ConvertBack(const std::any& value, std::type_index targetType, const std::any& parameter,
                       const std::string& language) const override;
};

}  // namespace Velunar::Common
