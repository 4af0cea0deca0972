#pragma once
#include <functional>

#include "platform/AsyncResult.h"
#include "platform/BitmapPixels.h"
#include "platform/Element.h"

namespace platform {

// Renders an element and everything drawn on it into pixels.
class RenderTargetBitmap {
 public:
  // Renders `element` at its own size times the window's scale, once the
  // toolkit has laid out and drawn what the element shows now, so elements
  // made visible just before are in the picture. `done` runs later on the UI
  // thread; it gets an error when the element is not on screen or is not
  // drawn within a few seconds.
  static void RenderAsync(Element element, std::function<void(AsyncResult<BitmapPixels>)> done);
};

}  // namespace platform
