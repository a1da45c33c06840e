#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

// Names an object without keeping it alive: a slot in the object table and the generation it had there.
class Handle {
public:
    Object* Resolve() const {
        if (index >= table.size()) return nullptr;
        const Slot& slot = table[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

    bool operator==(const Handle&) const = default;
    // Different for every object of every run; 0 for an empty handle.
    std::uint64_t Id() const { return static_cast<std::uint64_t>(generation) << 32 | index; }

private:
    friend class Object;

    struct Slot {
        Object* object;
        std::uint32_t generation;
    };

    // The table outlasts a run on purpose: a handle from an earlier run must read as empty in the next.
    static inline std::vector<Slot> table;
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

// Base of everything that can be named by a handle.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle; }
    bool IsAlive() const { return handle.Resolve() != nullptr; }

protected:
    // Makes every handle to this object read as empty, ahead of its memory going.
    void Retire();

private:
    Handle handle;
};

// The unqualified name of a type, as scene files and messages write it.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyReference(const std::type_info& type);

// The way to keep a node or component past the current call. It reads as empty once the object is destroyed.
// Test it with `if (ref)`; following an empty one throws, which ends the running callback and no more.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle(object ? object->GetHandle() : Handle{}) {}
    Ref(T& object) : handle(object.GetHandle()) {}
    template <class Derived>
    requires(!std::is_same_v<T, Derived> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : handle(other.GetHandle()) {}

    // Null when the object is gone. Not to be kept past the current call.
    T* Get() const { return static_cast<T*>(handle.Resolve()); }

    T& operator*() const {
        T* object = Get();
        if (!object) ThrowEmptyReference(typeid(T));
        return *object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle.Resolve() != nullptr; }

    Handle GetHandle() const { return handle; }

    // All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle.Resolve() == b.handle.Resolve(); }

private:
    friend class Fields;

    Handle handle;
};

// Whom a timer, tween or listener works for. It is skipped once its owner is destroyed.
class Owner {
public:
    Owner(const Object* object) : handle(object->GetHandle()) {}
    Owner(const Object& object) : handle(object.GetHandle()) {}
    template <class T>
    Owner(const Ref<T>& ref) : handle(ref.GetHandle()) {}

    // No owner: the work goes on across scene loads, to the end of the run.
    static Owner None() { return {}; }

    bool IsGone() const { return !none && !handle.Resolve(); }
    bool Is(const Object& object) const { return handle == object.GetHandle(); }

private:
    Owner() : none(true) {}

    Handle handle;
    bool none = false;
};

}  // namespace engine
