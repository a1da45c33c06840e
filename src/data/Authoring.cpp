/*
 * Saves a table as JSON below the assets root, in the editor alone, and logs how the write went.
 */
#include "data/Authoring.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace tarvek {

void ConfigFileCreate::CreatLocalFile(std::string_view folder, std::string_view name, const FieldSource& table) {
    if (!Engine::Current().IsEditor()) return;

    const std::filesystem::path file =
        Assets::Root() / "tables" / std::filesystem::path(folder).filename() / fmt::format("{}.json", name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    // std::endl flushes, so a failed write, such as on a full disk, shows in the stream state
    // tested next.
    out << WriteJson(table, {.forAuthors = true}) << std::endl;
    if (out) {
        Log::Info("Wrote {}", file.string());
    } else {
        Log::Error("Could not write {}", file.string());
    }
}

}  // namespace tarvek
