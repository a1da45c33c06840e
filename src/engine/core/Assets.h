#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DamagedAsset;

// Each kind has its own folder under assets/ and its own file endings.
enum class AssetKind { Scene, Prefab, Table, Model, Picture, Sound, Font, Shader };

// Names an asset by its path below the kind's folder, without the ending: "units/Shield". Empty means none.
// It loads nothing; whoever needs the content loads it on first use and keeps it for the run.
template <AssetKind Kind>
struct AssetRef {
    AssetRef() = default;
    explicit AssetRef(std::string path) : path(std::move(path)) {}

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AssetRef&) const = default;

    std::string path;
};

using Prefab = AssetRef<AssetKind::Prefab>;
using ModelFile = AssetRef<AssetKind::Model>;
using Picture = AssetRef<AssetKind::Picture>;
using SoundClip = AssetRef<AssetKind::Sound>;
using FontFile = AssetRef<AssetKind::Font>;

namespace Assets {

const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

bool Exists(AssetKind kind, std::string_view path);

// The asset's file. A missing one is noted in the diagnostics and throws a ContentError.
std::filesystem::path Locate(AssetKind kind, std::string_view path);

// For loaders, about an asset that is there but cannot be used: notes it in the diagnostics as missing, and answers
// the error to throw, whose text must name the file. The game plays on without it. ThrowIfDamaged throws the same
// error again at every later use, so that the file is read once.
DamagedAsset NoteDamaged(AssetKind kind, std::string_view path, const std::string& error);
void ThrowIfDamaged(AssetKind kind, std::string_view path);

// How messages name an asset: "prefabs/units/Shield.json".
std::string DisplayName(AssetKind kind, std::string_view path);

// Every asset of a kind, in name order.
std::vector<std::string> List(AssetKind kind);

// The bytes of a file. Throws a ContentError when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace Assets
}  // namespace engine
