/*
 * Turns a wish to press or drag something into input for the Player, with pauses before and after.
 * Controls are looked up by path on each call and checked against the list of reachable ones, so a
 * refused tap leaves the game untouched. Every pause goes through Wait, and the game may change
 * during it.
 */
#include "campaign/Hand.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Player.h"

namespace tarvek {
namespace {

constexpr float kThinkSeconds = 0.4f;
// Longer than a window's fade and a cell's slide.
constexpr float kShowSeconds = 0.3f;
constexpr float kGlideSeconds = 0.8f;
constexpr int kMostSwipes = 8;
// As a share of the window's width.
constexpr float kLongestSwipe = 0.3f;

bool IsReachable(const Node* control) {
    return std::ranges::count(ReachableControls(), control, &ReachableControl::node) > 0;
}

}  // namespace

bool Hand::CanTap(std::string_view path) {
    const Node* control = Scene::Find(path);
    return control && IsReachable(control);
}

bool Hand::Tap(std::string_view path) {
    Node* control = Scene::Find(path);
    return control && Tap(*control);
}

bool Hand::Tap(Node& control) {
    if (!IsReachable(&control)) return false;
    // The control may vanish or be covered during the pause, so it is held by a Ref and its reach
    // is checked again before the tap.
    const Ref<Node> aim = control;
    Wait(kThinkSeconds);
    if (!IsReachable(aim.Get())) return false;
    player.Tap(player.At(*aim));
    Wait(kShowSeconds);
    return true;
}

// Field objects are not looked up among the reachable controls, so this gives no answer about
// success.
void Hand::TapOnField(Node& thing) {
    player.Tap(player.At(thing));
    Wait(kThinkSeconds + kShowSeconds);
}

bool Hand::Watch(std::string_view path) {
    if (!Tap(path)) return false;
    SitOutAdvert();
    return true;
}

void Hand::SitOutAdvert() {
    if (!player.AdShowing()) return;
    while (player.AdShowing()) player.Frame();
    Wait(kThinkSeconds + kShowSeconds);
}

bool Hand::CloseWindow() {
    for (const ReachableControl& control : ReachableControls()) {
        if (control.node->Name() == "Close_Button") return Tap(*control.node);
    }
    return false;
}

bool Hand::ScrollAndTap(std::string_view listPath, Node& control) {
    const float longest = kLongestSwipe * static_cast<float>(Screen::WindowSize().x);
    for (int swipes = 0; swipes < kMostSwipes && !IsReachable(&control); ++swipes) {
        const Vec2 middle = player.At(Scene::Get(listPath));
        // The finger moves opposite to the control's offset from the middle. In a window 1000
        // wide, a control 500 below the middle takes a swipe of 300 upward, then one of 200 if the
        // list follows the finger.
        const Vec2 to = middle + glm::clamp(middle - player.At(control), -longest, longest);
        player.Drag(middle, to);
        Wait(kGlideSeconds);
    }
    // Tap checks the reach itself, so this is false when the swipes ran out.
    return Tap(control);
}

void Hand::DragCell(int from, int to) {
    Wait(kThinkSeconds);
    player.Drag(player.CellAt(from), player.CellAt(to));
    Wait(kShowSeconds);
}

void Hand::DragToClearArea(int from) {
    Wait(kThinkSeconds);
    player.Drag(player.CellAt(from), player.ClearAreaAt());
    Wait(kShowSeconds);
}

void Hand::Wait(float seconds) {
    player.Wait(seconds);
}

}  // namespace tarvek
