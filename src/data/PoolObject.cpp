/*
 * Keeps pools that grow on demand and never take back a copy that is in use. OnCreate registers
 * the component as the run's instance and fills each pool with parked copies. GetObject marks a
 * copy as working and switches it on; HideObject parks it again. The recorded status decides
 * whether a copy is free, so one that other code merely deactivates stays taken until HideObject
 * is called.
 */
#include "data/PoolObject.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

const Vec3 kOutOfSight{0, 1000, 0};

}  // namespace

void PoolObject::PoolMessage::Describe(Fields& fields) {
    fields("name", name);
    fields("prefab", prefab);
    fields("initCount", initCount);
}

Ref<PoolObject> PoolObject::Instance() {
    // Adding the component is expected to run OnCreate, which fills the slot that the next line
    // reads.
    if (!RunLocal<Ref<PoolObject>>()) Scene::CreateNode("").Add<PoolObject>();
    return RunLocal<Ref<PoolObject>>();
}

void PoolObject::Describe(Fields& fields) {
    fields("poolMessage", poolMessage);
}

void PoolObject::OnCreate() {
    RunLocal<Ref<PoolObject>>() = this;
    for (PoolMessage& pool : poolMessage) {
        pool.objectList.resize(pool.initCount);
        for (ObjectMessage& entry : pool.objectList) {
            entry.obj = Instantiate(pool.prefab, &GetNode());
            Park(entry);
        }
    }
}

Node* PoolObject::GetObject(std::string_view name) {
    const auto pool = std::ranges::find(poolMessage, name, &PoolMessage::name);
    if (pool == poolMessage.end()) {
        Diagnostics::Current().missingAssets.insert(fmt::format("pool {}", name));
        return nullptr;
    }
    for (ObjectMessage& entry : pool->objectList) {
        // An idle copy may have been destroyed along with its parent, so entries with an empty
        // reference are passed over.
        if (entry.statu != ObjectStatus::Idle || !entry.obj) continue;
        entry.statu = ObjectStatus::Working;
        Node& copy = *entry.obj;
        copy.SetActive(true);
        return &copy;
    }
    // No free copy is left, so the pool grows by one. The new copy has no parent here; Park puts
    // it under this node when it comes back.
    Node& copy = Instantiate(pool->prefab);
    pool->objectList.push_back({ObjectStatus::Working, copy});
    copy.SetActive(true);
    return &copy;
}

void PoolObject::HideObject(Node& obj) {
    for (PoolMessage& pool : poolMessage) {
        for (ObjectMessage& entry : pool.objectList) {
            // Stops at the first match. A node that belongs to no pool is left untouched.
            if (entry.obj.GetHandle() == obj.GetHandle()) return Park(entry);
        }
    }
}

void PoolObject::Park(ObjectMessage& entry) {
    entry.statu = ObjectStatus::Idle;
    // The entry must refer to a living node, as the reference is used without a check.
    Node& obj = *entry.obj;
    // Brings the copy back under the pool's node, so that it no longer depends on the parent a
    // user gave it.
    if (obj.Parent() != &GetNode()) obj.SetParent(&GetNode());
    obj.SetPosition(kOutOfSight);
    obj.SetActive(false);
}

}  // namespace tarvek
