#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationPlayer.h"

namespace engine {

// A state with rules of its own. Besides these, every clip of the model is a state under its own name.
struct AnimatorState {
    std::string name;
    std::string clip;
    std::string speedParameter;  // the float that sets the clip's speed; until it is set, 1
    float exitAt = 1;            // the share of a clip that does not loop after which the state leaves by itself
    // Makes the state final: it is entered from any state at once, holds its last pose, and drops every trigger but
    // this one.
    std::string leftOnlyBy;

    void Describe(Fields& fields);
};

// A state machine over a model's clips. A trigger leads to the state of its name. One trigger can be pending and the
// latest wins; it is taken in the next animation phase, or, while a clip that does not loop is playing, when that
// state leaves. With no trigger pending such a state goes back to the first state. The defaults suit a fighting
// figure, so `"Animator": {}` is enough.
class Animator : public AnimationPlayer {
public:
    std::string firstState = "idle";
    std::vector<AnimatorState> states{{"attack", "attack01", "attackSpeed", 0.85f, ""}, {"die", "die", "", 1, "idle"}};
    float fadeSeconds = 0.12f;

    void SetTrigger(std::string_view name) { trigger = name; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    const std::string& CurrentState() const { return Playing().clip ? current.name : firstState; }
    bool IsIn(std::string_view state) const { return CurrentState() == state; }

    // Jumps to the start of a state, whatever the rules, and drops the pending trigger.
    void Play(std::string_view state);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnAnimate() override;

private:
    using Parameter = std::pair<std::string, float>;

    AnimatorState StateNamed(std::string_view name) const;
    void Enter(std::string_view state, float fade);
    void TakeTrigger();

    AnimatorState current;
    std::string trigger;
    std::vector<Parameter> floats;
    float speed = 1;
};

}  // namespace engine
