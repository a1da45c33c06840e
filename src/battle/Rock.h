#pragma once

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Drawable;
class RigidBody;
}  // namespace engine

namespace tarvek {

// A boulder of the gorge. It places itself at one edge of the field and rolls across, hurting the units of both sides.
// Its node needs a collider, a rigid body, and a first child that draws it.
class Rock : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnContact(Node& other) override;

private:
    void Fade(float from, float to);

    Ref<Drawable> look;
    Ref<RigidBody> body;
    bool isEnd = false;
};

}  // namespace tarvek
