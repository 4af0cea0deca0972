/*
 * Encodes four-byte pixels as an RGB PNG in memory with libpng. encode() checks the input, builds
 * a table of row pointers into the caller's pixels and hands both to write(), while onWrite
 * collects the output. On an error onError saves the message and jumps back into write(), which
 * returns false, and encode() frees libpng's structures before it throws. The asynchronous form
 * does the same on a worker and then replaces the file.
 */
#include "platform/PngEncoder.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/Worker.h"

namespace platform {
namespace {

// One object serves as both the error pointer and the output pointer of libpng, so it must outlive
// the png struct.
struct Output {
  std::vector<std::uint8_t> bytes;
  char error[200] = "";
};

void onError(png_structp png, png_const_charp message) {
  auto* output = static_cast<Output*>(png_get_error_ptr(png));
  // Copies at most 199 characters into the zero-filled array, so the text stays terminated.
  std::strncpy(output->error, message ? message : "", sizeof output->error - 1);
  // libpng does not allow an error handler to return, so control leaves by the jump.
  png_longjmp(png, 1);
}

// Without a handler of its own, libpng would print warnings to stderr.
void onWarning(png_structp, png_const_charp) {}

void onWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* output = static_cast<Output*>(png_get_io_ptr(png));
  try {
    output->bytes.insert(output->bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

void onFlush(png_structp) {}

// An inch is 0.0254 metres: 96 dpi gives 3779.53, rounded to 3780.
png_uint_32 pixelsPerMetre(double dpi) { return png_uint_32(std::lround(dpi / 0.0254)); }

// Keeps no C++ object of its own alive across the jump back from libpng.
bool write(png_structp png, png_infop info, const BitmapPixels& pixels, png_uint_32 xPerMetre,
           png_uint_32 yPerMetre, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, png_uint_32(pixels.PixelWidth), png_uint_32(pixels.PixelHeight), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, xPerMetre, yPerMetre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  // The rows are blue, green, red and a fourth byte that is dropped.
  png_set_bgr(png);
  // Set after the header is written, so the file declares three channels while the rows in memory
  // have four bytes per pixel.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> PngEncoder::encode(const BitmapPixels& pixels, double dpiX, double dpiY) {
  if (pixels.PixelWidth <= 0 || pixels.PixelHeight <= 0 ||
      pixels.Bytes.size() != std::size_t(pixels.PixelWidth) * std::size_t(pixels.PixelHeight) * 4)
    throw std::invalid_argument("The pixels do not match the picture's size.");
  // Written as a negation so that NaN is rejected too.
  if (!(dpiX > 0) || !(dpiY > 0)) throw std::invalid_argument("The resolution must be positive.");

  // The table lives here rather than in write(), so a jump out of libpng cannot skip its
  // destructor.
  std::vector<png_bytep> rows(std::size_t(pixels.PixelHeight));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = const_cast<png_bytep>(pixels.Bytes.data() + y * std::size_t(pixels.PixelWidth) * 4);

  Output output;
  output.bytes.reserve(pixels.Bytes.size() / 4);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, onError, onWarning);
  if (!png) throw std::runtime_error("Cannot start a PNG image.");
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &output, onWrite, onFlush);
  const bool written = info && write(png, info, pixels, pixelsPerMetre(dpiX), pixelsPerMetre(dpiY), rows.data());
  // Runs on success and failure alike, before the throw below.
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) throw std::runtime_error(std::string("Cannot encode the PNG image: ") + output.error);
  return std::move(output.bytes);
}

void PngEncoder::encodeToFileAsync(std::shared_ptr<const BitmapPixels> pixels, double dpiX, double dpiY,
                                   StorageFile file, std::function<void(AsyncResult<void>)> done) {
  // The captured shared pointer keeps the pixels alive until the worker has finished with them.
  runOnWorker<void>([pixels, dpiX, dpiY, file] { file.replaceContents(encode(*pixels, dpiX, dpiY)); },
                    std::move(done));
}

}  // namespace platform
