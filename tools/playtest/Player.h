#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "data/Types.h"
#include "engine/core/WallClock.h"

namespace engine {
class Node;
}

namespace tarvek {

// Runs the application without a window, on a simulated clock, and acts on it as a person could: with a pointer, with
// keys, and by going away. Positions are pixels from the window's top left. The playtest driver, the whole-play tests
// and the simulated players are all built on it.
class Player {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    struct FrameStats {
        std::vector<float> milliseconds;
        int mostDrawCalls = 0;
        int mostTriangles = 0;

        float Mean() const;
        float Percentile99() const;
    };

    // Starts the game and runs its first frame. The clock must outlive the player.
    Player(const Options& options, SimulatedClock& clock);
    // Quits as the game does.
    ~Player();
    // The same, at once; answers what could not be stored, as Application::Quit does.
    std::string Quit();

    void Frame();
    void Wait(float seconds);

    // One frame each.
    void Press(Vec2 at);
    void Move(Vec2 to);
    void Release();

    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to);
    void Key(const std::string& name);
    // Focus is lost, the wall clock moves, forward or back, and focus returns.
    void Away(double seconds);

    // Where a node of the interface or of the world is on the screen.
    Vec2 At(Node& node) const;
    Vec2 CellAt(int id) const;
    Vec2 ClearAreaAt() const;

    bool AdShowing() const;

    void Screenshot(const std::filesystem::path& file);
    // Far figures are drawn from pictures of themselves unless this is turned off, as the game does; for comparing.
    void UseImpostors(bool on);
    // A drawn run draws only one frame in so many from now on; for long measurements, where drawing is most of the
    // time.
    void DrawOneFrameIn(int frames) { drawnOneIn = std::max(frames, 1); }

    // The cost of the frames since the last call.
    FrameStats TakeStats();

private:
    struct Run;

    SimulatedClock& clock;
    std::unique_ptr<Run> run;
    FrameStats stats;
    bool drawEveryFrame;
    int drawnOneIn = 1;
    int undrawnFrames = 0;
};

}  // namespace tarvek
