#pragma once
#include "platform/Element.h"
#include "platform/GridView.h"
#include "ui/IPageBindings.h"

namespace Velunar {

class MainPage;

// Copies the main page's direction to its root and its quick-action list to the bar.
class MainPage_obj1_Bindings : public IPageBindings {
 public:
  void SetDataRoot(MainPage* page) { dataRoot = page; }
  void SetRoot(platform::Element root) { pageRoot = root; }
  void SetQuickActionsContainer(platform::GridView container) { QuickActionsContainer = container; }

  void Initialize() override;
  void Update() override;
  void StopTracking() override {}

 private:
  void Update_currentDirection();
  void Update_quickActions();

  MainPage* dataRoot = nullptr;
  platform::Element pageRoot;
  platform::GridView QuickActionsContainer;
  bool initialized = false;
};

}  // namespace Velunar
