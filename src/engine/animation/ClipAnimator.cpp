/*
 * Plays clips by name, with room for one waiting clip. CrossFade begins at once, while
 * CrossFadeQueued leaves its clip for OnAnimate to begin when the playing one ends.
 */
#include "engine/animation/ClipAnimator.h"

#include <utility>

#include "engine/animation/Clip.h"
#include "engine/core/Fields.h"

namespace engine {

void ClipAnimator::Describe(Fields& fields) {
    fields("firstClip", firstClip);
}

void ClipAnimator::CrossFade(std::string_view name, float fadeSeconds) {
    const Clip& clip = GetClip(name);
    queued = nullptr;
    // A clip that does not loop starts over even if it is the one playing.
    if (&clip != Playing().clip || !clip.loop) Begin(clip, fadeSeconds);
}

void ClipAnimator::CrossFadeQueued(std::string_view clip, float fadeSeconds) {
    queued = &GetClip(clip);
    queuedFade = fadeSeconds;
}

void ClipAnimator::SetSpeed(std::string_view clip, float speed) {
    // Keyed by the clip's address, so the entry holds only while the model keeps its clips in
    // place.
    speeds[&GetClip(clip)] = speed;
}

float ClipAnimator::Speed(std::string_view clip) const {
    return SpeedOf(FindClip(clip));
}

float ClipAnimator::SpeedOf(const Clip* clip) const {
    // An unknown name arrives here as null, which is never a key, and so gets speed 1.
    const auto known = speeds.find(clip);
    return known == speeds.end() ? 1 : known->second;
}

const std::string& ClipAnimator::CurrentClip() const {
    return Playing().clip ? Playing().clip->name : firstClip;
}

void ClipAnimator::OnStart() {
    if (!Playing().clip) Begin(GetClip(firstClip), 0);
}

void ClipAnimator::OnAnimate() {
    const Clip* clip = Playing().clip;
    if (!clip) return;
    // A waiting clip makes even a loop stop at its length: the present round is finished, then the
    // queue is taken.
    if (Advance(SpeedOf(clip), clip->loop && !queued ? kInfinity : clip->length) && queued) {
        Begin(*std::exchange(queued, nullptr), queuedFade);
    }
}

}  // namespace engine
