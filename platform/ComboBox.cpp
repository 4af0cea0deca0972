/*
 * Keeps the entries of a GTK combo box in a list store that storeOf creates on first use, together
 * with the renderer that draws them. Adding, counting, reading and selecting go through storeOf,
 * so no separate set-up call is needed. A change of selection updates the accessible name of the
 * opening button and also reaches the subscribers of onSelectionChanged.
 */
#include "platform/ComboBox.h"

#include <gtk/gtk.h>
#include <gtkmm/combobox.h>

#include <stdexcept>

#include "platform/Event.h"

// GtkComboBox is the one GTK 4.8 list control that can show an entry as
// disabled; it stays behind this class.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace platform {
namespace {
// The order must match the column types that storeOf passes to gtk_list_store_new, and ColumnCount
// must stay last.
enum Column { ContentColumn, TagColumn, HasTagColumn, EnabledColumn, ColumnCount };

// Searches the combo's inner widgets depth first, the widget itself included, and answers null
// when there is no toggle button.
GtkWidget* openingButtonOf(GtkWidget* widget) {
  if (GTK_IS_TOGGLE_BUTTON(widget)) return widget;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    if (GtkWidget* button = openingButtonOf(child)) return button;
  return nullptr;
}

// The button that opens the list speaks the entry it shows, not its own type.
void nameOpeningButton(GtkComboBox* combo, gpointer) {
  GtkWidget* button = openingButtonOf(GTK_WIDGET(combo));
  GtkTreeIter iter;
  // With nothing selected the button keeps the name it had.
  if (!button || !gtk_combo_box_get_active_iter(combo, &iter)) return;
  char* content = nullptr;
  gtk_tree_model_get(gtk_combo_box_get_model(combo), &iter, ContentColumn, &content, -1);
  gtk_accessible_update_property(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_PROPERTY_LABEL, content ? content : "", -1);
  g_free(content);
}

GtkListStore* storeOf(GtkWidget* widget) {
  auto* combo = GTK_COMBO_BOX(widget);
  // A model already on the combo is used as it stands, so it must be a list store with these four
  // columns.
  if (auto* model = gtk_combo_box_get_model(combo)) return GTK_LIST_STORE(model);
  GtkListStore* store = gtk_list_store_new(ColumnCount, G_TYPE_STRING, G_TYPE_INT, G_TYPE_BOOLEAN, G_TYPE_BOOLEAN);
  gtk_combo_box_set_model(combo, GTK_TREE_MODEL(store));
  // The combo now holds the reference, so callers borrow the store and must not release it.
  g_object_unref(store);
  // Reached only when the store is new: running this again for the same combo would add a second
  // handler and a second renderer.
  g_signal_connect(combo, "changed", G_CALLBACK(nameOpeningButton), nullptr);
  GtkCellRenderer* text = gtk_cell_renderer_text_new();
  gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(combo), text, TRUE);
  gtk_cell_layout_set_attributes(GTK_CELL_LAYOUT(combo), text, "text", ContentColumn, "sensitive", EnabledColumn, nullptr);
  return store;
}

ComboBoxItem itemAt(GtkListStore* store, GtkTreeIter* iter) {
  char* content = nullptr;
  int tag = 0;
  gboolean hasTag = FALSE, enabled = FALSE;
  gtk_tree_model_get(GTK_TREE_MODEL(store), iter, ContentColumn, &content, TagColumn, &tag, HasTagColumn, &hasTag,
                     EnabledColumn, &enabled, -1);
  ComboBoxItem item{content ? content : "", hasTag ? std::optional<int>(tag) : std::nullopt, bool(enabled)};
  g_free(content);
  return item;
}
}  // namespace

bool ComboBox::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_COMBO_BOX); }

void ComboBox::AddItem(const ComboBoxItem& item) {
  GtkListStore* store = storeOf(widget_);
  GtkTreeIter iter;
  gtk_list_store_append(store, &iter);
  // An entry without a tag is stored as tag 0 with HasTagColumn false, so itemAt can tell it from
  // an entry whose tag really is 0.
  gtk_list_store_set(store, &iter, ContentColumn, item.Content.c_str(), TagColumn, item.Tag.value_or(0), HasTagColumn,
                     item.Tag.has_value(), EnabledColumn, item.IsEnabled, -1);
}

int ComboBox::ItemCount() const { return gtk_tree_model_iter_n_children(GTK_TREE_MODEL(storeOf(widget_)), nullptr); }

ComboBoxItem ComboBox::ItemAt(int index) const {
  GtkListStore* store = storeOf(widget_);
  GtkTreeIter iter;
  // With three entries index 2 is the last one, and 3 throws.
  if (!gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store), &iter, nullptr, index))
    throw std::out_of_range("No item at this index");
  return itemAt(store, &iter);
}

int ComboBox::SelectedIndex() const { return gtk_combo_box_get_active(GTK_COMBO_BOX(widget_)); }
void ComboBox::setSelectedIndex(int index) {
  // Never on a combo without its store: GTK would hand the row to a cell view that has no model.
  storeOf(widget_);
  // An index of -1 clears the selection.
  gtk_combo_box_set_active(GTK_COMBO_BOX(widget_), index);
}

std::optional<ComboBoxItem> ComboBox::SelectedItem() const {
  GtkTreeIter iter;
  if (!gtk_combo_box_get_active_iter(GTK_COMBO_BOX(widget_), &iter)) return std::nullopt;
  return itemAt(storeOf(widget_), &iter);
}

// Also fires when setSelectedIndex changes the selection, not just when the user picks an entry.
Subscription ComboBox::onSelectionChanged(std::function<void(Element)> handler) {
  GtkWidget* widget = widget_;
  return Subscription(Glib::wrap(GTK_COMBO_BOX(widget_))->signal_changed().connect(guardedSlot([widget, handler] {
    handler(Element(widget));
  })));
}

}  // namespace platform

G_GNUC_END_IGNORE_DEPRECATIONS
