#pragma once

#include "engine/core/Math.h"

// The part of the window that the game draws in. A window too wide or too tall for the game gets bars beside it.
// Screen positions are pixels from the bottom left of this part.
namespace engine::Screen {

Int2 Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}

Int2 WindowSize();
// The screen's bottom-left corner, in pixels from the window's bottom left.
Int2 Origin();

// Window positions are pixels from the window's top left, as in a screenshot.
Vec2 FromWindow(Vec2 windowPosition);
Vec2 ToWindow(Vec2 screenPosition);

// For the platform.
void SetWindowSize(Int2 size);

}  // namespace engine::Screen
