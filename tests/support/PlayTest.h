#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace tarvek {

// The whole game, played through real taps. A test plants a save, calls Start, acts through `player`, and reads the
// outcome from the screen, the save or the game's own objects. Any fault in a callback fails it.
class PlayTest : public engine::SandboxTest {
protected:
    PlayTest();
    ~PlayTest() override;

    // Saved values by name, without the key's prefix, as JSON text. Only while the game is not running.
    void PlantSave(const std::map<std::string, std::string>& values) const;
    // A player who is past the tutorial and all its hints.
    void PlantVeteran() const;

    // Starts with `options` and runs the first frame.
    void Start();
    // The same, and waits until the start mask has lifted and the adverts have loaded.
    void StartAndSettle();
    void Quit();
    // Quits, lets the wall clock run on, and starts and settles again.
    void Restart(double secondsAway = 0);
    // Ends the run as the system kills a game in the background: what had reached the disk is all that is saved.
    void Kill();
    // Kills, lets the wall clock run on, and starts and settles again.
    void KillAndRestart(double secondsAway = 0);

    void Wait(float seconds);
    // Runs until the condition holds. Throws when it has not after `limitSeconds`.
    void WaitUntil(const std::function<bool()>& condition, float limitSeconds);

    // Taps a control and waits for the fades it may start. Throws when a finger could not reach it.
    void Tap(const std::string& path);
    // Taps a control that plays a video, and sits the video out.
    void TapAndWatch(const std::string& path);
    bool CanTap(const std::string& path) const;

    // The text of the label at a path, and whether any visible label contains a text.
    std::string Text(const std::string& path) const;
    bool Shows(const std::string& text) const;

    // The JSON text of a saved value.
    std::string Saved(const std::string& name) const;
    // The names of the analytics events so far.
    std::vector<std::string> Analytics() const;

    Options options;
    std::unique_ptr<Player> player;
};

}  // namespace tarvek
