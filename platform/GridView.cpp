/*
 * Keeps a GTK box filled with the elements built from a list. Each change of the list discards the
 * whole row and appends newly built elements, so handles from Items go stale after a change.
 */
#include "platform/GridView.h"

#include <gtk/gtk.h>

namespace platform {

bool GridView::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_BOX); }

std::vector<Element> GridView::Items() const {
  std::vector<Element> items;
  for (GtkWidget* child = gtk_widget_get_first_child(widget_); child; child = gtk_widget_get_next_sibling(child))
    items.emplace_back(child);
  return items;
}

void GridView::replaceItems(const std::vector<Element>& items) {
  while (GtkWidget* child = gtk_widget_get_first_child(widget_)) gtk_box_remove(GTK_BOX(widget_), child);
  // Appending needs widgets without a parent, so the template must not return one already placed
  // elsewhere.
  for (const Element& item : items) gtk_box_append(GTK_BOX(widget_), item.widget());
}

void GridView::keepSubscription(Subscription subscription) {
  // The subscription lives as long as the widget; a later source replaces it.
  g_object_set_data_full(G_OBJECT(widget_), "velunar-items-subscription", new Subscription(std::move(subscription)),
                         [](gpointer data) { delete static_cast<Subscription*>(data); });
}

}  // namespace platform
