#pragma once

#include "PageMode.h"

#include <map>
#include <mutex>
#include <string>

namespace Velunar::Demo {

// Which misbehaviour applies to which path, for a number of requests or until changed.
class ModeTable {
public:
    static constexpr const char* anyPath = "*";

    // count 0: until changed; otherwise for the next `count` requests to the path.
    // A normal mode removes the path's entry.
    void set(const std::string& path, PageMode mode, int count);
    void clear();

    // The mode for one request to `path` (its own entry first, then the "*" entry),
    // counting that request against the entry's remaining uses.
    PageMode take(const std::string& path);

private:
    struct Entry {
        PageMode mode;
        int remaining;  // 0: unlimited
    };

    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

}
