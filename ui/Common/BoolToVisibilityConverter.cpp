/*
 * Lets a layout value bound to a bool drive whether something is shown. Both directions ignore the
 * target type, parameter and language, and std::any_cast throws std::bad_any_cast when the value
 * holds another type.
 */
#include "ui/Common/BoolToVisibilityConverter.h"

#include "platform/Enums.h"

namespace Velunar::Common {

using platform::Visibility;

std::any BoolToVisibilityConverter::Convert(const std::any& value, std::type_index, const std::any&,
                                            const std::string&) const {
  return std::any_cast<bool>(value) ? Visibility::Visible : Visibility::Collapsed;
}

std::any BoolToVisibilityConverter::ConvertBack(const std::any& value, std::type_index, const std::any&,
                                                const std::string&) const {
  return std::any_cast<Visibility>(value) != Visibility::Collapsed;
}

}  // namespace Velunar::Common
