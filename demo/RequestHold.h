#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Velunar::Demo {

// Keeps slow or hanging requests waiting without blocking anything else, and lets
// them all go at once on a reset or at shutdown.
class RequestHold {
public:
    // A "hanging" request is answered after this at the latest.
    static constexpr std::chrono::minutes maxHang { 5 };
    // Held requests each take a server thread; the rest stay free for control requests.
    static constexpr int maxHeld = 16;

    // Waits for `duration` or until released. False, at once, when too many requests
    // are already held.
    bool wait(std::chrono::milliseconds duration);

    // Lets every waiting request go on.
    void releaseAll();

    // Lets every waiting request go on, and later ones pass without waiting.
    void shutdown();

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::uint64_t releases_ = 0;
    int held_ = 0;
    bool shuttingDown_ = false;
};

}
