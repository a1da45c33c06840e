/*
 * Enters objects in the handle table and takes them out again. Retiring clears the slot and raises
 * its generation, so old handles stop matching even after a new object takes the slot.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

Object::Object() {
    if (Handle::freeSlots.empty()) {
        handle.index = static_cast<std::uint32_t>(Handle::table.size());
        // Generations start at 1, so a default handle, with generation 0, never names a live
        // object.
        Handle::table.push_back({nullptr, 1});
    } else {
        handle.index = Handle::freeSlots.back();
        Handle::freeSlots.pop_back();
    }
    Handle::Slot& slot = Handle::table[handle.index];
    slot.object = this;
    handle.generation = slot.generation;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Lets the destructor follow an early Retire without putting the slot on the free list twice.
    if (!IsAlive()) return;
    Handle::Slot& slot = Handle::table[handle.index];
    slot.object = nullptr;
    // A slot whose generations have run out is never used again.
    if (++slot.generation != 0) Handle::freeSlots.push_back(handle.index);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' leaves template arguments whole.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyReference(const std::type_info& type) {
    throw std::logic_error("an empty reference to a " + TypeName(type) + " was followed");
}

}  // namespace engine
