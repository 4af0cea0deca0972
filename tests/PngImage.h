#pragma once
// Reads PNG files back for tests: their chunks as written and their pixels.
#include <gdk-pixbuf/gdk-pixbuf.h>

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
  if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  const bool written =
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  // A failed write closes the loader itself.
  const bool read = written && gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* decoded = read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  GdkPixbuf* rgba = decoded ? gdk_pixbuf_add_alpha(decoded, FALSE, 0, 0, 0) : nullptr;
  g_object_unref(loader);
  if (!rgba) return std::nullopt;
  PngImage result;
  result.width = gdk_pixbuf_get_width(rgba);
  result.height = gdk_pixbuf_get_height(rgba);
  result.rgba.resize(std::size_t(result.width) * std::size_t(result.height) * 4);
  for (int y = 0; y < result.height; ++y)
    std::memcpy(result.rgba.data() + std::size_t(y) * std::size_t(result.width) * 4,
                gdk_pixbuf_get_pixels(rgba) + std::size_t(y) * std::size_t(gdk_pixbuf_get_rowstride(rgba)),
                std::size_t(result.width) * 4);
  g_object_unref(rgba);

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
