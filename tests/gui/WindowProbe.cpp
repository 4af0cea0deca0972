/*
 * Finds and presses what GTK windows show by walking their widget trees. collectButtons appends
 * the showing buttons in tree order; buttonLabels and click both build on it, so they agree on
 * which buttons exist. shownText makes its own walk, for labels. Nothing here runs the main loop,
 * so a caller waits for a window before probing it.
 */
#include "WindowProbe.h"

#include <gtest/gtest.h>

std::vector<GtkWindow*> visibleWindows() {
  std::vector<GtkWindow*> windows;
  GListModel* toplevels = gtk_window_get_toplevels();
  for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
    auto* window = GTK_WINDOW(g_list_model_get_item(toplevels, i));
    if (gtk_widget_get_visible(GTK_WIDGET(window))) windows.push_back(window);
    // g_list_model_get_item handed over a reference. After this the result holds borrowed
    // pointers, good only while something else keeps the window.
    g_object_unref(window);
  }
  return windows;
}

void collectButtons(GtkWidget* widget, std::vector<GtkButton*>& buttons) {
  // A dialog keeps a second, stacked row of its buttons for narrow windows, not shown beside the first.
  if (!gtk_widget_get_visible(widget) || !gtk_widget_get_child_visible(widget)) return;
  if (GTK_IS_BUTTON(widget)) buttons.push_back(GTK_BUTTON(widget));
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    collectButtons(child, buttons);
}

std::vector<std::string> buttonLabels(GtkWindow* dialog) {
  std::vector<GtkButton*> buttons;
  collectButtons(GTK_WIDGET(dialog), buttons);
  std::vector<std::string> labels;
  for (GtkButton* button : buttons) {
    const char* label = gtk_button_get_label(button);
    labels.emplace_back(label ? label : "");
  }
  return labels;
}

void click(GtkWindow* dialog, const std::string& label) {
  std::vector<GtkButton*> buttons;
  collectButtons(GTK_WIDGET(dialog), buttons);
  for (GtkButton* button : buttons) {
    const char* text = gtk_button_get_label(button);
    // The first match in tree order wins. Emitting the signal needs no pointer or focus, and
    // returning skips the failure below.
    if (text && label == text) return g_signal_emit_by_name(button, "clicked");
  }
  ADD_FAILURE() << "no button " << label;
}

std::string shownText(GtkWidget* widget) {
  std::string text;
  if (GTK_IS_LABEL(widget)) text = std::string(gtk_label_get_text(GTK_LABEL(widget))) + "\n";
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    text += shownText(child);
  return text;
}
