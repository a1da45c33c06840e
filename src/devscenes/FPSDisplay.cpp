/*
 * Keeps a running average of the real frame time and draws it as a line of text. OnUpdate feeds
 * the average, and OnDebugGui prints what Reading makes of it.
 */
#include "devscenes/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/editor/DebugGui.h"
#include "engine/input/Screen.h"

namespace tarvek {
namespace {

constexpr int kTargetFrameRate = 60;
// The weight of the newest frame in the average.
constexpr float kSmoothing = 0.1f;
constexpr int kPercentOfScreenHeight = 2;

}  // namespace

// An average of 0.02 seconds reads "20.0 ms (50 fps)".
std::string FPSDisplay::Reading() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

void FPSDisplay::OnCreate() {
    Time::SetTargetFrameRate(kTargetFrameRate);
}

void FPSDisplay::OnUpdate() {
    // Moves a tenth of the way to the newest value: from 0.02, a frame of 0.12 seconds gives 0.03.
    // Unscaled time keeps slow motion or a pause out of the reading.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
}

void FPSDisplay::OnDebugGui() {
    // Multiplied first, because 2 / 100 is 0 in whole numbers. A height of 1080 gives 21.
    const int height = Screen::Height() * kPercentOfScreenHeight / 100;
    DebugGui::SetTint(kBlack);
    DebugGui::Label({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(height)}, Reading(),
                    {.fontSize = height, .align = TextAlign::Left, .color = kWhite});
}

}  // namespace tarvek
