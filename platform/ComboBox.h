#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/Element.h"

namespace platform {

struct ComboBoxItem {
  std::string Content;
  std::optional<int> Tag;
  bool IsEnabled = true;
};

// A drop-down list of text entries; a disabled entry is shown but cannot be picked.
class ComboBox : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  ComboBox() = default;
  explicit ComboBox(GtkWidget* widget) : Element(widget) {}
  void AddItem(const ComboBoxItem& item);
  int ItemCount() const;
  ComboBoxItem ItemAt(int index) const;
  // -1 when nothing is selected.
  int SelectedIndex() const;
  void setSelectedIndex(int index);
  std::optional<ComboBoxItem> SelectedItem() const;
  Subscription onSelectionChanged(std::function<void(Element sender)> handler);
};

}  // namespace platform
