/*
 * Runs a state machine on top of AnimationPlayer. SetTrigger only notes a name; OnAnimate takes it
 * up first, then advances the clip, and last leaves a state whose clip has reached its exit point.
 * State changes go through Enter, which keeps clip, speed and `current` in step.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Clip.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace engine {

void AnimatorState::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("speedParameter", speedParameter);
    fields("exitAt", exitAt, {.min = 0, .max = 1});
    fields("leftOnlyBy", leftOnlyBy);
}

void Animator::Describe(Fields& fields) {
    fields("firstState", firstState);
    fields("states", states);
    fields("fadeSeconds", fadeSeconds);
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto known = std::ranges::find(floats, name, &Parameter::first);
    (known == floats.end() ? floats.emplace_back(name, 0) : *known).second = value;
    // Takes effect in the middle of the clip, without waiting for the next Enter.
    if (name == current.speedParameter) speed = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto known = std::ranges::find(floats, name, &Parameter::first);
    return known == floats.end() ? 1 : known->second;
}

AnimatorState Animator::StateNamed(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimatorState::name);
    return state == states.end() ? AnimatorState{std::string(name), std::string(name)} : *state;
}

void Animator::Enter(std::string_view name, float fade) {
    AnimatorState state = StateNamed(name);
    // GetClip throws before anything has changed, so a state without a clip leaves the present one
    // playing.
    Begin(GetClip(state.clip), fade);
    speed = GetFloat(state.speedParameter);
    current = std::move(state);
}

void Animator::Play(std::string_view state) {
    trigger.clear();
    Enter(state, 0);
}

void Animator::OnStart() {
    // Play may already have chosen a state before the start.
    if (Playing().clip) return;
    Enter(firstState, 0);
    // A crowd must not breathe in unison.
    const Clip& clip = *Playing().clip;
    // Clips with events are left at 0, since a random start would skip the events before it.
    if (clip.loop && clip.events.empty()) Begin(clip, 0, Random::Cosmetic().Value() * clip.length);
}

void Animator::TakeTrigger() {
    const bool isFinal = !current.leftOnlyBy.empty();
    const bool mustFinish = !isFinal && !Playing().clip->loop;
    // The trigger stays pending until the clip is done, unless it leads to a final state: during
    // "attack", "die" cuts in at once while "idle" waits.
    if (mustFinish && StateNamed(trigger).leftOnlyBy.empty()) return;

    // Cleared even when it is not followed, so a trigger for the state already playing is dropped
    // and does not restart it.
    const std::string next = std::exchange(trigger, {});
    if (isFinal ? next == current.leftOnlyBy : next != current.name) Enter(next, fadeSeconds);
}

void Animator::OnAnimate() {
    if (!Playing().clip) return;
    if (!trigger.empty()) TakeTrigger();

    // Read again, because TakeTrigger may have begun another clip.
    const Clip& clip = *Playing().clip;
    // An "attack" clip of 2 seconds with `exitAt` 0.85 leaves at 1.7. A final state also reaches
    // its end, but stays there.
    if (Advance(speed, clip.loop ? kInfinity : clip.length * current.exitAt) && current.leftOnlyBy.empty()) {
        Enter(trigger.empty() ? firstState : std::exchange(trigger, {}), fadeSeconds);
    }
}

}  // namespace engine
