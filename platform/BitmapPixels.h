#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// A picture in physical pixels: 4 bytes a pixel in blue, green, red, alpha
// order (colours premultiplied by alpha), rows top to bottom without padding.
struct BitmapPixels {
  int PixelWidth = 0;
  int PixelHeight = 0;
  std::vector<std::uint8_t> Bytes;
};

}  // namespace platform
