// The baseline for the benchmarks: a bare GTK 4 window with one WebKitGTK web
// view loading the address given on the command line. Given a number of
// reloads too, it reloads the page that many times, one after the other, once
// it gets SIGUSR1.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdlib>

namespace {
int reloadsLeft = 0;
bool reloading = false;

void loadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED || !reloading || reloadsLeft == 0) return;
  --reloadsLeft;
  webkit_web_view_reload(view);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (argc > 2) reloadsLeft = std::atoi(argv[2]);
  gtk_init();
  GtkWidget* window = gtk_window_new();
  gtk_window_set_default_size(GTK_WINDOW(window), 1000, 720);
  GtkWidget* view = webkit_web_view_new();
  gtk_window_set_child(GTK_WINDOW(window), view);
  g_signal_connect(view, "load-changed", G_CALLBACK(loadChanged), nullptr);
  g_unix_signal_add(SIGUSR1, +[](gpointer view) {
    reloading = true;
    loadChanged(WEBKIT_WEB_VIEW(view), WEBKIT_LOAD_FINISHED, nullptr);
    return gboolean(G_SOURCE_CONTINUE);
  }, view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), argv[1]);
  gtk_window_present(GTK_WINDOW(window));
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_signal_connect_swapped(window, "close-request", G_CALLBACK(g_main_loop_quit), loop);
  g_main_loop_run(loop);
  return 0;
}
