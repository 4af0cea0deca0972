#include "lock/LockTypeCombo.h"

#include <glib/gi18n-lib.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/togglebutton.h>

#include <exception>

#include "lock/LockTypeEnum.h"
#include "platform/Event.h"
#include "settings/Settings.h"

namespace Velunar {
namespace {
struct Columns : Gtk::TreeModel::ColumnRecord {
  Columns() {
    add(id);
    add(text);
    add(enabled);
  }
  Gtk::TreeModelColumn<Glib::ustring> id;
  Gtk::TreeModelColumn<Glib::ustring> text;
  Gtk::TreeModelColumn<bool> enabled;
};

const Columns& columns() {
  static const Columns record;
  return record;
}

Gtk::Widget* openingButtonOf(Gtk::Widget& widget) {
  if (dynamic_cast<Gtk::ToggleButton*>(&widget)) return &widget;
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling())
    if (Gtk::Widget* button = openingButtonOf(*child)) return button;
  return nullptr;
}
}  // namespace

LockTypeCombo::LockTypeCombo(Gtk::ComboBox& box) : box_(box), entries_(Gtk::ListStore::create(columns())) {
  const struct {
    LockTypeEnum type;
    const char* text;
    bool enabled;
  } entries[] = {{LockTypeEnum::MANUALL, _("Manual lock"), true},
                 {LockTypeEnum::STARTUP, _("Lock at start-up"), true},
                 {LockTypeEnum::TIMER, _("Timed lock"), false}};
  for (const auto& entry : entries) {
    Gtk::TreeModel::Row row = *entries_->append();
    row[columns().id] = lockTypeName(entry.type);
    row[columns().text] = entry.text;
    row[columns().enabled] = entry.enabled;
  }
  box_.set_model(entries_);
  box_.set_id_column(IdColumn);
  auto* text = Gtk::make_managed<Gtk::CellRendererText>();
  box_.pack_start(*text, true);
  box_.add_attribute(*text, "text", TextColumn);
  box_.add_attribute(*text, "sensitive", EnabledColumn);
  subscriptions_ += platform::Subscription(box_.signal_changed().connect(platform::guardedSlot([this] {
    nameOpeningButton();
    if (!showing_) picked();
  })));
}

void LockTypeCombo::showStoredType() {
  showing_ = true;
  try {
    // A stored text that names no lock type selects nothing.
    if (const auto type = parseLockType(Settings::current().get(Settings::LOCK_TYPE, "MANUALL")))
      box_.set_active_id(lockTypeName(*type));
  } catch (const std::exception& failure) {
    g_warning("The stored lock type cannot be shown: %s", failure.what());
  }
  showing_ = false;
}

// The button that opens the list speaks the entry it shows, not its own type.
void LockTypeCombo::nameOpeningButton() {
  const Gtk::TreeModel::const_iterator shown = box_.get_active();
  Gtk::Widget* button = openingButtonOf(box_);
  if (!button || !shown) return;
  const Glib::ustring text = (*shown)[columns().text];
  gtk_accessible_update_property(GTK_ACCESSIBLE(button->gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL, text.c_str(), -1);
}

void LockTypeCombo::picked() {
  const auto type = parseLockType(box_.get_active_id());
  if (!type) return;
  try {
    Settings::current().set(Settings::LOCK_TYPE, lockTypeName(*type));
  } catch (const std::exception& error) {
    g_warning("The chosen lock type could not be stored, so the manual one is: %s", error.what());
    Settings::current().set(Settings::LOCK_TYPE, lockTypeName(LockTypeEnum::MANUALL));
  }
}

}  // namespace Velunar
