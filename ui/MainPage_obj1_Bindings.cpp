/*
 * Pushes the page's values one way into its elements; the direction is read once per Update, so a
 * later change to it shows only after another Update.
 */
#include "ui/MainPage_obj1_Bindings.h"

#include "ui/MainPage.h"

namespace Velunar {

void MainPage_obj1_Bindings::Initialize() {
  if (!initialized) Update();
}

void MainPage_obj1_Bindings::Update() {
  if (dataRoot) {
    Update_currentDirection();
    Update_quickActions();
  }
  // Set even without a data root, so a first Initialize before SetDataRoot uses up the automatic
  // update.
  initialized = true;
}

void MainPage_obj1_Bindings::Update_currentDirection() {
  if (pageRoot) pageRoot.setFlowDirection(dataRoot->currentDirection);
}

void MainPage_obj1_Bindings::Update_quickActions() {
  if (!QuickActionsContainer) return;
  MainPage* page = dataRoot;
  QuickActionsContainer.setItemsSource<QuickAction>(
      page->quickActions, [page](const QuickAction& action) { return page->quickActionItem(action); });
}

}  // namespace Velunar
