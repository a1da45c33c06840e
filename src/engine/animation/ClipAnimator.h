#pragma once

#include <map>
#include <string>

#include "engine/animation/AnimationPlayer.h"

namespace engine {

// Plays a model's clips on request. A clip that does not loop holds its last pose until another is asked for.
// `"ClipAnimator": {}` starts in "idle".
class ClipAnimator : public AnimationPlayer {
public:
    static constexpr float kDefaultFade = 0.15f;

    std::string firstClip = "idle";

    // Blends to the start of a clip and forgets the queued one. A looping clip that is playing already just goes on.
    void CrossFade(std::string_view clip, float fadeSeconds = kDefaultFade);
    // The same, once the playing clip has reached its end. One clip can wait.
    void CrossFadeQueued(std::string_view clip, float fadeSeconds = kDefaultFade);

    // Holds for every later play of that clip too.
    void SetSpeed(std::string_view clip, float speed);
    float Speed(std::string_view clip) const;

    const std::string& CurrentClip() const;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnAnimate() override;

private:
    float SpeedOf(const Clip* clip) const;

    std::map<const Clip*, float> speeds;
    const Clip* queued = nullptr;
    float queuedFade = 0;
};

}  // namespace engine
