#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingletonAllScene.h"

namespace tarvek {

// Plays one-shot effects by name. An unknown name is noted in the diagnostics.
class ParticleMaker : public SingletonAllScene<ParticleMaker> {
public:
    struct Message {
        std::string name;
        Prefab prefab;
        float duration = 1;  // seconds until the copy is destroyed

        void Describe(Fields& fields);
    };

    std::vector<Message> particleMessage;

    void Describe(Fields& fields) override;
    // Developer keys: A takes an arrow out of the pool, D gives one back.
    void OnUpdate() override;

    // Whether an effect loops is up to its template, whatever `isLoop` says.
    void Play(std::string_view name, const Vec3& position, bool isLoop = false);
    void Play(std::string_view name, Node& parent, const Vec3& localPosition, bool isLoop = false);

private:
    std::deque<Ref<Node>> keptArrows;
};

// Destroys its node once `duration` has run out.
class ParticleAutoDestroy : public Component {
public:
    float duration = 0;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

}  // namespace tarvek
