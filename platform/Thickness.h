#pragma once

namespace platform {

// Space around (margin) or inside (padding) an element, in pixels.
struct Thickness {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr Thickness() = default;
  constexpr explicit Thickness(int uniform) : Left(uniform), Top(uniform), Right(uniform), Bottom(uniform) {}
  constexpr Thickness(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
};

}  // namespace platform
