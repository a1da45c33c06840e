#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"

namespace tarvek {

// The yardstick of the drawn budgets: one instanced model of 300 triangles in the given places (each a model's box
// in the world), and then two full-screen passes, at the screen's size, in plain GL. It needs the game's GL context
// to be current, and changes only state that the renderer sets before each use.
class BareDraw {
public:
    BareDraw(const engine::Mat4& viewProjection, std::span<const engine::Mat4> boxes);
    ~BareDraw();
    BareDraw(const BareDraw&) = delete;
    BareDraw& operator=(const BareDraw&) = delete;

    // Draws it once and waits for the drawing to end. Answers its milliseconds.
    double Frame();

private:
    struct Objects;
    std::unique_ptr<Objects> objects;
};

}  // namespace tarvek
