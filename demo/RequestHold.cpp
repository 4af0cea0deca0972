/*
 * Parks calling threads on a condition variable until time runs out, a release or shutdown.
 */
#include "RequestHold.h"

namespace Velunar::Demo {

bool RequestHold::wait(std::chrono::milliseconds duration)
{
    std::unique_lock lock(mutex_);
    if (shuttingDown_) {
        return true;
    }
    if (held_ == maxHeld) {
        return false;
    }
    ++held_;
    // A number rather than a flag: releaseAll() frees those who noted the old value, while later
    // callers note the new one and wait.
    const auto releasesBefore = releases_;
    released_.wait_for(lock, duration, [&] { return shuttingDown_ || releases_ != releasesBefore; });
    --held_;
    return true;
}

void RequestHold::releaseAll()
{
    {
        std::lock_guard lock(mutex_);
        ++releases_;
    }
    released_.notify_all();
}

void RequestHold::shutdown()
{
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
    }
    released_.notify_all();
}

}
