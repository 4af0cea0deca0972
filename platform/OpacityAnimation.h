#pragma once
#include <chrono>
#include <functional>
#include <vector>

#include "platform/Element.h"

namespace platform {

// Linear opacity fades of several elements that run together, like a
// storyboard of double animations: each holds its end value afterwards.
class OpacityAnimation {
 public:
  explicit OpacityAnimation(std::chrono::milliseconds duration) : duration_(duration) {}

  void add(Element target, double from, double to);
  // Runs on the UI thread once every fade has reached its end.
  void onCompleted(std::function<void()> handler) { completed_ = std::move(handler); }
  // Starts the fades; they keep their targets alive until they end. A later
  // Begin of another animation on the same targets runs beside this one.
  void Begin() const;

 private:
  struct Fade {
    Element target;
    double from;
    double to;
  };
  std::chrono::milliseconds duration_;
  std::vector<Fade> fades_;
  std::function<void()> completed_;
};

}  // namespace platform
