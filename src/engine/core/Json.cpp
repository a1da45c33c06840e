/*
 * Turns declared fields into JSON text and back. Writing builds a tree: each visit fills a slot in
 * the innermost open container, and the tree is dumped once the source has run. Reading parses the
 * text first, then hands the tree to a JsonReader, either as stored data, whose problems are
 * returned, or as an authored table, whose first problem is thrown.
 */
#include "engine/core/Json.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Diagnostics.h"
#include "engine/core/JsonReader.h"

namespace engine {
namespace {

// Stored text is outside input, and no record of ours nests anywhere near this deep.
constexpr int kDeepestNesting = 32;

// Takes bool, whole numbers and text; float, vectors, colours and masks have closer overloads
// below.
template <class Plain>
Json Written(const Plain& value) {
    return value;
}

// By way of its shortest text, so that 0.1f is not written as 0.10000000149011612.
Json Written(float value) {
    // JSON has no infinity or NaN, so these become 0. Asking for a double keeps 2.0f a
    // floating-point number, written 2.0.
    return std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : 0.0;
}

// Written(float) must be declared above this template: a plain float brings no namespace to search
// later, so components would otherwise take the generic version.
template <glm::length_t Size, class Number>
Json Written(const glm::vec<Size, Number>& value) {
    Json list = Json::array();
    for (int i = 0; i < Size; ++i) list.push_back(Written(value[i]));
    return list;
}

Json Written(const Color& color) {
    // Clamping keeps each channel at two digits: 0.2 gives 51, written 33, and 1.5 gives FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Json Written(const LayerMask& mask) {
    Json names = Json::array();
    for (Layer layer = 0; layer < LayerCount(); ++layer) {
        if (mask.Has(layer)) names.push_back(LayerName(layer));
    }
    return names;
}

class JsonWriter final : public Fields {
public:
    explicit JsonWriter(JsonStyle style) : style(style) {}

    std::string Text() const {
        // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
        return root.dump(style.forAuthors ? 2 : -1, ' ', false, Json::error_handler_t::replace);
    }

protected:
    void VisitValue(const char* name, Value value, const FieldHints&) override {
        Slot(name) = std::visit([](const auto* field) { return Written(*field); }, value);
    }

    void VisitEnum(const char* name, int& value, std::span<const EnumName> names, const FieldHints&) override {
        const auto match = std::ranges::find(names, value, &EnumName::value);
        Slot(name) = style.forAuthors && match != names.end() ? Json(match->name) : Json(value);
    }

    void VisitAsset(const char* name, std::string& path, AssetKind) override { Slot(name) = path; }

    // An object of a running scene means nothing in a file.
    void VisitReference(const char* name, Handle&, TypeTest) override { Slot(name) = nullptr; }

    bool BeginRecord(const char* name) override { return Open(name, Json::object()); }
    void EndRecord() override { open.pop_back(); }
    bool BeginList(const char* name, std::size_t&, bool) override { return Open(name, Json::array()); }
    void EndList() override { open.pop_back(); }

private:
    Json& Slot(const char* name) {
        if (open.empty()) return root;
        return name ? (*open.back())[name] : open.back()->emplace_back();
    }

    bool Open(const char* name, Json container) {
        open.push_back(&(Slot(name) = std::move(container)));
        return true;
    }

    JsonStyle style;
    Json root;
    // The containers being filled, innermost last. The pointers hold because a parent gains no
    // entry while a child is open.
    std::vector<Json*> open;
};

}  // namespace

std::string WriteJson(const FieldSource& source, JsonStyle style) {
    JsonWriter writer(style);
    source(writer);
    return writer.Text();
}

JsonReport ReadJson(std::string_view text, const FieldSource& target) {
    Json json;
    try {
        json = ParseJson(text, kDeepestNesting);
    } catch (const ContentError&) {
        return {false, {"not JSON"}};
    }

    JsonReader reader(json, JsonReader::Source::Stored);
    target(reader);
    return {reader.RootUsable(), reader.Problems()};
}

void ReadTable(std::string_view path, const FieldSource& target) {
    const std::string name = Assets::DisplayName(AssetKind::Table, path);
    // Must outlive the reader, which keeps a reference to it.
    const Json json = ParseJsonFile(Assets::Locate(AssetKind::Table, path), name);
    JsonReader reader(json, JsonReader::Source::Authored);
    target(reader);
    reader.ThrowProblems(name);
}

}  // namespace engine
