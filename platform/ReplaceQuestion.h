#pragma once
#include <functional>
#include <string>

namespace platform {

// Asks whether the existing file `name` may be replaced, modal over the
// window. `done` gets true only for "Replace"; any other way out keeps the file.
void askToReplace(const std::string& name, std::function<void(bool replace)> done);

}  // namespace platform
