#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

// Values to and from JSON, through their field declarations.
namespace engine {

struct JsonStyle {
    bool forAuthors = false;  // indented, with enumerations by name; otherwise compact, with their numbers
};

struct JsonReport {
    // False when the text is not JSON, or is JSON of another type altogether. The value is then untouched.
    bool usable = false;
    // One line for each thing that could not be used. Such a field keeps the value it had; an element keeps its
    // default.
    std::vector<std::string> problems;
};

std::string WriteJson(const FieldSource& source, JsonStyle style);
JsonReport ReadJson(std::string_view text, const FieldSource& target);
void ReadTable(std::string_view path, const FieldSource& target);

// Records are written with their fields in declaration order.
template <class T>
std::string ToJson(T value, JsonStyle style = {}) {
    return WriteJson(AsFields(value), style);
}

// Forgiving, for stored data: takes what is sound, ignores unknown keys, and never throws.
template <class T>
JsonReport FromJson(std::string_view text, T& value) {
    return ReadJson(text, AsFields(value));
}

// Strict, for content: reads tables/PATH.json. Absent keys keep their defaults; an unknown key, a wrong type or
// a missing asset throws a ContentError that names the file and the key.
template <class T>
T LoadTable(std::string_view path) {
    T table{};
    ReadTable(path, AsFields(table));
    return table;
}

}  // namespace engine
