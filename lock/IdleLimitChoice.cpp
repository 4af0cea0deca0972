#include "lock/IdleLimitChoice.h"

#include <adwaita.h>
#include <glib/gi18n-lib.h>

#include <iterator>

#include "lock/IdlePolicy.h"
#include "platform/Event.h"

namespace Velunar {

IdleLimitChoice::IdleLimitChoice(AdwComboRow& row, std::function<void()> changed)
    : row_(row), changed_(std::move(changed)) {
  // In the order of IdlePolicy::CHOICES.
  const char* const texts[] = {_("Never"),      _("1 minute"),   _("5 minutes"),
                               _("15 minutes"), _("30 minutes"), _("1 hour")};
  static_assert(std::size(texts) == std::size(IdlePolicy::CHOICES));
  GtkStringList* entries = gtk_string_list_new(nullptr);
  for (const char* text : texts) gtk_string_list_append(entries, text);
  adw_combo_row_set_model(&row_, G_LIST_MODEL(entries));
  g_object_unref(entries);
  selected_ = platform::Subscription(Glib::wrap(GTK_WIDGET(&row_))->connect_property_changed(
      "selected", platform::guardedSlot([this] { picked(); })));
}

void IdleLimitChoice::showStored() {
  const int stored = static_cast<int>(IdlePolicy::storedLimit().count());
  showing_ = true;
  for (guint index = 0; index < std::size(IdlePolicy::CHOICES); ++index)
    if (IdlePolicy::CHOICES[index] == stored) adw_combo_row_set_selected(&row_, index);
  showing_ = false;
}

void IdleLimitChoice::picked() {
  const guint index = adw_combo_row_get_selected(&row_);
  if (showing_ || index >= std::size(IdlePolicy::CHOICES)) return;
  const std::chrono::minutes limit(IdlePolicy::CHOICES[index]);
  if (limit == IdlePolicy::storedLimit()) return;
  IdlePolicy::storeLimit(limit);
  changed_();
}

}  // namespace Velunar
