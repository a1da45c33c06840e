/*
 * Parses JSON under a depth limit and fills declared fields from the tree. Each visit goes through
 * WithField, which takes the next value and turns a ContentError into a listed problem, so that
 * one bad field does not stop the others. BeginRecord and BeginList push the level in which the
 * following fields are looked up; EndRecord and EndList pop it.
 */
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <utility>

#include "engine/core/Diagnostics.h"

namespace engine {
namespace {

void Expect(bool condition, const char* what) {
    if (!condition) throw ContentError(std::string("expected ") + what);
}

void Read(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

template <std::signed_integral Integer>
void Read(const Json& json, Integer& value) {
    Expect(json.is_number_integer(), "a whole number");
    // The parser keeps non-negative numbers as unsigned, so each sign is checked in its own type:
    // 18446744073709551615 read as int64 would turn into -1 and pass.
    Expect(json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                     : std::in_range<Integer>(json.get<std::int64_t>()),
           "a smaller number");
    value = json.get<Integer>();
}

void Read(const Json& json, float& value) {
    Expect(json.is_number(), "a number");
    Expect(std::isfinite(json.get<float>()), "a smaller number");
    value = json.get<float>();
}

void Read(const Json& json, std::string& value) {
    Expect(json.is_string(), "a text");
    value = json.get<std::string>();
}

// One number stands for all components, and a 3D vector may leave out z.
template <glm::length_t Size, class Number>
void Read(const Json& json, glm::vec<Size, Number>& value) {
    // Works on a copy, so that a bad component leaves the vector whole, and a two-entry list keeps
    // the old z: (0, 0, 5) given [1, 2] becomes (1, 2, 5).
    auto result = value;
    if (json.is_number()) {
        Read(json, result.x);
        result = glm::vec<Size, Number>(result.x);
    } else {
        Expect(json.is_array() && (json.size() == Size || (Size == 3 && json.size() == 2)), "a vector");
        for (std::size_t i = 0; i < json.size(); ++i) Read(json[i], result[static_cast<int>(i)]);
    }
    value = result;
}

void Read(const Json& json, Color& value) {
    const auto color = json.is_string() ? Color::Parse(json.get_ref<const std::string&>()) : std::nullopt;
    Expect(color.has_value(), "a colour like #RRGGBB");
    value = *color;
}

void Read(const Json& json, LayerMask& value) {
    Expect(json.is_array() && std::ranges::all_of(json, &Json::is_string), "a list of layer names");
    value = {};
    for (const Json& name : json) value = value | LayerMask::Of(LayerByName(name.get<std::string>()));
}

// An asset or a reference; null is the same as the empty path.
std::string ReadPath(const Json& json) {
    Expect(json.is_string() || json.is_null(), "a path");
    return json.is_null() ? "" : json.get<std::string>();
}

}  // namespace

Json ParseJson(std::string_view text, int deepest) {
    // The keys on the way down, so that the refusal can say where; lists leave an empty step. The first few will do.
    constexpr std::size_t kKeysShown = 3;
    std::vector<std::string> keys;
    const auto shallow = [deepest, &keys](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        const auto step = static_cast<std::size_t>(depth);
        if (event == Event::key) {
            // A key of the root object comes at depth 1, so there is a last entry to set.
            // Shrinking drops the keys of siblings already left.
            keys.resize(step);
            keys.back() = parsed.get<std::string>();
        } else if (event == Event::object_start || event == Event::array_start) {
            // Growing adds the empty step for a list: in {"a":[{"b":{}}]} the innermost record has
            // the steps "a", "", "b", shown as a.b. The root starts at depth 0, so a limit of 32
            // admits depths 0 to 31.
            keys.resize(step);
            if (depth < deepest) return true;
            std::string place;
            std::size_t shown = 0;
            for (const std::string& key : keys) {
                if (key.empty()) continue;
                if (++shown > kKeysShown) {
                    place += "...";
                    break;
                }
                place += (place.empty() ? "" : ".") + key;
            }
            throw ContentError((place.empty() ? "" : place + ": ") + "nested more than " + std::to_string(deepest) +
                               " deep");
        }
        return true;
    };
    try {
        // A refusal thrown by the callback passes the catch below, being no Json::exception.
        return Json::parse(text, shallow);
    } catch (const Json::exception& failure) {
        throw ContentError(failure.what());
    }
}

Json ParseJsonFile(const std::filesystem::path& file, const std::string& displayName) {
    const std::string text = Assets::ReadFile(file);
    try {
        return ParseJson(text);
    } catch (const ContentError& failure) {
        throw ContentError(displayName + ": " + failure.what());
    }
}

// Keeps a reference to `root`, which must outlive the reader.
JsonReader::JsonReader(const Json& root, Source source, Resolver resolver)
    : root(root), source(source), resolver(std::move(resolver)) {}

void JsonReader::ThrowProblems(const std::string& where) const {
    if (!problems.empty()) throw ContentError(where + ": " + problems.front());
}

const Json* JsonReader::Take(const char* name) {
    if (levels.empty()) return &root;
    Level& level = levels.back();
    if (!name) {
        // Moves on even past the end, so that PlaceOf finds the element just visited at
        // nextElement - 1.
        const std::size_t index = level.nextElement++;
        return index < level.json->size() ? &(*level.json)[index] : nullptr;
    }
    // Noted even when the JSON lacks the key, for EndRecord to compare with. Only a view is kept,
    // so the name must live until the record ends.
    level.declared.emplace_back(name);
    const auto entry = level.json->find(name);
    return entry == level.json->end() ? nullptr : &*entry;
}

std::string JsonReader::PlaceOf(const char* name) const {
    if (levels.empty()) return "";
    const Level& level = levels.back();
    if (!name) return level.place + "[" + std::to_string(level.nextElement - 1) + "]";
    return level.place.empty() ? name : level.place + "." + name;
}

void JsonReader::Refuse(const char* name, const std::string& why) {
    if (levels.empty()) rootUsable = false;
    problems.push_back(levels.empty() ? why : PlaceOf(name) + ": " + why);
}

// Answers false both for an absent value, which is no problem here, and for a refused one, which
// is listed. From BeginRecord and BeginList, false makes the caller skip the contents and the End,
// matching the level that was not pushed.
template <class ReadField>
bool JsonReader::WithField(const char* name, ReadField read) {
    const Json* json = Take(name);
    if (!json) return false;
    try {
        read(*json);
        return true;
    } catch (const ContentError& failure) {
        Refuse(name, failure.what());
        return false;
    }
}

void JsonReader::VisitValue(const char* name, Value value, const FieldHints&) {
    WithField(name, [&](const Json& json) { std::visit([&](auto* field) { Read(json, *field); }, value); });
}

void JsonReader::VisitEnum(const char* name, int& value, std::span<const EnumName> names, const FieldHints&) {
    WithField(name, [&](const Json& json) {
        // Numbers are read even where names exist, since the compact style writes them.
        if (!json.is_string()) return Read(json, value);
        const auto match = std::ranges::find_if(names, [&](const EnumName& entry) { return json == entry.name; });
        if (match == names.end()) throw ContentError("unknown name " + json.dump());
        value = match->value;
    });
}

void JsonReader::VisitAsset(const char* name, std::string& path, AssetKind kind) {
    WithField(name, [&](const Json& json) {
        std::string wanted = ReadPath(json);
        // Called for its throw: a missing asset becomes a problem and the path stays as it was.
        if (!wanted.empty()) Assets::Locate(kind, wanted);
        path = std::move(wanted);
    });
}

void JsonReader::VisitReference(const char* name, Handle& handle, TypeTest accepts) {
    WithField(name, [&](const Json& json) {
        const std::string path = ReadPath(json);
        // Null and the empty path need no resolver. JsonWriter writes references as null, so they
        // read back as an empty handle.
        Expect(resolver || path.empty(), "no reference outside a scene or a template");
        handle = path.empty() ? Handle{} : resolver(path, accepts);
    });
}

bool JsonReader::BeginRecord(const char* name) {
    return WithField(name, [&](const Json& json) {
        Expect(json.is_object(), "a record");
        levels.push_back({&json, PlaceOf(name)});
    });
}

void JsonReader::EndRecord() {
    // Needs the level still open, since Refuse takes the place from it, and the record fully
    // described, since a key declared later would count as unknown.
    if (source == Source::Authored) {
        for (const auto& [key, value] : levels.back().json->items()) {
            if (std::ranges::count(levels.back().declared, key) == 0) Refuse(key.c_str(), "unknown field");
        }
    }
    levels.pop_back();
}

bool JsonReader::BeginList(const char* name, std::size_t& size, bool fixedSize) {
    return WithField(name, [&](const Json& json) {
        Expect(json.is_array(), "a list");
        levels.push_back({&json, PlaceOf(name)});
        if (!fixedSize) {
            size = json.size();
        } else if (size != json.size()) {
            // Reported, yet the list is still read: with size 3 and two entries, the third element
            // finds nothing and keeps its value; a fourth entry would be ignored.
            problems.push_back(levels.back().place + ": expected " + std::to_string(size) + " entries");
        }
    });
}

void JsonReader::EndList() {
    levels.pop_back();
}

void JsonReader::Require(const char* name) {
    if (source != Source::Authored || levels.empty()) return;
    // Zero and false count as given; null, an empty text and an empty list do not.
    const auto entry = levels.back().json->find(name);
    const bool given = entry != levels.back().json->end() && !entry->is_null() &&
                       !(entry->is_string() && entry->get_ref<const std::string&>().empty()) &&
                       !(entry->is_array() && entry->empty());
    if (!given) problems.push_back(PlaceOf(name) + ": missing");
}

}  // namespace engine
