/*
 * Reaches the run's diagnostics and callback scope through RunLocal, and logs a fault only when
 * its text is new to the set.
 */
#include "engine/core/Diagnostics.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace engine {

Diagnostics& Diagnostics::Current() {
    return RunLocal<Diagnostics>();
}

void SetCallbackScope(CallbackScope scope) {
    RunLocal<CallbackScope>() = scope;
}

CallbackScope CurrentCallbackScope() {
    // Without a run there is no scope, so work runs bare.
    return RunState::Exists() ? RunLocal<CallbackScope>() : nullptr;
}

void ReportFault(const std::string& what) {
    if (Diagnostics::Current().faults.insert(what).second) Log::Write(Log::Level::Error, what);
}

}  // namespace engine
