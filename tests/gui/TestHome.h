#pragma once
#include <string>

// The folder this test process uses as HOME, with XDG_CONFIG_HOME, XDG_DATA_HOME
// and XDG_CACHE_HOME below it. It is set up before main, so before anything starts
// GTK or WebKit (GLib reads these folders once and keeps them), and removed at exit.
const std::string& testHome();
