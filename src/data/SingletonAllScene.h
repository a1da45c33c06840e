#pragma once

#include "data/Types.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scene.h"

namespace tarvek {

// Base of the services that exist once for the whole run. The first T to be created, in a scene or by Instance,
// stays across scene loads; every later copy destroys its whole node, so each needs a root of its own.
template <class T>
class SingletonAllScene : public Component {
public:
    // Never empty: the first call makes one if the scene has none.
    static Ref<T> Instance() {
        if (!Registered()) Scene::CreateNode("QOR_" + TypeName(typeid(T))).Add<T>();
        return Registered();
    }

    void OnCreate() final {
        if (Registered()) return GetNode().Destroy();
        Registered() = static_cast<T*>(this);
        Scene::KeepAcrossLoads(GetNode());
        Init();
        Log::Info("create singleton(all):{}", TypeName(typeid(T)));
    }

protected:
    // Runs once, on the copy that has become the instance.
    virtual void Init() {}
    virtual void Quit() {}

private:
    static Ref<T>& Registered() { return RunLocal<Ref<T>>(); }
};

}  // namespace tarvek
