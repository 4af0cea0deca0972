#pragma once
#include "platform/IValueConverter.h"

namespace Velunar::Common {

// DateTimeOffset -> text "dd MMMM, yyyy" with the full month name of the user's
// LC_TIME locale ("05 March, 2019" in English); the time of day and the offset
// are not shown. Back: reads that form again, as midnight local time, and
// throws std::invalid_argument for any other text.
class DateTimeToShortStringConverter : public platform::IValueConverter {
 public:
  std::any Convert(const std::any& value, std::type_index targetType, const std::any& parameter,
                   const std::string& language) const override;
  std::any ConvertBack(const std::any& value, std::type_index targetType, const std::any& parameter,
                       const std::string& language) const override;
};

}  // namespace Velunar::Common
