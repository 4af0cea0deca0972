#pragma once

namespace Velunar {

// A page's one-time bindings: page values copied into its elements when the page is loading.
class IPageBindings {
 public:
  virtual ~IPageBindings() = default;
  virtual void Initialize() = 0;
  virtual void Update() = 0;
  virtual void StopTracking() = 0;
};

}  // namespace Velunar
