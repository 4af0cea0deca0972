/*
 * Copies the page's direction to its root element, once through Initialize and again at each
 * direct call of Update.
 */
#include "ui/ConnectPage_obj1_Bindings.h"

#include "ui/ConnectPage.h"

namespace Velunar {

void ConnectPage_obj1_Bindings::Initialize() {
  if (!initialized) Update();
}

void ConnectPage_obj1_Bindings::Update() {
  if (dataRoot) Update_currentDirection();
  // Set even without a data root, so a later Initialize does nothing.
  initialized = true;
}

void ConnectPage_obj1_Bindings::Update_currentDirection() {
  if (pageRoot) pageRoot.setFlowDirection(dataRoot->currentDirection);
}

}  // namespace Velunar
