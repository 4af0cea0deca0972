#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Velunar::Demo {

// One request as it reached the demo server.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // raw text after '?', empty when there is none
    // Names as sent, one entry per name (repeated headers joined with ", ").
    std::vector<std::pair<std::string, std::string>> headers;
    std::string remoteAddress;
    int remotePort = 0;

    // One line of JSON: {"method":..,"path":..,"query":..,"headers":{..},"remote":..,"remotePort":..}
    std::string toJson() const;
};

}
