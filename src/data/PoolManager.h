#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

// Up to `MaxCount` copies of one template. A copy counts as free while it is inactive.
struct ObjectPool {
    std::string Name;
    engine::Prefab Prefab;
    int MaxCount = 20;
    std::vector<Ref<Node>> PrefabList;

    void Describe(Fields& fields);

    // A free copy, for the caller to switch on. When none is free and the pool is full, the oldest makes way.
    Node& GetObject();
    void HideObject(Node& go);
    void HideAllObject();
    // Forgets its copies, and leaves them as they are.
    void InitPool() { PrefabList.clear(); }
    bool Contains(Node& go) const;
};

struct ObjectPoolList {
    std::vector<ObjectPool> PoolList;

    void Describe(Fields& fields);
};

namespace PoolName {

inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Message = "Message";
inline constexpr std::string_view Score = "Score";
inline constexpr std::string_view Huan = "Huan";
inline constexpr std::string_view Partical_hitextrm = "Partical_hitextrm";
inline constexpr std::string_view Partical_Ring = "Partical_Ring";
inline constexpr std::string_view Particle_coin = "Particle_coin";
inline constexpr std::string_view Particle_suo = "Particle_suo";

}  // namespace PoolName

// Bounded pools that a table declares and that need no scene object. For things that may be cut short when there
// are too many of them; battles, which may not lose an arrow, use PoolObject.
class PoolManager {
public:
    static constexpr std::string_view PoolConfigPath = "pool";

    static PoolManager& Instance();
    PoolManager();

    // Null for an unknown name, which is logged.
    Node* GetObject(std::string_view poolName);
    Node* GetObject(std::string_view poolName, const Vec3& position, const Quat& rotation);
    void HideObject(Node* go);
    void HideAllObject(std::string_view poolName);
    void InitAllPool();

private:
    ObjectPool* FindPool(std::string_view poolName);

    std::map<std::string, ObjectPool, std::less<>> poolDict;
};

}  // namespace tarvek
