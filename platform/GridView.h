#pragma once
#include <functional>
#include <vector>

#include "platform/Element.h"
#include "platform/ObservableCollection.h"

namespace platform {

// A row of items built from a list through an item template. The view
// follows the list's changes; it never changes the list.
class GridView : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  GridView() = default;
  explicit GridView(GtkWidget* widget) : Element(widget) {}

  template <typename T>
  void setItemsSource(ObservableCollection<T>& source, std::function<Element(const T&)> itemTemplate) {
    auto rebuild = [this_widget = widget_, &source, itemTemplate] {
      std::vector<Element> items;
      for (const T& item : source) items.push_back(itemTemplate(item));
      GridView(this_widget).replaceItems(items);
    };
    keepSubscription(source.onChanged(rebuild));
    rebuild();
  }

  // The element built for each item, in list order.
  std::vector<Element> Items() const;

 private:
  void replaceItems(const std::vector<Element>& items);
  void keepSubscription(Subscription subscription);
};

}  // namespace platform
