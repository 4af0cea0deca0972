/*
 * Turns textual settings into misbehaviour fields, changing a field only when its value parses
 * within range.
 */
#include "PageMode.h"

#include "NumberText.h"

namespace Velunar::Demo {

bool PageMode::isNormal() const
{
    return status == 0 && slowMs == 0 && !hang;
}

bool PageMode::set(std::string_view name, std::string_view value)
{
    std::optional<int> number;
    if (name == "status") {
        // The range excludes 0, so a status once set cannot go back to the normal answer through
        // this method.
        number = parseIntInRange(value, 400, 599);
        if (number) {
            status = *number;
        }
    } else if (name == "slow") {
        number = parseIntInRange(value, 0, maxSlowMs);
        if (number) {
            slowMs = *number;
        }
    } else if (name == "hang") {
        number = parseIntInRange(value, 0, 1);
        if (number) {
            hang = *number == 1;
        }
    }
    return number.has_value();
}

}
