// A file or an address dragged from another window and dropped on the web
// client goes to the page, as in a browser; the view never loads it in place
// of the page. The drag is a real one: a toolkit drag source in a window of its
// own, the pointer moved with the button held by xdotool.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "AppSession.h"
#include "DemoService.h"
#include "Mouse.h"
#include "TestHome.h"

namespace {

enum class Dragged { File, ServiceAddress, OtherAddress };

struct DropCase {
  const char* name;
  Dragged dragged;
  bool pageTakesDrops;  // its own handlers cancel the drag events, and then it hears of the drop
};

void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

// What a drag source offers for the dragged thing: an address list, as a file manager offers its files.
GdkContentProvider* contentFor(Dragged dragged, const std::string& file, const std::string& service) {
  std::string address = dragged == Dragged::ServiceAddress ? "http://" + service + "/?dropped" : "https://example.org/";
  if (dragged == Dragged::File) {
    char* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
    address = uri;
    g_free(uri);
  }
  address += "\r\n";
  GBytes* uris = g_bytes_new(address.data(), address.size());
  GdkContentProvider* provider = gdk_content_provider_new_for_bytes("text/uri-list", uris);
  g_bytes_unref(uris);
  return provider;
}

// Drags `content` from a window of its own to this point of the view, lets go,
// and waits until the drag has ended, the drop taken or refused; answers whether it has.
bool dropOn(GtkWidget* view, double x, double y, GdkContentProvider* content) {
  GtkWidget* source = gtk_window_new();
  gtk_window_set_default_size(GTK_WINDOW(source), 120, 120);
  GtkWidget* handle = gtk_label_new("Drag me");
  gtk_window_set_child(GTK_WINDOW(source), handle);
  GtkDragSource* drag = gtk_drag_source_new();
  gtk_drag_source_set_content(drag, content);
  g_object_unref(content);
  bool ended = false;
  g_signal_connect(drag, "drag-end", G_CALLBACK(+[](GtkDragSource*, GdkDrag*, gboolean, gpointer ended) {
                     *static_cast<bool*>(ended) = true;
                   }),
                   &ended);
  gtk_widget_add_controller(handle, GTK_EVENT_CONTROLLER(drag));
  gtk_window_present(GTK_WINDOW(source));
  Mouse::drag(handle, view, x, y);
  const bool done = AppSession::waitUntil([&] { return ended; });
  gtk_window_destroy(GTK_WINDOW(source));
  return done;
}

class Drop : public testing::TestWithParam<DropCase> {};

}  // namespace

TEST_P(Drop, GoesToThePageAndNeverReplacesIt) {
  const DropCase& c = GetParam();
  TestHome home;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForWebClient();
  ASSERT_TRUE(main);
  const std::string page = main->TandemoWebView.uri();
  const std::size_t requests = demo.pageRequests().size();
  const std::string file = home.path() + "/notes.txt";
  std::ofstream(file) << "Notes of the day\n";
  // Every drop the page hears of; and a mark a new document would not have.
  std::string script = "window.drops = []; addEventListener('drop', e => drops.push(e.dataTransfer.types.join()));";
  if (c.pageTakesDrops)
    script += "for (const type of ['dragenter', 'dragover', 'drop']) "
              "document.body.addEventListener(type, e => e.preventDefault());";
  ASSERT_EQ(AppSession::evaluate(main->TandemoWebView, script + "'ready'"), "ready");

  GtkWidget* view = main->TandemoWebView.widget();
  ASSERT_TRUE(dropOn(view, gtk_widget_get_width(view) / 2.0, gtk_widget_get_height(view) / 2.0,
                     contentFor(c.dragged, file, demo.hostAndPort())))
      << "the drag did not end";
  // As in a browser, only a page that takes drops hears of them; it gets what was
  // dropped (this engine hands it no file objects from such a list, only its address).
  if (c.pageTakesDrops) {
    ASSERT_TRUE(AppSession::waitUntil([&] { return AppSession::evaluate(main->TandemoWebView, "drops.length") == "1"; }))
        << "the page heard of no drop";
    EXPECT_NE(AppSession::evaluate(main->TandemoWebView, "drops[0]").find("text/uri-list"), std::string::npos);
  }
  // Nothing loads behind the page's back afterwards either.
  AppSession::evaluate(main->TandemoWebView, "new Promise(r => setTimeout(() => r(true), 500))");
  EXPECT_EQ(main->TandemoWebView.uri(), page) << "the drop replaced the page";
  EXPECT_EQ(AppSession::evaluate(main->TandemoWebView, "String(drops.length)"), c.pageTakesDrops ? "1" : "0")
      << "a new document";
  EXPECT_EQ(demo.pageRequests().size(), requests);
}

INSTANTIATE_TEST_SUITE_P(Dropped, Drop,
                         testing::Values(DropCase{"FileOnAPageThatTakesDrops", Dragged::File, true},
                                         DropCase{"FileOnAPageThatIgnoresDrops", Dragged::File, false},
                                         DropCase{"ServiceAddress", Dragged::ServiceAddress, false},
                                         DropCase{"OtherAddress", Dragged::OtherAddress, false}),
                         [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// On the composer, what is dropped lands there as text, as in a browser (a file
// as its address), and the page stays.
TEST(DropOnTheComposer, PutsWhatIsDroppedInIt) {
  TestHome home;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForWebClient();
  ASSERT_TRUE(main);
  const std::string page = main->TandemoWebView.uri();
  const std::string file = home.path() + "/notes.txt";
  std::ofstream(file) << "Notes of the day\n";
  char* fileUri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
  const struct {
    const char* name;
    GdkContentProvider* content;
    std::string lands;
  } cases[] = {
      {"text", gdk_content_provider_new_typed(G_TYPE_STRING, "See you at noon"), "See you at noon"},
      {"file", contentFor(Dragged::File, file, demo.hostAndPort()), fileUri},
      {"service address", contentFor(Dragged::ServiceAddress, file, demo.hostAndPort()),
       "http://" + demo.hostAndPort() + "/?dropped"},
  };
  g_free(fileUri);
  const std::string place = AppSession::evaluate(
      main->TandemoWebView,
      "const r = document.getElementById('messageInput').getBoundingClientRect(); `${r.x + 20} ${r.y + r.height / 2}`");
  double x = 0, y = 0;
  ASSERT_EQ(std::sscanf(place.c_str(), "%lf %lf", &x, &y), 2) << place;
  const double zoom = main->TandemoWebView.zoomLevel();
  const std::string value = "document.getElementById('messageInput').value";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(AppSession::evaluate(main->TandemoWebView, value + " = ''"), "");
    ASSERT_TRUE(dropOn(main->TandemoWebView.widget(), x * zoom, y * zoom, c.content)) << "the drag did not end";
    EXPECT_TRUE(AppSession::waitUntil([&] { return AppSession::evaluate(main->TandemoWebView, value) == c.lands; }))
        << AppSession::evaluate(main->TandemoWebView, value);
    EXPECT_EQ(main->TandemoWebView.uri(), page) << "the drop replaced the page";
  }
  EXPECT_EQ(demo.pageRequests().size(), 1u);
}
