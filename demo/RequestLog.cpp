/*
 * Keeps the latest requests in a bounded deque and optionally mirrors them to a file, with one
 * mutex keeping both in the same order.
 */
#include "RequestLog.h"

#include <stdexcept>

namespace Velunar::Demo {

RequestLog::RequestLog(const std::string& filePath)
{
    if (filePath.empty()) {
        return;
    }
    file_.open(filePath, std::ios::app);
    if (!file_) {
        throw std::runtime_error("cannot open the log file " + filePath);
    }
}

void RequestLog::record(RecordedRequest request)
{
    std::lock_guard lock(mutex_);
    if (file_.is_open()) {
        // std::endl flushes, so a reader following the file gets each line promptly.
        file_ << request.toJson() << std::endl;
    }
    // Only memory is trimmed; the file keeps lines dropped here or by clear().
    if (entries_.size() == maxEntries) {
        entries_.pop_front();
    }
    entries_.push_back(std::move(request));
}

void RequestLog::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::string RequestLog::toJson() const
{
    std::lock_guard lock(mutex_);
    std::string json = "[";
    for (const auto& entry : entries_) {
        if (json.size() > 1) {
            json += ',';
        }
        json += entry.toJson();
    }
    json += ']';
    return json;
}

}
