/*
 * Keeps the frame clock in run-local state, so each run starts again from zero. BeginFrame sets
 * the values the getters read until the next frame, so a new scale shows in Delta only from then
 * on.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace engine::Time {
namespace {

struct State {
    // A double, since small steps vanish in a large float: at 262144 seconds, adding 0.01 to a
    // float changes nothing.
    double now = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int targetFrameRate = 0;
    std::uint64_t frames = 0;
};

}  // namespace

float Delta() {
    return RunLocal<State>().delta;
}

float UnscaledDelta() {
    return RunLocal<State>().unscaledDelta;
}

float Now() {
    return static_cast<float>(RunLocal<State>().now);
}

std::uint64_t FrameNumber() {
    return RunLocal<State>().frames;
}

float Scale() {
    return RunLocal<State>().scale;
}

void SetScale(float scale) {
    RunLocal<State>().scale = std::max(scale, 0.0f);
}

int TargetFrameRate() {
    return RunLocal<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    RunLocal<State>().targetFrameRate = framesPerSecond;
}

void BeginFrame(float realSeconds, bool suspended) {
    State& state = RunLocal<State>();
    state.unscaledDelta = realSeconds;
    // Suspension stops only scaled time; the unscaled length and frame count go on.
    state.delta = suspended ? 0 : realSeconds * state.scale;
    state.now += state.delta;
    ++state.frames;
}

}  // namespace engine::Time
