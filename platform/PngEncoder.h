#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/AsyncResult.h"
#include "platform/BitmapPixels.h"
#include "platform/StorageFile.h"

namespace platform {

// Writes pictures as PNG files.
class PngEncoder {
 public:
  // A PNG of the pixels, alpha ignored, with the resolution in dots per inch
  // recorded in its pHYs chunk. Throws std::invalid_argument for pixels that
  // do not match their size, std::runtime_error when encoding fails. Safe on
  // any thread.
  static std::vector<std::uint8_t> encode(const BitmapPixels& pixels, double dpiX, double dpiY);

  // Encodes on a worker thread and replaces `file`'s content with the PNG
  // once it is complete (StorageFile::replaceContents); `done` then runs on
  // the UI thread.
  static void encodeToFileAsync(std::shared_ptr<const BitmapPixels> pixels, double dpiX, double dpiY, StorageFile file,
                                std::function<void(AsyncResult<void>)> done);
};

}  // namespace platform
