#include "web/PageFinder.h"

#include <webkit/webkit.h>

#include "platform/Dispatch.h"

namespace Velunar {
namespace {
constexpr guint32 findOptions = WEBKIT_FIND_OPTIONS_CASE_INSENSITIVE | WEBKIT_FIND_OPTIONS_WRAP_AROUND;

using Counted = std::function<void(unsigned)>;

void report(Counted* counted, unsigned count) {
  platform::guarded([&] { (*counted)(count == G_MAXUINT ? PageFinder::maxCount + 1 : count); });
}

void onCounted(WebKitFindController*, guint count, gpointer counted) { report(static_cast<Counted*>(counted), count); }

void onNotFound(WebKitFindController*, gpointer counted) { report(static_cast<Counted*>(counted), 0); }
}  // namespace

PageFinder::PageFinder(WebView view, std::function<void(unsigned)> counted)
    : controller_(WEBKIT_FIND_CONTROLLER(
          g_object_ref(webkit_web_view_get_find_controller(WEBKIT_WEB_VIEW(view.widget()))))),
      counted_(std::move(counted)) {
  g_signal_connect(controller_, "counted-matches", G_CALLBACK(onCounted), &counted_);
  g_signal_connect(controller_, "failed-to-find-text", G_CALLBACK(onNotFound), &counted_);
}

PageFinder::~PageFinder() {
  g_signal_handlers_disconnect_by_data(controller_, &counted_);
  g_object_unref(controller_);
}

void PageFinder::find(const std::string& text) {
  if (text.empty()) {
    webkit_find_controller_search_finish(controller_);
    return;
  }
  webkit_find_controller_search(controller_, text.c_str(), findOptions, maxCount);
  webkit_find_controller_count_matches(controller_, text.c_str(), findOptions, maxCount);
}

void PageFinder::next() { webkit_find_controller_search_next(controller_); }

void PageFinder::previous() { webkit_find_controller_search_previous(controller_); }

}  // namespace Velunar
