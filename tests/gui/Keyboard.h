#pragma once
#include <string>

typedef struct _GtkWindow GtkWindow;

// Real key events, synthesised in the X server (XTEST) by xdotool as a user's
// keyboard makes them, into the focused widget of `window`. The main loop runs
// meanwhile, so the application handles each key as it comes.
class Keyboard {
 public:
  explicit Keyboard(GtkWindow* window);

  void type(const std::string& text) const;
  // Key names as xdotool takes them, e.g. "Tab", "ctrl+a", "BackSpace".
  void press(const std::string& key) const;

 private:
  void run(const std::string& command, const std::string& argument) const;

  GtkWindow* window_;
};
