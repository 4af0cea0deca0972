#pragma once
#include <string>

namespace Velunar {

// The web client's zoom as the zoom shortcuts change it and the settings keep it.
class ZoomLevel {
 public:
  static constexpr double minimum = 0.3;
  static constexpr double maximum = 3.0;
  static constexpr double normal = 1.0;

  // A stored text as a level within bounds; anything that is not a plain number gives `normal`.
  static double parse(const std::string& stored);
  static std::string format(double level);
  static double zoomedIn(double level);
  static double zoomedOut(double level);
};

}  // namespace Velunar
