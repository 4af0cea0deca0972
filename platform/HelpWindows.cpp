#include "platform/HelpWindows.h"

#include <adwaita.h>
#include <glib/gi18n-lib.h>
#include <glibmm/markup.h>
#include <gtk/gtk.h>

#include <stdexcept>
#include <utility>

#include "platform/Window.h"

namespace platform {
namespace {

GtkWidget* shortcutsWindow = nullptr;

// GTK 4.8 fills a shortcuts window only through a builder.
GtkWidget* buildShortcutsWindow(const std::vector<Shortcut>& shortcuts) {
  std::string layout =
      "<interface><object class='GtkShortcutsWindow' id='Shortcuts'><property name='modal'>1</property>"
      "<child><object class='GtkShortcutsSection'><child><object class='GtkShortcutsGroup'>";
  for (const Shortcut& shortcut : shortcuts) {
    if (shortcut.accelerators.empty()) continue;
    std::string keys;
    for (const std::string& accelerator : shortcut.accelerators) keys += (keys.empty() ? "" : " ") + accelerator;
    layout += "<child><object class='GtkShortcutsShortcut'><property name='title'>" +
              Glib::Markup::escape_text(_(shortcut.title.c_str())) + "</property><property name='accelerator'>" +
              Glib::Markup::escape_text(keys) + "</property></object></child>";
  }
  layout += "</object></child></object></child></object></interface>";
  GtkBuilder* builder = gtk_builder_new();
  GError* error = nullptr;
  if (!gtk_builder_add_from_string(builder, layout.c_str(), -1, &error)) {
    const std::string message = error->message;
    g_error_free(error);
    g_object_unref(builder);
    throw std::runtime_error("Cannot build the shortcuts window: " + message);
  }
  GtkWidget* window = GTK_WIDGET(gtk_builder_get_object(builder, "Shortcuts"));
  g_object_ref_sink(window);
  g_object_unref(builder);
  return window;
}

}  // namespace

void setAccelerators(const std::vector<Shortcut>& shortcuts) {
  auto* application = GTK_APPLICATION(g_application_get_default());
  for (const Shortcut& shortcut : shortcuts) {
    std::vector<const char*> keys;
    for (const std::string& accelerator : shortcut.accelerators) keys.push_back(accelerator.c_str());
    keys.push_back(nullptr);
    gtk_application_set_accels_for_action(application, shortcut.action.c_str(), keys.data());
  }
}

void showShortcutsWindow(const std::vector<Shortcut>& shortcuts) {
  if (!shortcutsWindow) {
    shortcutsWindow = buildShortcutsWindow(shortcuts);
    // Closed by the user or by a lock, it goes; the next one is built anew.
    g_signal_connect(shortcutsWindow, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) {
                       g_object_unref(std::exchange(shortcutsWindow, nullptr));
                     }),
                     nullptr);
  }
  gtk_window_set_transient_for(GTK_WINDOW(shortcutsWindow), Window::get().native());
  gtk_window_present(GTK_WINDOW(shortcutsWindow));
}

bool isShortcutsWindowOpen() { return shortcutsWindow && gtk_widget_get_visible(shortcutsWindow); }

void showAboutWindow(const std::string& name, const std::string& version) {
  GtkWidget* about = adw_about_window_new();
  adw_about_window_set_application_name(ADW_ABOUT_WINDOW(about), name.c_str());
  adw_about_window_set_version(ADW_ABOUT_WINDOW(about), version.c_str());
  gtk_window_set_transient_for(GTK_WINDOW(about), Window::get().native());
  gtk_window_set_modal(GTK_WINDOW(about), TRUE);
  gtk_window_present(GTK_WINDOW(about));
}

}  // namespace platform
