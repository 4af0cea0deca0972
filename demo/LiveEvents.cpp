/*
 * Keeps a growing list of ready-made server-sent events that streams read at their own pace. A
 * stream gets a slot and a start position from open(), passes that position to next() repeatedly,
 * and returns the slot through close(). One mutex guards the list and the counters.
 */
#include "LiveEvents.h"

#include "JsonText.h"

namespace Velunar::Demo {

void LiveEvents::setUnread(int count)
{
    std::lock_guard lock(mutex_);
    unread_ = count;
    publish(unreadEvent());
}

void LiveEvents::newMessage(const std::string& sender, const std::string& text)
{
    std::lock_guard lock(mutex_);
    publish("event: message\ndata: {\"sender\":" + jsonQuoted(sender) + ",\"text\":" + jsonQuoted(text) + "}\n\n");
}

// Callers hold mutex_, since the list is changed here without locking.
void LiveEvents::publish(const std::string& event)
{
    events_.push_back(event);
    published_.notify_all();
}

std::string LiveEvents::unreadEvent() const
{
    return "event: unread\ndata: " + std::to_string(unread_) + "\n\n";
}

std::optional<std::size_t> LiveEvents::open()
{
    std::lock_guard lock(mutex_);
    if (open_ == maxStreams) {
        return std::nullopt;
    }
    ++open_;
    // Earlier events are skipped, which is why a new stream needs unreadNow() for the current
    // count.
    return events_.size();
}

std::string LiveEvents::unreadNow()
{
    std::lock_guard lock(mutex_);
    return unreadEvent();
}

std::optional<std::string> LiveEvents::next(std::size_t& position, std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    // Events already past the position end the wait at once.
    published_.wait_for(lock, wait, [&] { return shuttingDown_ || events_.size() > position; });
    if (shuttingDown_) {
        return std::nullopt;
    }
    std::string text;
    for (; position < events_.size(); ++position) {
        text += events_[position];
    }
    return text;
}

void LiveEvents::close()
{
    std::lock_guard lock(mutex_);
    --open_;
}

void LiveEvents::shutdown()
{
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
    }
    published_.notify_all();
}

}
