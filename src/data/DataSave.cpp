#include "data/DataSave.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/PreferenceStore.h"

namespace tarvek::DataSave {

Batch::Batch() {
    Provided<PreferenceStore>().BeginBatch();
}

Batch::~Batch() {
    try {
        Provided<PreferenceStore>().EndBatch();
    } catch (const StorageError& failure) {
        Log::Error("An action has not been saved: {}", failure.what());
    }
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
        work();
    } catch (const StorageError& failure) {
        Log::Error("{} has not been saved: {}", name, failure.what());
    } catch (const std::exception& failure) {
        Log::Info("Saved value {}: {}", name, failure.what());
    }
}

}  // namespace tarvek::DataSave::detail
