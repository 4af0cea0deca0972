/*
 * Holds a plain pointer to the page and a handle to its root. Both setters have to run before
 * Initialize, whose single copy would otherwise be skipped.
 */
#pragma once
#include "platform/Element.h"
#include "ui/IPageBindings.h"

namespace Velunar {

// Declared here because ConnectPage.h includes this header.
class ConnectPage;

// Copies the login page's direction to its root.
class ConnectPage_obj1_Bindings : public IPageBindings {
 public:
  void SetDataRoot(ConnectPage* page) { dataRoot = page; }
  void SetRoot(platform::Element root) { pageRoot = root; }

  void Initialize() override;
  void Update() override;
  void StopTracking() override {}

 private:
  void Update_currentDirection();

  ConnectPage* dataRoot = nullptr;
  platform::Element pageRoot;
  bool initialized = false;
};

}  // namespace Velunar
