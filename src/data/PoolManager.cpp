/*
 * Hands out reusable node copies from pools that a table declares by name. PoolManager finds the
 * pool, and ObjectPool returns an inactive copy, makes a new one, or destroys its oldest to make
 * room. Being active is the only mark of being in use, so the caller must switch a copy on after
 * getting it, and hiding it makes it free again.
 */
#include "data/PoolManager.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scene.h"

namespace tarvek {

void ObjectPool::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Prefab", Prefab);
    fields("MaxCount", MaxCount);
}

Node& ObjectPool::GetObject() {
    // The pool outlives the scenes that its copies were in.
    std::erase(PrefabList, Ref<Node>{});
    for (const Ref<Node>& copy : PrefabList) {
        if (!copy->IsActive()) return *copy;
    }
    // The check for an empty list protects front() when MaxCount is 0 or less; such a pool still
    // makes one copy.
    if (!PrefabList.empty() && std::ssize(PrefabList) >= MaxCount) {
        // New copies are added at the end, so the front is the one created first, however recently
        // it was reused.
        PrefabList.front()->Destroy();
        PrefabList.erase(PrefabList.begin());
    }
    // The copy is not activated here. If it is inactive and the caller leaves it so, the next
    // request can return the same node.
    return *PrefabList.emplace_back(Instantiate(Prefab));
}

void ObjectPool::HideObject(Node& go) {
    if (Contains(go)) go.SetActive(false);
}

void ObjectPool::HideAllObject() {
    for (const Ref<Node>& copy : PrefabList) {
        // Destroyed copies are only cleared out in GetObject, so empty references can still be in
        // the list.
        if (copy) copy->SetActive(false);
    }
}

bool ObjectPool::Contains(Node& go) const {
    return std::ranges::count(PrefabList, Ref<Node>{go}) > 0;
}

void ObjectPoolList::Describe(Fields& fields) {
    fields("PoolList", PoolList);
}

PoolManager& PoolManager::Instance() {
    return RunLocal<PoolManager>();
}

PoolManager::PoolManager() {
    // If two rows share a name, the later one replaces the earlier.
    for (const ObjectPool& pool : LoadTable<ObjectPoolList>(PoolConfigPath).PoolList) poolDict[pool.Name] = pool;
}

ObjectPool* PoolManager::FindPool(std::string_view poolName) {
    const auto entry = poolDict.find(poolName);
    if (entry != poolDict.end()) return &entry->second;
    Log::Error("没有这个 {} 池子！", poolName);
    return nullptr;
}

Node* PoolManager::GetObject(std::string_view poolName) {
    ObjectPool* pool = FindPool(poolName);
    return pool ? &pool->GetObject() : nullptr;
}

Node* PoolManager::GetObject(std::string_view poolName, const Vec3& position, const Quat& rotation) {
    Node* copy = GetObject(poolName);
    if (copy) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    return copy;
}

void PoolManager::HideObject(Node* go) {
    if (!go) return;
    // The caller does not say which pool the node came from, so each pool is asked and ignores a
    // node that it does not hold.
    for (auto& [name, pool] : poolDict) pool.HideObject(*go);
}

void PoolManager::HideAllObject(std::string_view poolName) {
    if (ObjectPool* pool = FindPool(poolName)) pool->HideAllObject();
}

void PoolManager::InitAllPool() {
    for (auto& [name, pool] : poolDict) pool.InitPool();
}

}  // namespace tarvek
