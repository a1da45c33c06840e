/*
 * Fits an upright game screen into the middle of the window and converts points between the two.
 */
#include "engine/input/Screen.h"

#include "engine/core/RunState.h"

namespace engine::Screen {
namespace {

// Height for a width of 1: the range of upright phones.
constexpr float kLeastAspect = 16.0f / 9;
constexpr float kGreatestAspect = 20.0f / 9;

struct State {
    Int2 window{1};
};

}  // namespace

Int2 Size() {
    // A window of 1600 by 900 gives 506 by 900, and one of 900 by 2700 gives 900 by 2000.
    const State& state = RunLocal<State>();
    const Vec2 window{state.window};
    const int width = std::clamp(RoundToInt(window.y / kLeastAspect), 1, state.window.x);
    const int height = std::clamp(RoundToInt(window.x * kGreatestAspect), 1, state.window.y);
    return {width, height};
}

Int2 WindowSize() {
    return RunLocal<State>().window;
}

Int2 Origin() {
    return (WindowSize() - Size()) / 2;
}

Vec2 FromWindow(Vec2 windowPosition) {
    // Points beside the game screen are not clamped and come out negative or beyond its size.
    return Vec2{windowPosition.x, static_cast<float>(WindowSize().y) - windowPosition.y} - Vec2{Origin()};
}

Vec2 ToWindow(Vec2 screenPosition) {
    const Vec2 fromBottom = screenPosition + Vec2{Origin()};
    return {fromBottom.x, static_cast<float>(WindowSize().y) - fromBottom.y};
}

void SetWindowSize(Int2 size) {
    // At least 1 each way, because the clamps in Size need an upper bound no lower than 1.
    RunLocal<State>().window = {std::max(size.x, 1), std::max(size.y, 1)};
}

}  // namespace engine::Screen
