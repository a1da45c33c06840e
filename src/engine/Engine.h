#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Math.h"
#include "engine/core/RunState.h"

namespace engine {

class AudioDevice;
class Host;
class PreferenceStore;
class WallClock;

// What the application hands in. The services must outlive the engine.
struct EngineSetup {
    std::filesystem::path assets;
    WallClock& clock;
    PreferenceStore& preferences;
    Host& host;
    AudioDevice& audio;
    std::uint64_t seed = 0;
    Int2 windowSize{540, 960};
    bool editor = false;
};

// One run: it owns the scene and all run-long state, and steps them frame by frame. It needs no window and no GL;
// drawing is a separate call that changes nothing in the game.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    static Engine& Current();

    void Frame(float realSeconds);

    // Without focus the game stands still and the pointer is let go.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return focused; }

    // While something outside the game covers it, game time stands still; only the widgets on top still take taps.
    void SetCovered(bool value);

    // Tells the components that the application is ending.
    void Quit();

    // Whether the authoring layer is on.
    bool IsEditor() const { return editor; }

private:
    void StepPhysics();

    RunState state;
    bool editor;
    bool focused = true;
    bool covered = false;
    double physicsDebt = 0;
};

}  // namespace engine
