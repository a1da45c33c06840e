#pragma once

#include <span>
#include <vector>

#include "engine/core/RunState.h"

namespace engine {

// Lets a facility visit the running components of one class without walking the scene. The class derives from
// ActiveSet over itself, and calls Join in OnEnable and Leave in OnDisable. The order is repeatable but arbitrary.
template <class T>
class ActiveSet {
public:
    // Valid until a member joins or leaves.
    static std::span<T* const> Active() { return RunLocal<Members>().list; }

protected:
    void Join() {
        auto& list = RunLocal<Members>().list;
        place = list.size();
        list.push_back(static_cast<T*>(this));
    }

    void Leave() {
        auto& list = RunLocal<Members>().list;
        list[place] = list.back();
        static_cast<ActiveSet*>(list[place])->place = place;
        list.pop_back();
    }

private:
    struct Members {
        std::vector<T*> list;
    };

    std::size_t place = 0;
};

}  // namespace engine
