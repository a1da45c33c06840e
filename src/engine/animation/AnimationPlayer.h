#pragma once

#include <string_view>

#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

class ModelRenderer;

// A component that also derives from this hears the events of the clips played on its node.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationListener() = default;
};

// What the two animators share: they play the clips of the ModelRenderer on their node or below it, whether or not
// anything is drawn. Each event that a clip passes is delivered exactly once, however long the frame.
class AnimationPlayer : public Component {
public:
    // In seconds at speed 1; 0 when the model has no such clip.
    float ClipLength(std::string_view name) const;

protected:
    const Clip* FindClip(std::string_view name) const;
    // Throws a ContentError that names the model.
    const Clip& GetClip(std::string_view name) const;

    const ClipMoment& Playing() const { return pose.current; }

    // Plays a clip from `time`, blending out of the present pose over `fadeSeconds`.
    void Begin(const Clip& clip, float fadeSeconds, float time = 0);

    // Moves on by this frame, at `speed`, but no further than `stopAt` seconds into the clip. Answers whether that
    // point was reached. A listener may begin another clip meanwhile; the answer is then no.
    bool Advance(float speed, float stopAt);

private:
    ModelRenderer& Figure() const;
    void Deliver(std::string_view event);

    mutable Ref<ModelRenderer> figure;
    Pose pose;
    float fadeRate = 0;
    std::size_t nextEvent = 0;
    unsigned beginCount = 0;
};

}  // namespace engine
