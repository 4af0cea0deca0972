#pragma once
// Moved to settings/: this forwarding header goes once nothing includes it.
#include "settings/ThemeNames.h"
