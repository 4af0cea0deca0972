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
// Presses and releases `button` (1 the left one, 4 and 5 the wheel's up and down) at this
// point of the widget, in its own coordinates; throws as click does.
void clickAt(GtkWidget* widget, double x, double y, int button = 1);
// Drags from the middle of `from` to this point of `to` with the left button held,
// in steps as a hand moves, and lets go there.
void drag(GtkWidget* from, GtkWidget* to, double x, double y);

}  // namespace Mouse
