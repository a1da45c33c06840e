#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// Owns everything that lasts for one run of the application, one value for each type. It stands in for global
// variables, so that a run leaves nothing behind and a test can quit and start again in the same process.
// Only one exists at a time; the engine holds it.
class RunState {
public:
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    static bool Exists() { return current != nullptr; }

private:
    template <class T>
    friend T& RunLocal();

    static std::size_t NextSlot();
    static void* Peek(std::size_t slot) {
        return current && slot < current->slots.size() ? current->slots[slot] : nullptr;
    }
    static void Keep(std::size_t slot, std::shared_ptr<void> value);

    static inline RunState* current = nullptr;
    std::vector<void*> slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> values;
};

// This run's T, made on first use. Cheap enough to call for every unit in every step.
template <class T>
T& RunLocal() {
    static const std::size_t slot = RunState::NextSlot();
    if (void* value = RunState::Peek(slot)) return *static_cast<T*>(value);
    RunState::Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(RunState::Peek(slot));
}

[[noreturn]] void ThrowNotProvided(const std::type_info& service);

// Hands an outside service (clock, store, host, a kit) to this run. It must outlive the run.
template <class Service>
void Provide(Service& service) {
    RunLocal<Service*>() = &service;
}

template <class Service>
Service& Provided() {
    Service* service = RunLocal<Service*>();
    if (!service) ThrowNotProvided(typeid(Service));
    return *service;
}

}  // namespace engine
