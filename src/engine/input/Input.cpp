/*
 * Collects platform events between frames and gives each frame a steady view of pointer and keys.
 * The Post functions add to a queue and a pending set of keys; BeginFrame moves these into the
 * current state, which the query functions read. PointerDown and PointerUp come from comparing
 * held with wasHeld.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/RunState.h"

namespace engine::Input {
namespace {

struct PointerEvent {
    enum class Kind { Move, Press, Release } kind;
    Vec2 position;
};

struct Keys {
    std::vector<std::string> down;
    std::string text;
    float wheel = 0;
};

struct State {
    std::deque<PointerEvent> queue;
    Keys posted;

    Keys keys;
    Vec2 position{0};
    bool held = false;
    bool wasHeld = false;
};

// The bytes are compared as unsigned, since tolower is undefined for negative values other than
// EOF.
bool SameKey(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

bool PointerDown() {
    return PointerHeld() && !RunLocal<State>().wasHeld;
}

bool PointerHeld() {
    return RunLocal<State>().held;
}

bool PointerUp() {
    return !PointerHeld() && RunLocal<State>().wasHeld;
}

Vec2 PointerPosition() {
    return RunLocal<State>().position;
}

float Wheel() {
    return RunLocal<State>().keys.wheel;
}

bool KeyDown(std::string_view name) {
    return std::ranges::any_of(RunLocal<State>().keys.down, [name](const auto& key) { return SameKey(key, name); });
}

const std::string& TypedText() {
    return RunLocal<State>().keys.text;
}

void PostMove(Vec2 position) {
    RunLocal<State>().queue.push_back({PointerEvent::Kind::Move, position});
}

void PostPress(Vec2 position) {
    RunLocal<State>().queue.push_back({PointerEvent::Kind::Press, position});
}

void PostRelease() {
    RunLocal<State>().queue.push_back({PointerEvent::Kind::Release, {}});
}

void PostWheel(float notches) {
    RunLocal<State>().posted.wheel += notches;
}

void PostKey(std::string_view name) {
    RunLocal<State>().posted.down.emplace_back(name);
}

void PostText(std::string_view text) {
    RunLocal<State>().posted.text += text;
}

void BeginFrame() {
    State& state = RunLocal<State>();
    // Taking the pending keys also empties them, so a key counts as down for one frame per post.
    state.keys = std::exchange(state.posted, {});
    state.wasHeld = state.held;
    // The loop stops once the button state changes, and later events wait. A press and release
    // posted together give PointerDown in this frame and PointerUp in the next.
    while (!state.queue.empty() && state.held == state.wasHeld) {
        const PointerEvent event = state.queue.front();
        state.queue.pop_front();
        // A release carries no position of its own, so the pointer stays where it was.
        if (event.kind != PointerEvent::Kind::Release) state.position = event.position;
        if (event.kind != PointerEvent::Kind::Move) state.held = event.kind == PointerEvent::Kind::Press;
    }
}

}  // namespace engine::Input
