#pragma once

namespace platform {

// Starts the toolkit without an application object (tests and benchmarks).
void initToolkit();

}  // namespace platform
