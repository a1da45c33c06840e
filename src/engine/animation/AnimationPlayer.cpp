/*
 * Keeps the playing clip, the one fading out and the next event due, and writes the resulting pose
 * to the ModelRenderer. Begin sets all three; Advance then moves them on by one frame and delivers
 * the events passed. Listeners run in the middle of Advance and may call Begin, so `beginCount`
 * tells it whether its clip is still the one playing.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

ModelRenderer& AnimationPlayer::Figure() const {
    // Looked up on first use and then kept.
    if (!figure) figure = GetNode().FindInChildren<ModelRenderer>();
    if (!figure) throw ContentError(GetNode().Path() + " has an animator but no ModelRenderer");
    return *figure;
}

const Clip* AnimationPlayer::FindClip(std::string_view name) const {
    const std::vector<Clip>& clips = Figure().GetModel().clips;
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

const Clip& AnimationPlayer::GetClip(std::string_view name) const {
    if (const Clip* clip = FindClip(name)) return *clip;
    throw ContentError(Assets::DisplayName(AssetKind::Model, Figure().model.path) + " has no clip \"" +
                       std::string(name) + "\"");
}

float AnimationPlayer::ClipLength(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

void AnimationPlayer::Begin(const Clip& clip, float fadeSeconds, float time) {
    const bool fades = fadeSeconds > 0 && pose.current.clip;
    // Of two clips that are still blending, the one that shows more is the one to fade from.
    if (pose.fadingWeight < 0.5f) pose.fading = pose.current;
    // The outgoing clip stays frozen at the moment it was left; only its weight falls. A fade of
    // 0.25 seconds gives a rate of 4 per second.
    pose.fadingWeight = fades ? 1 : 0;
    fadeRate = fades ? 1 / fadeSeconds : 0;
    pose.current = {&clip, time};
    // The first event not before `time`, so one exactly at the starting moment is still delivered.
    nextEvent = std::ranges::lower_bound(clip.events, time, {}, &ClipEvent::time) - clip.events.begin();
    ++beginCount;
    Figure().pose = pose;
}

bool AnimationPlayer::Advance(float speed, float stopAt) {
    if (!pose.current.clip) return false;
    const Clip& clip = *pose.current.clip;
    const unsigned play = beginCount;
    const float seconds = Time::Delta();
    pose.fadingWeight = std::max(0.0f, pose.fadingWeight - fadeRate * seconds);

    const float step = seconds * speed;
    // A negative speed holds the clip still instead of running it backwards. The fade above
    // ignores speed altogether.
    float time = std::min(pose.current.time + (step > 0 ? step : 0), stopAt);
    const bool stopped = time >= stopAt;
    if (!std::isfinite(time)) time = 0;
    for (;;) {
        while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= time) {
            Deliver(clip.events[nextEvent++].name);
            // From here `clip`, `time` and `nextEvent` may belong to different plays, so nothing
            // may be written back. The count also catches a restart of the same clip.
            if (!IsAlive() || beginCount != play) return false;
        }
        if (stopped || !clip.loop || time < clip.length) break;
        // With events, each round is walked on its own: at length 1, a time of 2.5 becomes 1.5 and
        // then 0.5, and the events are delivered in every round. Without events one division gives
        // 0.5 directly.
        time = clip.events.empty() ? std::fmod(time, clip.length) : time - clip.length;
        nextEvent = 0;
    }
    pose.current.time = time;
    Figure().pose = pose;
    return stopped;
}

void AnimationPlayer::Deliver(std::string_view event) {
    const auto& components = GetNode().Components();
    // By index: a listener may add components.
    for (std::size_t i = 0; i < components.size() && IsAlive(); ++i) {
        if (auto* listener = dynamic_cast<AnimationListener*>(components[i].get())) {
            Guarded([&] { listener->OnAnimationEvent(event); });
        }
    }
}

}  // namespace engine
