#pragma once

#include <cstdint>

// Game time, in seconds. It follows the time scale and stands still while the game is suspended.
namespace engine::Time {

inline constexpr float kPhysicsStep = 0.02f;

// The scaled length of this frame. Physics steps use kPhysicsStep.
float Delta();
float UnscaledDelta();

// Scaled time since the start of the run.
float Now();
// The frames begun in the run; one frame's drawing comes after its step.
std::uint64_t FrameNumber();

float Scale();
void SetScale(float scale);

// The frame rate the window loop should not exceed; 0 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the engine: starts a frame of this real length.
void BeginFrame(float realSeconds, bool suspended);

}  // namespace engine::Time
