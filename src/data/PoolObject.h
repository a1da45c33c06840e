#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

// The scene's stock of arrows, fireballs and the like, made in advance so that a battle creates nothing.
class PoolObject : public Component {
public:
    enum class ObjectStatus { Idle, Working };

    struct ObjectMessage {
        ObjectStatus statu = ObjectStatus::Idle;
        Ref<Node> obj;
    };

    struct PoolMessage {
        std::string name;
        Prefab prefab;
        int initCount = 0;
        std::vector<ObjectMessage> objectList;

        void Describe(Fields& fields);
    };

    std::vector<PoolMessage> poolMessage;

    static Ref<PoolObject> Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    // An active copy, for the caller to place and to give back. A pool that has run out grows.
    // Null for an unknown name, which is noted in the diagnostics.
    Node* GetObject(std::string_view name);
    // Anything that came from no pool is ignored.
    void HideObject(Node& obj);

private:
    void Park(ObjectMessage& entry);
};

}  // namespace tarvek
