#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace tarvek {

enum class LogType { Log, Warn, Error };

}  // namespace tarvek

// Small helpers that the whole game leans on.
namespace tarvek::MyTools {

// The timers run on scaled game time, cannot be cancelled, and end with their owner.
void DelayDoSomething(Owner owner, float delayTime, Action action);
// `repeatTime` calls, `delayTime` apart. Without `firstDelay` the first comes inside this call; with it, a count of -1
// never ends.
void RepeatDoSomething(Owner owner, float delayTime, int repeatTime, Action action, bool firstDelay);
void HeartBeat(Owner owner, Action action, float gapTime);
// A wait that belongs to a component's own work: the action is dropped if the component is no longer running.
void DelayToDo(Component& runner, float waitTime, Action action);

// An index, as likely as its weight; 0 when all weights are 0.
int GetRandomIndexByWeight(const std::vector<int>& weightList);

// Shuffles the list and returns it. A seed of 0 gives a new order every time.
template <class T>
std::vector<T>& RandomSort(std::vector<T>& list, int seed = 0) {
    RandomGenerator generator = seed != 0 ? RandomGenerator(static_cast<std::uint64_t>(seed)) : Random::Fresh();
    std::vector<T> shuffled;
    for (T& element : list) {
        shuffled.insert(shuffled.begin() + generator.Range(0, static_cast<int>(shuffled.size()) + 1),
                        std::move(element));
    }
    return list = std::move(shuffled);
}

// The pair at a position of a map or of a list of pairs; a pair of defaults when there is none.
template <class Table>
typename Table::value_type ElementAt(const Table& table, int index) {
    if (index < 0 || index >= std::ssize(table)) return {};
    return *std::next(table.begin(), index);
}

// Six hexadecimal digits, as "43BFC8".
Color HexToColor(std::string_view hex);

void Log(std::string_view str, LogType type = LogType::Log);
void LogArray(std::string_view message, const std::vector<std::string>& word);

// In seconds; 0 without an animator or such a clip.
float GetClipLength(const Animator* animator, std::string_view clip);

// Where a point of the world appears, in interface units from the centre of the screen.
Vec3 WorldToScreenPosition(const Camera& camera, const Vec3& point);

// A piece of a text split at `cutChar`, counting from 0; empty past the last.
std::string GetStringIndex(std::string_view origin, char cutChar, int index);

// The node's components that implement the abstract class T.
template <class T>
std::vector<T*> GetInterfaces(const Node& node) {
    std::vector<T*> matches;
    if (!std::is_abstract_v<T>) {
        Log(TypeName(typeid(T)) + ": is not an actual interface!", LogType::Error);
        return matches;
    }
    for (const auto& component : node.Components()) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* GetInterface(const Node& node) {
    const std::vector<T*> matches = GetInterfaces<T>(node);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace tarvek::MyTools
