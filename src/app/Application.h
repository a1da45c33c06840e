#pragma once

#include <functional>
#include <string_view>

#include "ads/LocalAnalyticsKit.h"
#include "app/Options.h"
#include "data/Types.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/render/Canvas.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
class Renderer;
}

namespace tarvek {

class LocalAdKit;

// One run of the game, from opening the save to the last write. The game's window and the playtest driver differ only
// in the clock and the sound device they hand in, and in who calls for frames.
class Application {
public:
    static constexpr const char* kName = "Tarvek";
    static constexpr Int2 kDefaultSize{540, 960};

    // Loads the first scene. What keeps the game from starting is thrown, with a text fit to show to the player.
    Application(const Options& options, WallClock& clock, AudioDevice& audio, Int2 windowSize);
    ~Application();

    Engine& GetEngine() { return engine; }
    bool IsAdShowing() const;

    // Tells the game that it ends, and makes one more try to store what is waiting. Answers what still could not be
    // stored, in a line fit for the terminal, or nothing. The destructor quits, if this has not been called, and
    // says that line on standard error.
    std::string Quit();

    void Draw(Renderer& renderer);

private:
    Host host;
    PreferenceStore preferences;
    // Opened once the save is this copy's own, so that a second copy refused at the door leaves the log alone.
    engine::Log::File debugLog;
    LocalAnalyticsKit analytics;
    Engine engine;
    Ref<LocalAdKit> adKit;
    Canvas canvas;
    bool quit = false;
};

// Runs a program's work and answers its exit code. A failure becomes one line on standard error, which names the
// program as it was called.
int RunProgram(std::string_view program, const std::function<void()>& work);

}  // namespace tarvek
