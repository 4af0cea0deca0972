#pragma once
#include <optional>
#include <string>

namespace Velunar {

// The window's size and maximized state, kept across launches as GNOME applications do.
// The size is the one the window has when it is neither maximized nor full screen.
struct WindowState {
  static constexpr int smallest = 200;
  static constexpr int largest = 16384;

  int width = 0;
  int height = 0;
  bool maximized = false;

  // What the settings hold, or nothing when a value is missing or odd (the window
  // then keeps its default size).
  static std::optional<WindowState> stored();
  static std::optional<WindowState> parse(const std::string& width, const std::string& height,
                                          const std::string& maximized);
  // Writes the state; a store that cannot be written only loses it.
  void store() const;
};

}  // namespace Velunar
