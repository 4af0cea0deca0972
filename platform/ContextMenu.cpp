/*
 * Prunes the page's context menu by a deny-list of stock actions and then, for a click on a link
 * that another program can open, puts one item of its own on top. The link's address travels as
 * the target value of that item's action, so the callback keeps no state and reads the address
 * back when the item is activated.
 */
#include "platform/ContextMenu.h"

#include <webkit/webkit.h>

#include <string>
#include <vector>

#include "platform/Dispatch.h"
#include "platform/Launcher.h"
#include "platform/ResourceLoader.h"

namespace platform {
namespace {

// Judges by exclusion: a stock action not listed here, such as copying, stays in the menu, and so
// do separators and custom items.
bool worksHere(WebKitContextMenuAction action) {
  switch (action) {
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_GO_BACK:
    case WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD:
    case WEBKIT_CONTEXT_MENU_ACTION_STOP:
    case WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT:
      return false;
    default:
      return true;
  }
}

// Addresses another program can open: not the page's own scripts or data,
// which live only inside this window.
bool canHandOver(const char* uri) {
  // The scheme comes back in lower case, so "JavaScript:x" is caught by the plain comparisons
  // below. It is null for text without a scheme, which is then refused like a null address.
  const char* scheme = uri ? g_uri_peek_scheme(uri) : nullptr;
  if (!scheme) return false;
  for (const char* inside : {"javascript", "blob", "data", "about", "file"})
    if (g_str_equal(scheme, inside)) return false;
  return true;
}

void openLink(GSimpleAction*, GVariant* uri, gpointer) {
  guarded([&] { handOver(g_variant_get_string(uri, nullptr)); });
}

}  // namespace

void offerWhatWorks(WebKitContextMenu* menu, WebKitHitTestResult* hit) {
  // Entries are collected first and removed afterwards, because removing one during the walk would
  // free the list node whose `next` is still needed.
  std::vector<WebKitContextMenuItem*> unused;
  for (GList* item = webkit_context_menu_get_items(menu); item; item = item->next) {
    auto* entry = WEBKIT_CONTEXT_MENU_ITEM(item->data);
    if (!worksHere(webkit_context_menu_item_get_stock_action(entry))) unused.push_back(entry);
  }
  for (WebKitContextMenuItem* entry : unused) webkit_context_menu_remove(menu, entry);

  const char* link = webkit_hit_test_result_context_is_link(hit) ? webkit_hit_test_result_get_link_uri(hit) : nullptr;
  if (!canHandOver(link)) return;
  // The declared parameter type has to match the string variant given to the item below, or
  // activation would be rejected.
  GSimpleAction* action = g_simple_action_new("open-link", G_VARIANT_TYPE_STRING);
  g_signal_connect(action, "activate", G_CALLBACK(openLink), nullptr);
  webkit_context_menu_prepend(menu, webkit_context_menu_item_new_from_gaction(
                                        G_ACTION(action), ResourceLoader().GetString("Open Link").c_str(),
                                        g_variant_new_string(link)));
  g_object_unref(action);
}

}  // namespace platform
