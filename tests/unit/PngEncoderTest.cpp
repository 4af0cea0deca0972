/*
 * Encodes a small bitmap and decodes it again to check colours, resolution and file output. Input
 * is blue, green, red, alpha while the decoded image is red, green, blue, alpha, so comparisons
 * swap channels. The asynchronous tests start a write, then run the main loop until the callback
 * has delivered its result; without that loop no answer would arrive.
 */
#include "platform/PngEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <thread>

#include "../PngImage.h"
#include "../TempFolder.h"
#include "platform/MainLoop.h"

namespace {

using platform::BitmapPixels;
using platform::PngEncoder;

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Blue, green, red, alpha, as the renderer gives them.
BitmapPixels threeByTwo() {
  // Three by two pixels of four bytes make 24 bytes with no padding between rows. Two pixels have
  // an alpha of 0 and 128, to show that it is dropped.
  return BitmapPixels{3, 2, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 0,
                             1, 2, 3, 128, 200, 150, 100, 255, 255, 255, 255, 255}};
}

TEST(PngEncoderTest, KeepsEveryPixelsColoursAndDropsAlpha) {
  const auto png = readPng(asText(PngEncoder::encode(threeByTwo(), 96, 96)));
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 3);
  ASSERT_EQ(png->height, 2);
  const BitmapPixels source = threeByTwo();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // Rows follow each other from the top: pixel (1,1) has index 4 and starts at byte 16, so
      // 200, 150, 100 must come out as 100, 150, 200.
      const std::uint8_t* bgra = source.Bytes.data() + (y * 3 + x) * 4;
      const std::uint8_t* rgba = png->at(x, y);
      EXPECT_EQ(rgba[0], bgra[2]) << x << "," << y;
      EXPECT_EQ(rgba[1], bgra[1]) << x << "," << y;
      EXPECT_EQ(rgba[2], bgra[0]) << x << "," << y;
      // The output is opaque even where the source was transparent, and the colours above are
      // neither scaled nor blended by alpha.
      EXPECT_EQ(rgba[3], 255) << x << "," << y;
    }
  EXPECT_TRUE(png->endsAtIend);
}

// An inch is 0.0254 metres, so 96 dpi is 3779.53 pixels per metre, rounded to 3780, and 144 dpi is
// 5669.29, rounded to 5669. The mixed row shows that the two axes are not swapped.
TEST(PngEncoderTest, RecordsTheResolutionInPixelsPerMetre) {
  const struct {
    double dpiX, dpiY;
    std::uint32_t x, y;
  } cases[] = {{96, 96, 3780, 3780}, {144, 144, 5669, 5669}, {192, 192, 7559, 7559}, {96, 192, 3780, 7559}};
  for (const auto& c : cases) {
    const auto png = readPng(asText(PngEncoder::encode(threeByTwo(), c.dpiX, c.dpiY)));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->pixelsPerMetre, std::make_pair(c.x, c.y)) << c.dpiX << " x " << c.dpiY;
  }
}

TEST(PngEncoderTest, RefusesPixelsThatDoNotMatchTheirSize) {
  // 23 and 25 bytes miss the required 24 by one. For -1 by -1 the product is 4 bytes and matches
  // the buffer, so the signs need a check of their own; likewise an empty buffer fits a zero width
  // or height.
  const BitmapPixels cases[] = {
      {3, 2, std::vector<std::uint8_t>(23)}, {3, 2, std::vector<std::uint8_t>(25)}, {0, 2, {}},
      {-1, -1, std::vector<std::uint8_t>(4)}, {3, 0, {}},
  };
  for (const BitmapPixels& pixels : cases)
    EXPECT_THROW(PngEncoder::encode(pixels, 96, 96), std::invalid_argument) << pixels.PixelWidth << "x" << pixels.PixelHeight;
  EXPECT_THROW(PngEncoder::encode(threeByTwo(), 0, 96), std::invalid_argument);
  // NaN compares false with everything, so a plain test for zero or less would let it through.
  EXPECT_THROW(PngEncoder::encode(threeByTwo(), 96, NAN), std::invalid_argument);
}

TEST(PngEncoderTest, WritesTheFileAwayFromTheCallerAndAnswersOnItsThread) {
  TempFolder folder;
  const std::string path = folder.path() + "/shot.png";
  // The old file is longer than the new image, so any bytes left behind would fail the comparison
  // at the end.
  writeBytes(path, std::string(100000, 'x'));
  bool answered = false;
  std::thread::id answeredOn;
  std::exception_ptr error;
  PngEncoder::encodeToFileAsync(std::make_shared<const BitmapPixels>(threeByTwo()), 96, 96, platform::StorageFile(path),
                                [&](platform::AsyncResult<void> result) {
                                  answered = true;
                                  answeredOn = std::this_thread::get_id();
                                  // get() rethrows a failed write; it is caught here so that it
                                  // does not escape into the main loop that runs the callback.
                                  try {
                                    result.get();
                                  } catch (...) {
                                    error = std::current_exception();
                                  }
                                });
  EXPECT_FALSE(answered) << "the answer never comes inside the call";
  // The callback refers to this test's local variables, so the test waits for it before going on.
  ASSERT_TRUE(platform::iterateUntil([&] { return answered; }, std::chrono::seconds(30)));
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_FALSE(error);
  EXPECT_EQ(readBytes(path), asText(PngEncoder::encode(threeByTwo(), 96, 96)));
}

TEST(PngEncoderTest, AFailedWriteIsTheAnswersError) {
  TempFolder folder;
  // AsyncResult is kept in an optional, so its presence also signals that the callback has run.
  std::optional<platform::AsyncResult<void>> answer;
  PngEncoder::encodeToFileAsync(std::make_shared<const BitmapPixels>(threeByTwo()), 96, 96,
                                platform::StorageFile(folder.path() + "/missing/shot.png"),
                                [&](platform::AsyncResult<void> result) { answer = std::move(result); });
  ASSERT_TRUE(platform::iterateUntil([&] { return answer.has_value(); }, std::chrono::seconds(30)));
  // The parent folder does not exist. The failure surfaces only when the answer is opened, not as
  // an exception from the call that started the write.
  EXPECT_THROW(answer->get(), std::runtime_error);
}

}  // namespace
