#pragma once

namespace rv {

// A rectangle on the screen or inside a window, in pixels.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace rv
