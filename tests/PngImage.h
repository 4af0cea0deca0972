#pragma once
// Reads PNG files back for tests: their chunks as written and their pixels.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
  // The pHYs chunk's pixels per metre, when it is there with the metre unit.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> pixelsPerMetre;
  // Whether the IEND chunk ends the file, with nothing after it.
  bool endsAtIend = false;

  const std::uint8_t* at(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
};

inline std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// Nothing when the bytes are not a PNG image that decodes.
inline std::optional<PngImage> readPng(const std::string& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  PngImage result;
  result.width = int(image.width);
  result.height = int(image.height);
  result.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr)) return std::nullopt;

  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = bigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (type == "pHYs" && length == 9 && bytes[at + 16] == 1)
      result.pixelsPerMetre.emplace(bigEndian(bytes, at + 8), bigEndian(bytes, at + 12));
    at += 12 + std::size_t(length);
    if (type == "IEND") {
      result.endsAtIend = at == bytes.size();
      break;
    }
  }
  return result;
}
