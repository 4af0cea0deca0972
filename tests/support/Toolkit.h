#pragma once

namespace platform {

// Starts the toolkit, in the user's language, without an application object (tests and benchmarks).
void initToolkit();

}  // namespace platform
