#pragma once

#include <span>

#include "engine/core/Math.h"

namespace tarvek {

// The yardstick of the drawn budgets: how long this machine takes to draw one instanced model of 300 triangles in
// the given places (each a model's box in the world), and then two full-screen passes, at the screen's size. It
// needs the game's GL context to be current, and leaves its own objects behind it deleted.
double BareDrawMilliseconds(const engine::Mat4& viewProjection, std::span<const engine::Mat4> boxes, int frames);

}  // namespace tarvek
