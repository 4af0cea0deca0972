#pragma once

#include "RecordedRequest.h"

#include <cstddef>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>

namespace Velunar::Demo {

// The requests the demo server received, in order of arrival; optionally also
// appended to a file as one JSON line each, so a test can follow it while the server runs.
class RequestLog {
public:
    // Oldest entries are dropped beyond this, so a long run cannot exhaust memory.
    static constexpr std::size_t maxEntries = 10000;

    // An empty path keeps the record in memory only; a file that cannot be opened throws.
    explicit RequestLog(const std::string& filePath);

    void record(RecordedRequest request);
    void clear();
    std::string toJson() const;  // a JSON array, oldest first

private:
    mutable std::mutex mutex_;
    std::deque<RecordedRequest> entries_;
    std::ofstream file_;
};

}
