#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The whole X screen as a user sees it, taken by ImageMagick's import.
class Screenshot {
 public:
  static Screenshot take();

  // The number of pixels of exactly this colour (0xRRGGBB).
  std::size_t count(std::uint32_t rgb) const;
  // The number of pixels whose colour (0xRRGGBB) passes `test`.
  std::size_t count(const std::function<bool(std::uint32_t rgb)>& test) const;

 private:
  std::string pixels_;  // RGB, 3 bytes a pixel
};
