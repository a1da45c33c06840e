#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Something is wrong with authored content. The text names the file and the key, or the node.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An asset that is there but cannot be used. It is noted in the diagnostics already (Assets::NoteDamaged).
class DamagedAsset : public ContentError {
public:
    using ContentError::ContentError;
};

// What has gone wrong in this run. The game carries on through all of it; tools and tests expect it to be empty.
struct Diagnostics {
    std::set<std::string> missingTexts;
    std::set<std::string> missingAssets;
    std::set<std::string> faults;

    static Diagnostics& Current();
};

// Logs a failure, once for each distinct text, and notes it in the run's diagnostics.
void ReportFault(const std::string& what);

// What the application wraps around each piece of work that the engine sets going: a tap, a component's callback,
// a timer, the focus coming or going, the end. It runs `work(context)` once, and lets its exceptions through.
// Scopes nest, so the application can make the outermost one the unit of whatever it wants kept whole.
using CallbackScope = void (*)(void (*work)(void* context), void* context);

// Installs the scope for this run; none, the default, runs the work bare.
void SetCallbackScope(CallbackScope scope);
CallbackScope CurrentCallbackScope();

// Runs `work` inside the run's callback scope.
template <class Work>
void InCallbackScope(Work&& work) {
    const CallbackScope scope = CurrentCallbackScope();
    if (!scope) return std::forward<Work>(work)();
    using Callable = std::remove_reference_t<Work>;
    scope([](void* context) { (*static_cast<Callable*>(context))(); },
          const_cast<void*>(static_cast<const void*>(&work)));
}

// Runs a callback, inside the callback scope, so that its failure ends only that callback. Answers whether it ran to
// its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        InCallbackScope(callback);
        return true;
    } catch (const std::exception& failure) {
        ReportFault(failure.what());
        return false;
    }
}

}  // namespace engine
