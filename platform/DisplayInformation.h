#pragma once

namespace platform {

// What the monitor showing the window tells about its pixels.
class DisplayInformation {
 public:
  static DisplayInformation GetForCurrentView();

  // The desktop's scale of the monitor (2 on a doubled display).
  int ScaleFactor() const { return scale_; }
  // Dots per inch as the desktop scales them: 96 times the scale factor.
  double LogicalDpi() const { return 96.0 * scale_; }

 private:
  explicit DisplayInformation(int scale) : scale_(scale) {}
  int scale_;
};

}  // namespace platform
