#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

// The one pointer (mouse or first finger) and the keys, as they stand in this frame.
namespace engine::Input {

bool PointerDown();
// Also in the frame it went down, but not in the frame it went up.
bool PointerHeld();
bool PointerUp();
// In screen pixels from the bottom left.
Vec2 PointerPosition();
// Notches of the mouse wheel in this frame; away from the user is positive.
float Wheel();

// Whether a key went down in this frame. Names are as on the key, in either case: "A", "1", "Backspace".
bool KeyDown(std::string_view name);
// The text typed in this frame, in UTF-8.
const std::string& TypedText();

// For the platform. Events wait for the next frame, and a frame takes one press or release at most, so a tap
// shorter than a frame is still seen.
void PostMove(Vec2 position);
void PostPress(Vec2 position);
void PostRelease();
void PostWheel(float notches);
void PostKey(std::string_view name);
void PostText(std::string_view text);

// For the engine.
void BeginFrame();

}  // namespace engine::Input
