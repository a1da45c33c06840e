#pragma once

#include <set>
#include <stdexcept>
#include <string>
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

// Runs a callback so that its failure ends only that callback. Answers whether it ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (const std::exception& failure) {
        ReportFault(failure.what());
        return false;
    }
}

}  // namespace engine
