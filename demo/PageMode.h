#pragma once

#include <string_view>

namespace Velunar::Demo {

// How the demo server misbehaves for a request: held for a while or for good, and/or
// answered with an error status instead of its content.
struct PageMode {
    static constexpr int maxSlowMs = 60000;

    int status = 0;  // 0: the normal answer; otherwise 400..599
    int slowMs = 0;  // delay before answering
    bool hang = false;  // hold the request until released

    bool isNormal() const;

    // Applies one setting given as text: status=400..599, slow=0..60000, hang=0|1.
    // An unknown name or a value out of range changes nothing and answers false.
    bool set(std::string_view name, std::string_view value);
};

}
