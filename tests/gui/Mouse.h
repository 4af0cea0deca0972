#pragma once

typedef struct _GtkWidget GtkWidget;

// Real clicks, synthesised in the X server (XTEST) by xdotool as a user's
// mouse makes them. The main loop runs meanwhile.
namespace Mouse {

// Scrolls the scrolled window the widget is in, if any, until the widget is in view (a
// settings pane longer than the window), and lets the window lay out again.
void scrollIntoView(GtkWidget* widget);

// Clicks the middle of a widget, scrolled into view, in whichever window holds it, once it is laid
// out; throws std::runtime_error when it is not shown or xdotool fails.
void click(GtkWidget* widget);

}  // namespace Mouse
