#include "platform/Launcher.h"

#include <gdk/gdk.h>
#include <gio/gdesktopappinfo.h>
#include <glib/gi18n-lib.h>
#include <gtkmm/linkbutton.h>

#include <memory>

#include "platform/AddressMessage.h"
#include "platform/Dispatch.h"

namespace platform {
namespace {

// A handler that ends with a failure within this time did not take the
// address; a later end is the program's own business.
constexpr gint64 quickEndMicroseconds = 10 * G_USEC_PER_SEC;

std::function<void(const std::string&)>& testLauncher() {
  static std::function<void(const std::string&)> launcher;
  return launcher;
}

bool isMailLink(const std::string& uri) { return g_ascii_strncasecmp(uri.c_str(), "mailto:", 7) == 0; }

void reportFailure(const std::string& uri) {
  const bool mail = isMailLink(uri);
  showAddressMessage(mail ? _("No mail program opened") : _("The link did not open"),
                     mail ? _("Copy the address to write from elsewhere:")
                          : _("No program opened it. Copy the address to open it elsewhere:"),
                     shownAddress(uri));
}

struct Started {
  std::string uri;
  gint64 at;
};

void handlerEnded(GPid pid, gint status, gpointer data) {
  // Takes back the record watchHandler allocated, so it is freed on every way out.
  std::unique_ptr<Started> started(static_cast<Started*>(data));
  g_spawn_close_pid(pid);
  if (g_spawn_check_wait_status(status, nullptr)) return;
  // A failure 3 seconds after the start is reported, one after 12 seconds is not. The monotonic
  // clock keeps a change of the system time out of this.
  if (g_get_monotonic_time() - started->at < quickEndMicroseconds) guarded([&] { reportFailure(started->uri); });
}

void watchHandler(GDesktopAppInfo*, GPid pid, gpointer uri) {
  // The string behind `uri` is a local of launch, so the record keeps a copy for the time after
  // launch has returned.
  g_child_watch_add(pid, handlerEnded, new Started{*static_cast<const std::string*>(uri), g_get_monotonic_time()});
}

// Starts the scheme's default program; false when there is none or it cannot start.
bool launch(const std::string& uri) {
  const char* scheme = g_uri_peek_scheme(uri.c_str());
  GAppInfo* program = scheme ? g_app_info_get_default_for_uri_scheme(scheme) : nullptr;
  if (!program) return false;
  GdkDisplay* display = gdk_display_get_default();
  GAppLaunchContext* context = display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : nullptr;
  // A list of one entry on the stack, so there is nothing to free; the cast is needed because
  // GList holds non-const pointers.
  GList uris{const_cast<char*>(uri.c_str()), nullptr, nullptr};
  std::string watched = uri;
  // A child watch needs a process that GLib has not reaped itself, hence
  // G_SPAWN_DO_NOT_REAP_CHILD. Other kinds of GAppInfo tell only whether the start worked.
  const bool started =
      G_IS_DESKTOP_APP_INFO(program)
          ? g_desktop_app_info_launch_uris_as_manager(G_DESKTOP_APP_INFO(program), &uris, context,
                                                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
                                                      nullptr, nullptr, watchHandler, &watched, nullptr)
          : g_app_info_launch_uris(program, &uris, context, nullptr);
  if (context) g_object_unref(context);
  g_object_unref(program);
  return started;
}

}  // namespace

void handOver(const std::string& uri) {
  if (testLauncher()) return testLauncher()(uri);
  if (!launch(uri)) reportFailure(uri);
}

Subscription handLinkOver(Gtk::LinkButton& link) {
  return Subscription(link.signal_activate_link().connect(
      [&link] {
        const std::string uri = link.get_uri();
        if (!uri.empty()) guarded([&] { handOver(uri); });
        return true;
      },
      false));
}

std::string shownAddress(const std::string& uri) {
  if (!isMailLink(uri)) return uri;
  const std::size_t query = uri.find('?');
  // Skips the 7 characters of "mailto:" and stops before the query: in "mailto:abc?subject=Hi" the
  // '?' is at 10, so 3 characters remain, "abc". Without a query, npos takes the rest.
  const std::string recipients = uri.substr(7, query == std::string::npos ? query : query - 7);
  char* plain = g_uri_unescape_string(recipients.c_str(), nullptr);
  // Unescaping gives NULL for a malformed escape; the recipients are then shown as written.
  const std::string address = plain ? plain : recipients;
  g_free(plain);
  return address;
}

void setUriLauncherForTesting(std::function<void(const std::string&)> launcher) { testLauncher() = std::move(launcher); }

}  // namespace platform
