// Entry point of the window and web tests: GTK, and gtkmm's wrappers of it, need
// initialising before any widget exists (the application does it through Gtk::Application).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  gtk_init();
  Gtk::init_gtkmm_internals();
  return RUN_ALL_TESTS();
}
