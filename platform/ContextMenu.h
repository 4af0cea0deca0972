#pragma once

typedef struct _WebKitContextMenu WebKitContextMenu;
typedef struct _WebKitHitTestResult WebKitHitTestResult;

namespace platform {

// Leaves in the page's context menu only what works in this window. The
// engine's items that open something in this or a new window, go back or
// forward, stop or inspect do nothing here (the window holds one page and
// makes no other); a link gets one item that hands it to the user's browser
// or mail program instead, which says so when it fails.
void offerWhatWorks(WebKitContextMenu* menu, WebKitHitTestResult* hit);

}  // namespace platform
