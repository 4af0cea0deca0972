/*
 * Finds the misbehaviour for a request path and uses up counted entries as requests take them, all
 * under one lock.
 */
#include "ModeTable.h"

namespace Velunar::Demo {

void ModeTable::set(const std::string& path, PageMode mode, int count)
{
    std::lock_guard lock(mutex_);
    if (mode.isNormal()) {
        entries_.erase(path);
    } else {
        entries_[path] = Entry { mode, count };
    }
}

void ModeTable::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

PageMode ModeTable::take(const std::string& path)
{
    std::lock_guard lock(mutex_);
    auto entry = entries_.find(path);
    if (entry == entries_.end()) {
        entry = entries_.find(anyPath);
    }
    if (entry == entries_.end()) {
        return {};
    }
    PageMode mode = entry->second.mode;
    // A count of 2 drops to 1, then to 0, which erases the entry; one set with 0 skips the
    // decrement and stays.
    if (entry->second.remaining > 0 && --entry->second.remaining == 0) {
        entries_.erase(entry);
    }
    return mode;
}

}
