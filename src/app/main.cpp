#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

#include <fmt/core.h>

#include "app/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/MixerDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace tarvek {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was; it does not race to catch up.
constexpr float kLongestFrame = 1.0f / 3;
// For a display that does not hold the loop back.
constexpr int kFastestFrameRate = 144;

// Without a display the game can still be played on a virtual one; `program` is the name it was called by.
Window OpenWindow(const Options& options, std::string_view program) {
    try {
        return Window(Window::Kind::OnScreen, Application::kName, options.size.value_or(Application::kDefaultSize),
                      !options.size);
    } catch (const NoDisplayError& missing) {
        throw PlatformError(fmt::format(R"({}. To play on a virtual display: xvfb-run -s "-screen 0 540x960x24" {})",
                                        missing.what(), program));
    }
}

void Play(const Options& options, std::string_view program) {
    Window window = OpenWindow(options, program);
    SystemClock clock;
    const auto audio = OpenAudioDevice();
    Application application(options, clock, *audio, window.PixelSize());
    Guarded([&] { window.SetIcon(*Pictures::Load(Picture("icon"))); });
    Renderer renderer;

    Engine& engine = application.GetEngine();
    for (auto last = Clock::now(); window.Pump(engine);) {
        const auto now = Clock::now();
        engine.Frame(std::min(Seconds(now - std::exchange(last, now)).count(), kLongestFrame));
        application.Draw(renderer);
        window.Present();

        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kFastestFrameRate;
        std::this_thread::sleep_for(Seconds(1.0f / static_cast<float>(rate)) - (Clock::now() - now));
    }
    if (const std::string lost = application.Quit(); !lost.empty()) throw StorageError(lost);
}

}  // namespace
}  // namespace tarvek

int main(int argc, char** argv) {
    tarvek::Options options;
    if (const auto exitCode = ParseOptions(tarvek::Program::Game, argc, argv, options)) return *exitCode;
    return tarvek::RunProgram(argv[0], [&] { tarvek::Play(options, argv[0]); });
}
