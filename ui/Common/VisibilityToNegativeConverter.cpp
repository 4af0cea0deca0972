/*
 * Gives an element the visibility opposite to another's. Each direction tests for a single value,
 * so the two agree on Visible and Collapsed and could differ only on a further value.
 * std::any_cast throws when no Visibility is held.
 */
#include "ui/Common/VisibilityToNegativeConverter.h"

#include "platform/Enums.h"

namespace Velunar::Common {

using platform::Visibility;

std::any VisibilityToNegativeConverter::Convert(const std::any& value, std::type_index, const std::any&,
                                                const std::string&) const {
  return std::any_cast<Visibility>(value) == Visibility::Visible ? Visibility::Collapsed : Visibility::Visible;
}

std::any VisibilityToNegativeConverter::ConvertBack(const std::any& value, std::type_index, const std::any&,
                                                    const std::string&) const {
  return std::any_cast<Visibility>(value) == Visibility::Collapsed ? Visibility::Visible : Visibility::Collapsed;
}

}  // namespace Velunar::Common
