#pragma once
#include <functional>

#include <gtkmm/widget.h>

#include "platform/Subscription.h"

typedef struct _AdwComboRow AdwComboRow;

namespace Velunar {

// The settings pane's choice of how long without input locks the application: the
// stored choice shown, a pick stored at once and told to `changed`.
class IdleLimitChoice {
 public:
  IdleLimitChoice(AdwComboRow& row, std::function<void()> changed);

  // Each time the page is shown; showing writes nothing.
  void showStored();

 private:
  void picked();

  AdwComboRow& row_;
  std::function<void()> changed_;
  bool showing_ = false;
  platform::Subscription selected_;
};

}  // namespace Velunar
