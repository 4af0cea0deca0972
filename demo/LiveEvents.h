#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velunar::Demo {

// What the service pushes to its open pages as server-sent events: the unread count a
// page puts in its title, and new messages it shows as notifications.
class LiveEvents {
public:
    // Each open stream takes a server thread; the rest stay free for everything else.
    static constexpr int maxStreams = 4;

    void setUnread(int count);
    void newMessage(const std::string& sender, const std::string& text);

    // Starts a stream: the position of its next event, or nothing when too many are open.
    std::optional<std::size_t> open();
    // The unread count as it stands, as an event: what a stream sends first.
    std::string unreadNow();
    // The events from `position` on, waiting up to `wait` for one; moves `position` past
    // them. "" when none came; nothing once shut down.
    std::optional<std::string> next(std::size_t& position, std::chrono::milliseconds wait);
    void close();

    // Ends every wait at once, and later ones do not wait.
    void shutdown();

private:
    void publish(const std::string& event);
    std::string unreadEvent() const;

    std::mutex mutex_;
    std::condition_variable published_;
    std::vector<std::string> events_;
    int unread_ = 0;
    int open_ = 0;
    bool shuttingDown_ = false;
};

}
