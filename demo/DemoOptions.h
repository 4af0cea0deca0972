#pragma once

#include "PageMode.h"

#include <string>
#include <vector>

namespace Velunar::Demo {

// The demo server's command line.
struct DemoOptions {
    static constexpr const char* usage =
        "usage: velunar-demo [--port=N] [--https] [--cert-out=FILE] [--ready-file=FILE] [--log=FILE]\n"
        "                    [--status=400..599] [--slow=MS] [--hang]\n";

    int port = 0;  // 0: any free port
    bool https = false;
    std::string certOut;
    std::string readyFile;
    std::string logFile;
    PageMode startMode;  // applies to the page until changed through /__demo/mode

    // Throws std::invalid_argument naming the argument it cannot use.
    static DemoOptions parse(const std::vector<std::string>& arguments);
};

}
