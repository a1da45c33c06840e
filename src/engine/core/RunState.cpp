/*
 * Stores the values RunLocal makes and destroys them with the run. The list of values owns them in
 * order of creation, while the slots hold plain pointers for quick lookup.
 */
#include "engine/core/RunState.h"

#include <stdexcept>

#include "engine/core/Object.h"

namespace engine {

RunState::RunState() {
    if (current) throw std::logic_error("another run has not ended yet");
    current = this;
}

// The youngest value goes first, since it may lean on older ones.
RunState::~RunState() {
    while (!values.empty()) {
        auto [slot, value] = std::move(values.back());
        // Removed before its value is destroyed, so a destructor may add new run state and the
        // loop still ends it.
        values.pop_back();
        value.reset();
        slots[slot] = nullptr;
    }
    current = nullptr;
}

std::size_t RunState::NextSlot() {
    // Counts across runs, because RunLocal remembers a type's slot for the whole process.
    static std::size_t count = 0;
    return count++;
}

void RunState::Keep(std::size_t slot, std::shared_ptr<void> value) {
    if (!current) throw std::logic_error("run-long state was asked for outside a run");
    if (current->slots.size() <= slot) current->slots.resize(slot + 1);
    current->slots[slot] = value.get();
    current->values.emplace_back(slot, std::move(value));
}

void ThrowNotProvided(const std::type_info& service) {
    throw std::logic_error("this run was given no " + TypeName(service));
}

}  // namespace engine
