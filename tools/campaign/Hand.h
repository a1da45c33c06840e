#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace tarvek {

class Player;

// Taps and drags at the pace of a person: each deed comes after a moment's thought, and is given time to show. A tap
// answers false, and does nothing, when a finger could not reach the control.
class Hand {
public:
    explicit Hand(Player& player) : player(player) {}

    static bool CanTap(std::string_view path);

    bool Tap(std::string_view path);
    bool Tap(engine::Node& control);
    // Taps the place of something that stands on the field.
    void TapOnField(engine::Node& thing);
    // Taps a control that plays a video, and sits the video out.
    bool Watch(std::string_view path);
    void SitOutAdvert();
    // Closes the window on top. False when none is open.
    bool CloseWindow();

    // Drags a scroll list until one of its controls can be reached, and taps that.
    bool ScrollAndTap(std::string_view listPath, engine::Node& control);

    void DragCell(int from, int to);
    void DragToClearArea(int from);

    void Wait(float seconds);

private:
    Player& player;
};

}  // namespace tarvek
