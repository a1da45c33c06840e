/*
 * Passes named values to the preference store and turns its storage errors into log lines and a
 * message to the player. A write goes through directly or waits for the end of a batch or hold;
 * each of these paths then ends in Stored on success or Failed on a storage error. Those two share
 * one Outage per run, which decides whether the player is told again. StoreBeforeTheEnd stands
 * apart: it reports what is lost to its caller.
 */
#include "data/DataSave.h"

#include <exception>

#include "data/GameCallbacks.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/PreferenceStore.h"

namespace tarvek::DataSave {
namespace {

// From a commit that fails to the first commit after it that leaves nothing pending. The player is told until he has
// read it once, so that a message lost with its scene is shown again.
struct Outage {
    bool lasting = false;
    bool read = false;
};

void Failed(std::string_view what, const StorageError& failure) {
    Outage& outage = RunLocal<Outage>();
    if (outage.lasting) {
        Log::Info("{} has not been saved either: {}", what, failure.what());
    } else {
        Log::Error("{} has not been saved: {}", what, failure.what());
    }
    // Set before the callback runs, because SaveFailureRead ignores an answer that comes while no
    // outage is lasting.
    outage.lasting = true;
    if (outage.read) return;
    // Nothing may escape from here: Failed can run inside the destructor of a Batch, where an
    // escaping exception would end the program.
    try {
        GameCallbacks::Current().saveFailed(dynamic_cast<const StorageBusy*>(&failure) != nullptr);
    } catch (const std::exception& shown) {
        Log::Info("The player could not be told that progress is not saved: {}", shown.what());
    }
}

void Stored() {
    Outage& outage = RunLocal<Outage>();
    // A write under a batch succeeds while its value is still waiting, so success alone does not
    // end the outage.
    if (!outage.lasting || Provided<PreferenceStore>().Pending()) return;
    outage = {};
    Log::Info("Progress is saved again");
}

}  // namespace

void SaveFailureRead() {
    Outage& outage = RunLocal<Outage>();
    if (outage.lasting) outage.read = true;
}

Batch::Batch() : Batch(Provided<PreferenceStore>(), std::uncaught_exceptions()) {}

Batch::Batch(PreferenceStore& store, int exceptions) : store(store), exceptions(exceptions) {
    store.BeginBatch();
}

// Comparing counts, not asking whether an exception is in flight, lets a batch opened during
// unwinding still be kept: 1 at its start and 1 at its end. One left by a throw goes from 0 to 1
// and is dropped.
Batch::~Batch() {
    // Negative for one that RunAsOneAction ends.
    if (exceptions >= 0) End(std::uncaught_exceptions() == exceptions);
}

void Batch::End(bool keep) const {
    if (!keep) Log::Warn("An action failed half-way, and nothing that it saved is kept");
    try {
        if (store.EndBatch(keep)) Stored();
    } catch (const StorageError& failure) {
        Failed("An action", failure);
    }
}

void RunAsOneAction(void (*work)(void*), void* context) {
    // With -1 the destructor does nothing, so each path below must call End itself, exactly once.
    const Batch batch(Provided<PreferenceStore>(), -1);
    try {
        work(context);
    } catch (...) {
        batch.End(false);
        throw;
    }
    batch.End(true);
}

void Hold() {
    Provided<PreferenceStore>().Hold();
}

void Release() {
    try {
        Provided<PreferenceStore>().Release();
        Stored();
    } catch (const StorageError& failure) {
        Failed("An action", failure);
    }
}

std::vector<std::string> StoreBeforeTheEnd() {
    PreferenceStore& store = Provided<PreferenceStore>();
    store.WaitForOthers();
    try {
        store.Release();
    } catch (const StorageError& failure) {
        Log::Error("Progress has not been saved at the end: {}", failure.what());
    }
    std::vector<std::string> lost;
    for (const std::string& key : store.PendingKeys()) {
        // Undoes KeyOf, so the caller gets the names it saved under: "TarvekGem" becomes "Gem".
        lost.push_back(key.starts_with(projectName) ? key.substr(projectName.size()) : key);
    }
    return lost;
}

}  // namespace tarvek::DataSave

namespace tarvek::DataSave::detail {
namespace {

std::string KeyOf(std::string_view name) {
    return fmt::format("{}{}", projectName, name);
}

}  // namespace

std::string Read(std::string_view name) {
    return Provided<PreferenceStore>().Read(KeyOf(name));
}

void Write(std::string_view name, const std::string& text) {
    Provided<PreferenceStore>().Write(KeyOf(name), text);
    Stored();
}

bool Accept(std::string_view name, const JsonReport& report) {
    if (!report.problems.empty()) Log::Info("Saved value {} is damaged: {}", name, report.problems.front());
    return report.usable;
}

void StoreRepaired(std::string_view name, const std::string& text) {
    Log::Info("Saved value {} could not be used as it was, and has been repaired", name);
    // A store that cannot be written must not keep the repaired value from its owner.
    LogFailures(name, [&] { Write(name, text); });
}

void LogFailures(std::string_view name, const std::function<void()>& work) {
    try {
        // Also covers the callbacks that the loading and saving templates run inside `work`. What
        // they throw is only logged, while a StorageError starts or prolongs an outage.
        work();
    } catch (const StorageError& failure) {
        Failed(name, failure);
    } catch (const std::exception& failure) {
        Log::Info("Saved value {}: {}", name, failure.what());
    }
}

}  // namespace tarvek::DataSave::detail
