#include "Screenshot.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Command.h"

Screenshot Screenshot::take() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("velunar-screen-" + std::to_string(getpid()) + ".ppm")).string();
  if (!runCommand({"import", "-window", "root", "-depth", "8", "ppm:" + path}))
    throw std::runtime_error("cannot take a screenshot");
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  file >> magic >> width >> height >> maximum;
  // Exactly one byte is dropped, since the first pixel byte may itself equal a whitespace
  // character.
  file.get();  // the one blank after the header
  Screenshot shot;
  shot.pixels_.assign(std::istreambuf_iterator<char>(file), {});
  std::filesystem::remove(path);
  // Widening before multiplying keeps the product out of int; 1000 by 720 needs 2160000 bytes.
  if (magic != "P6" || maximum != 255 || shot.pixels_.size() != std::size_t(width) * height * 3)
    throw std::runtime_error("unexpected screenshot format");
  return shot;
}

std::size_t Screenshot::count(std::uint32_t rgb) const {
  return count([rgb](std::uint32_t pixel) { return pixel == rgb; });
}

std::size_t Screenshot::count(const std::function<bool(std::uint32_t rgb)>& test) const {
  std::size_t found = 0;
  for (std::size_t i = 0; i + 2 < pixels_.size(); i += 3) {
    const std::uint32_t pixel = std::uint32_t(static_cast<unsigned char>(pixels_[i])) << 16 |
                                std::uint32_t(static_cast<unsigned char>(pixels_[i + 1])) << 8 |
                                static_cast<unsigned char>(pixels_[i + 2]);
    if (test(pixel)) ++found;
  }
  return found;
}
