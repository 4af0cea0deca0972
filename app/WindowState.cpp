#include "app/WindowState.h"

#include <charconv>
#include <exception>

#include "settings/Settings.h"

namespace Velunar {
namespace {

std::optional<int> parseLength(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "800px" stops at the p and is refused, as is a number too
  // large for int.
  if (text.empty() || error != std::errc() || last != end) return std::nullopt;
  // Both bounds are allowed: 200 passes, 199 does not.
  if (value < WindowState::smallest || value > WindowState::largest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<WindowState> WindowState::parse(const std::string& width, const std::string& height,
                                              const std::string& maximized) {
  const auto parsedWidth = parseLength(width);
  const auto parsedHeight = parseLength(height);
  // Only the exact words that store() writes count, so "True" or an empty text gives no state.
  if (!parsedWidth || !parsedHeight || (maximized != "true" && maximized != "false")) return std::nullopt;
  return WindowState{*parsedWidth, *parsedHeight, maximized == "true"};
}

std::optional<WindowState> WindowState::stored() {
  try {
    return parse(Settings::current().get(Settings::WINDOW_WIDTH, ""),
                 Settings::current().get(Settings::WINDOW_HEIGHT, ""),
                 Settings::current().get(Settings::WINDOW_MAXIMIZED, ""));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void WindowState::store() const {
  try {
    Settings::current().set(Settings::WINDOW_WIDTH, std::to_string(width));
    Settings::current().set(Settings::WINDOW_HEIGHT, std::to_string(height));
    Settings::current().set(Settings::WINDOW_MAXIMIZED, maximized ? "true" : "false");
  } catch (const std::exception&) {
    // The settings cannot be written: the next launch opens at the default size.
  }
}

}  // namespace Velunar
