#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

// For the engine's own loaders. Everyone else goes through Json.h.
namespace engine {

using Json = nlohmann::ordered_json;

// Authored files nest about a dozen deep.
inline constexpr int kDeepestContent = 64;

// Every JSON the game reads goes through this. The parser keeps its own stack, but copying, comparing and writing a
// value recurse, so that a value nested thousands deep would overflow the stack wherever it went. Such text is refused
// as a ContentError, as is text that is not JSON.
Json ParseJson(std::string_view text, int deepest = kDeepestContent);

// Throws a ContentError that names the file and the place.
Json ParseJsonFile(const std::filesystem::path& file, const std::string& displayName);

// Fills declared fields from a JSON value, and lists what it could not use.
class JsonReader final : public Fields {
public:
    // Authored content is held to more than stored data: no unknown keys.
    enum class Source { Stored, Authored };

    // Finds what a reference's path names. Throws a ContentError when there is no such thing.
    using Resolver = std::function<Handle(const std::string& path, TypeTest accepts)>;

    JsonReader(const Json& root, Source source, Resolver resolver = {});

    const std::vector<std::string>& Problems() const { return problems; }
    // False when the outermost value was of the wrong type.
    bool RootUsable() const { return rootUsable; }

    // Throws the first problem, if any, as a ContentError that begins with `where`.
    void ThrowProblems(const std::string& where) const;

protected:
    void VisitValue(const char* name, Value value, const FieldHints& hints) override;
    void VisitEnum(const char* name, int& value, std::span<const EnumName> names, const FieldHints& hints) override;
    void VisitAsset(const char* name, std::string& path, AssetKind kind) override;
    void VisitReference(const char* name, Handle& handle, TypeTest accepts) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    bool BeginList(const char* name, std::size_t& size, bool fixedSize) override;
    void EndList() override;
    void Require(const char* name) override;

private:
    struct Level {
        const Json* json;
        std::string place;
        std::size_t nextElement = 0;
        std::vector<std::string_view> declared = {};
    };

    // The value for the next field, or null when the JSON has none.
    const Json* Take(const char* name);
    std::string PlaceOf(const char* name) const;
    void Refuse(const char* name, const std::string& why);

    // Runs `read` on the next field's value; the ContentError it may throw becomes a problem.
    template <class Read>
    bool WithField(const char* name, Read read);

    const Json& root;
    Source source;
    Resolver resolver;
    std::vector<Level> levels;
    std::vector<std::string> problems;
    bool rootUsable = true;
};

}  // namespace engine
