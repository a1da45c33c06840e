/*
 * Records when and where particles are born and forgets them when their lifetime is over. Start
 * only sets a schedule on the emitter's own clock; OnLateUpdate advances that clock, emits what
 * has fallen due by time and by distance travelled, then drops the dead. Both ways of emitting end
 * in Spawn. No particle is moved here: a record stays as it was at birth.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// For one emitter. Births beyond it are dropped, not put off until there is room.
constexpr std::size_t kMostParticles = 2000;
// A node that moves further than this in one frame has been put somewhere else, and leaves no trail.
constexpr float kLongestStride = 12;

}  // namespace

std::span<const EnumName> EnumNames(EmitterShape) {
    using enum EmitterShape;
    // Static because the returned span points into it after the call.
    static constexpr EnumName kNames[] = {{Point, "Point"}, {Sphere, "Sphere"}, {Hemisphere, "Hemisphere"},
                                          {Disc, "Disc"},   {Ring, "Ring"},     {Cone, "Cone"},
                                          {Box, "Box"}};
    return kNames;
}

std::span<const EnumName> EnumNames(ParticleFacing) {
    static constexpr EnumName kNames[] = {{ParticleFacing::Camera, "Camera"},
                                          {ParticleFacing::Stretched, "Stretched"},
                                          {ParticleFacing::Ground, "Ground"},
                                          {ParticleFacing::Upright, "Upright"}};
    return kNames;
}

void ParticleBurst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

// The strings are the names that files use, so a member may be renamed freely, but a changed
// string no longer matches files that hold the old one.
void ParticleSystem::Describe(Fields& fields) {
    fields("autoPlay", autoPlay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("delay", delay);
    fields("duration", duration);
    fields("rate", rate);
    fields("ratePerUnit", ratePerUnit);
    fields("bursts", bursts);
    fields("lifetime", lifetime);

    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("worldSpace", worldSpace);
    fields("speed", speed);
    fields("velocity", velocity);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("orbit", orbit);
    fields("sway", sway);

    fields("picture", material.texture);
    fields("color", material.color);
    fields("additive", material.additive);
    fields("order", order);
    fields("facing", facing);
    fields("model", model);
    fields("size", size);
    fields("aspect", aspect);
    fields("stretch", stretch);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("colors", colors);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
}

void ParticleSystem::Play() {
    for (ParticleSystem* emitter : GetNode().AllInChildren<ParticleSystem>()) {
        // A one-off emitter starts again even in the middle of its pass. Its living particles
        // stay, because Start does not clear them.
        if (!emitter->emitting || !emitter->loop) emitter->Start();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* emitter : GetNode().AllInChildren<ParticleSystem>()) emitter->emitting = false;
}

// Nothing is born before the late update, so the node may still be put in place after the call.
void ParticleSystem::Start() {
    emitting = true;
    // A prewarmed loop begins one longest lifetime in the past. With the clock at 10, no delay and
    // lifetimes from 1 to 3, it starts at 7, and the first late update fills in the births since
    // then.
    startedAt = clock + delay - (prewarm && loop ? std::max(lifetime.x, lifetime.y) : 0);
    // Lower than a due moment of zero, so that a birth at the very start of the pass is not taken
    // for one already emitted.
    emittedUpTo = -1;
    hasLastPosition = false;
    travelled = 0;
}

// The question passes from emitter to emitter up the tree, so one with `autoPlay` off holds back
// all those beneath it.
bool ParticleSystem::IsHeldBack() const {
    if (!autoPlay) return true;
    const Node* parent = GetNode().Parent();
    const ParticleSystem* above = parent ? parent->FindInParents<ParticleSystem>() : nullptr;
    return above && above->IsHeldBack();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (!IsHeldBack()) Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    emitting = false;
    // Unlike Stop, this removes living particles at once.
    particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    // The clock stands still while the emitter is idle. That does no harm, since Start counts from
    // wherever the clock is.
    if (!emitting && particles.empty()) return;
    const float seconds = Time::Delta();
    const double before = clock;
    clock += seconds;

    if (emitting && clock >= startedAt) {
        // A one-off burst is seen from its beginning, however long its first frame was.
        if (emittedUpTo < 0 && startedAt == before) startedAt = clock;
        const double elapsed = clock - startedAt;
        emitting = loop || elapsed < duration;
        // The last call of a one-off is cut to `duration`. If a frame ends at 1.3 in a pass of 1,
        // everything due up to 1 is still born.
        EmitUpTo(emitting ? elapsed : duration);
        if (ratePerUnit > 0) EmitAlongPath(seconds);
    }
    // After the emission, so that births whose whole life fell inside a prewarm or a long frame
    // are gone before drawing.
    std::erase_if(particles, [this](const Particle& particle) { return particle.birth + particle.lifetime <= clock; });
}

void ParticleSystem::EmitUpTo(double moment) {
    const double from = std::exchange(emittedUpTo, moment);
    // The moments `offset` + n * `period`, for n from 0, that have come since the last call.
    const auto forEachDue = [&](double offset, double period, auto emit) {
        // Takes the moments after `from`, up to and including `moment`, so that none is emitted
        // twice. At a rate of 4, from 0.3 to 0.8, first is 2 and last is 3: births at 0.5 and
        // 0.75.
        const double first = from < offset ? 0 : std::floor((from - offset) / period) + 1;
        const double last = std::floor((moment - offset) / period);
        for (double n = first; n <= last && particles.size() < kMostParticles; ++n) emit(offset + n * period);
    };

    if (rate > 0) forEachDue(0, 1.0 / rate, [this](double due) { Spawn(startedAt + due, GetNode().Position()); });
    for (const ParticleBurst& burst : bursts) {
        const bool repeats = loop && duration > 0;
        // In a loop of 2 seconds, a burst at 0.5 comes at 0.5, 2.5, 4.5 and so on. Otherwise the
        // period is so long that only n = 0 falls due, and a burst set later than `duration` never
        // comes.
        forEachDue(burst.time, repeats ? duration : std::numeric_limits<float>::max(), [&](double due) {
            for (int i = 0; i < burst.count; ++i) Spawn(startedAt + due, GetNode().Position());
        });
    }
}

void ParticleSystem::EmitAlongPath(float seconds) {
    const Vec3 position{GetNode().DrawMatrix()[3]};
    const Vec3 from = std::exchange(lastPosition, position);
    const float stride = Distance(from, position);
    // The first call after Start has nothing to measure from and only notes the position. Standing
    // still or jumping adds nothing to `travelled`.
    if (!std::exchange(hasLastPosition, true) || !(stride > 0 && stride <= kLongestStride)) return;

    const float spacing = 1 / ratePerUnit;
    // The remainder carries over to the next frame, which keeps the spacing even. With a spacing
    // of 0.5, 0.3 left over and a stride of 0.9, particles are born 0.7 and 0.2 units behind the
    // node, and 0.2 remains.
    for (travelled += stride; travelled >= spacing; travelled -= spacing) {
        const float behind = (travelled - spacing) / stride;
        Spawn(clock - behind * seconds, Lerp(position, from, behind));
    }
}

void ParticleSystem::Spawn(double birth, const Vec3& origin) {
    // Checked here too, since one burst or one stride can ask for many particles.
    if (particles.size() >= kMostParticles) return;
    RandomGenerator& random = Random::Cosmetic();
    // Drawn now because the emitter must know when to drop the particle. The other random traits
    // come from the seed.
    const float life = Lerp(lifetime.x, lifetime.y, random.Value());
    particles.push_back({birth, life, static_cast<std::uint32_t>(random.Next()), origin,
                         worldSpace ? GetNode().Rotation() : kNoRotation});
}

}  // namespace engine
