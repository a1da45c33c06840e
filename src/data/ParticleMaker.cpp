/*
 * Starts named effects as copies of their templates and lets each copy remove itself. Play looks
 * the name up in the configured list, places the copy under a parent node, and attaches a
 * ParticleAutoDestroy that counts the effect's duration down. No list of running effects is kept,
 * so nothing here stops one early. The arrows taken by the developer key are the only nodes that
 * are remembered.
 */
#include "data/ParticleMaker.h"

#include <algorithm>

#include "data/PoolObject.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"

namespace tarvek {

void ParticleMaker::Message::Describe(Fields& fields) {
    fields("name", name);
    fields("prefab", prefab);
    fields("duration", duration);
}

void ParticleMaker::Describe(Fields& fields) {
    fields("particleMessage", particleMessage);
}

void ParticleMaker::Play(std::string_view name, const Vec3& position, bool isLoop) {
    // The copy becomes a child of this node, so the world position has to be turned into a local
    // one first.
    Play(name, GetNode(), GetNode().ToLocal(position), isLoop);
}

void ParticleMaker::Play(std::string_view name, Node& parent, const Vec3& localPosition, bool /*isLoop*/) {
    const auto effect = std::ranges::find(particleMessage, name, &Message::name);
    if (effect == particleMessage.end()) {
        Diagnostics::Current().missingAssets.insert(fmt::format("effect {}", name));
        return;
    }
    // An effect is for the eye: one whose template cannot be read is reported, and what played it goes on.
    Guarded([&] {
        Node& copy = Instantiate(effect->prefab, &parent);
        copy.SetLocalPosition(localPosition);
        // Activated only after it has been placed, so that it does not first appear at the
        // template's position.
        copy.SetActive(true);
        if (auto* particles = copy.Find<ParticleSystem>()) particles->Play();
        copy.Add<ParticleAutoDestroy>().duration = effect->duration;
    });
}

void ParticleMaker::OnUpdate() {
    if (Input::KeyDown("A")) {
        if (Node* arrow = PoolObject::Instance()->GetObject("Arrow")) {
            arrow->SetParent(&GetNode());
            arrow->SetPosition(Vec3{0});
            keptArrows.emplace_back(arrow);
        }
    }
    if (Input::KeyDown("D") && !keptArrows.empty()) {
        // Arrows go back in the order they were taken. One that was destroyed meanwhile has an
        // empty reference, which is dropped without calling the pool.
        if (keptArrows.front()) PoolObject::Instance()->HideObject(*keptArrows.front());
        keptArrows.pop_front();
    }
}

void ParticleAutoDestroy::Describe(Fields& fields) {
    fields("duration", duration);
}

void ParticleAutoDestroy::OnUpdate() {
    duration -= Time::Delta();
    // Zero itself is not enough: a duration of 1 with steps of 0.25 reaches 0 on the fourth update
    // and is destroyed on the fifth.
    if (duration < 0) GetNode().Destroy();
}

}  // namespace tarvek
