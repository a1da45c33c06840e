/*
 * Turns an asset's kind and path into a file under the root and remembers what it learns for the
 * run. Exists, Locate and DisplayName all rest on Search, so even naming an asset may ask the
 * disk. Damaged assets are kept apart: NoteDamaged records the error, and ThrowIfDamaged raises it
 * again before a caller tries the file once more. SetRoot comes first, as every lookup builds on
 * the root.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

struct KindInfo {
    const char* folder;
    // In order of preference; the first one also names an asset that is not found.
    std::vector<std::string> endings;
};

const KindInfo& InfoOf(AssetKind kind) {
    // Indexed by the value of AssetKind, so the rows must keep the order of that enum.
    static const KindInfo kKinds[] = {
        {"scenes", {".json"}},          {"prefabs", {".json"}}, {"tables", {".json"}}, {"models", {".glb"}},
        {"pictures", {".svg", ".png"}}, {"sounds", {".ogg"}},   {"fonts", {".ttf"}},   {"shaders", {".glsl"}},
    };
    return kKinds[static_cast<int>(kind)];
}

struct Library {
    fs::path root;
    // Sounds are looked up at every blow, so the disk is asked only once.
    std::map<AssetKind, std::map<std::string, fs::path, std::less<>>> found;
    // The errors of damaged assets, by their names in messages.
    std::map<std::string, std::string, std::less<>> damaged;
};

// The pointer leads into a map, whose entries do not move, so it stays good until SetRoot.
const fs::path* Search(AssetKind kind, std::string_view path) {
    auto& found = RunLocal<Library>().found[kind];
    // Only hits are remembered. A file that was absent is looked for again each time.
    if (const auto known = found.find(path); known != found.end()) return &known->second;

    // A picture that exists as both .svg and .png is found as .svg.
    for (const std::string& ending : InfoOf(kind).endings) {
        fs::path file = Root() / InfoOf(kind).folder / (std::string(path) + ending);
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code unreadable;
        if (fs::is_regular_file(file, unreadable)) return &found.emplace(path, std::move(file)).first->second;
    }
    return nullptr;
}

}  // namespace

const fs::path& Root() {
    return RunLocal<Library>().root;
}

void SetRoot(fs::path root) {
    // Replaces the whole library, because paths found under the old root and its damage notes no
    // longer apply.
    RunLocal<Library>() = {std::move(root), {}};
}

bool Exists(AssetKind kind, std::string_view path) {
    return Search(kind, path) != nullptr;
}

fs::path Locate(AssetKind kind, std::string_view path) {
    if (const fs::path* file = Search(kind, path)) return *file;
    // Noted before the throw, so the asset is on record even if a caller swallows the error.
    Diagnostics::Current().missingAssets.insert(DisplayName(kind, path));
    throw ContentError(DisplayName(kind, path) + " is missing");
}

DamagedAsset NoteDamaged(AssetKind kind, std::string_view path, const std::string& error) {
    const std::string name = DisplayName(kind, path);
    Diagnostics::Current().missingAssets.insert(name);
    // `emplace` keeps the first error recorded for a name.
    RunLocal<Library>().damaged.emplace(name, error);
    return DamagedAsset(error);
}

void ThrowIfDamaged(AssetKind kind, std::string_view path) {
    const auto& damaged = RunLocal<Library>().damaged;
    // Spares the usual case from building a name, and perhaps searching the disk for it.
    if (damaged.empty()) return;
    if (const auto known = damaged.find(DisplayName(kind, path)); known != damaged.end()) {
        throw DamagedAsset(known->second);
    }
}

std::string DisplayName(AssetKind kind, std::string_view path) {
    const fs::path* file = Search(kind, path);
    const KindInfo& info = InfoOf(kind);
    // A missing picture "a/b" is reported as "pictures/a/b.svg".
    return std::string(info.folder) + "/" + std::string(path) + (file ? file->extension().string() : info.endings[0]);
}

std::vector<std::string> List(AssetKind kind) {
    const KindInfo& info = InfoOf(kind);
    const fs::path folder = Root() / info.folder;
    std::vector<std::string> paths;
    std::error_code noFolder;
    // If the folder cannot be opened, the iterator starts at its end and the list is empty.
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, noFolder)) {
        if (std::ranges::count(info.endings, entry.path().extension().string()) == 0) continue;
        // "models/a/b.glb" becomes "a/b", the form that Search takes.
        paths.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    // Directories are walked in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + " cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    // Moving the stream lets its buffer be handed over without a copy.
    return std::move(bytes).str();
}

}  // namespace engine::Assets
