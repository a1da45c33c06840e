#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Types.h"

// What a field or a table says to the authoring layer. None of it has any effect in the game.
//
//     fields("gridOpenNum", gridOpenNum, MyRangeAttribute(6, 25, "Open cells"));
namespace tarvek {

inline FieldHints RenameAttribute(std::string label, bool canEdit = true) {
    return {.label = std::move(label), .readOnly = !canEdit};
}

inline FieldHints MyRangeAttribute(float min, float max, std::string label) {
    return {.label = std::move(label), .min = min, .max = max};
}

// For a Vec2 that holds the two ends of a range.
inline FieldHints MinMaxRangeAttribute(float minLimit, float maxLimit) {
    return {.min = minLimit, .max = maxLimit};
}

// Shows an integer as one of the words, the first standing for `startIndex`.
inline FieldHints IntToStringAttribute(int startIndex, std::vector<std::string> typeString) {
    const auto first = static_cast<float>(startIndex);
    const float last = first + static_cast<float>(typeString.size()) - 1;
    return {.min = first, .max = last, .choices = std::move(typeString)};
}

namespace ConfigFileCreate {

// Writes a table file below assets/tables, into the last folder that `folder` names. Without the authoring layer it
// does nothing.
void CreatLocalFile(std::string_view folder, std::string_view name, const FieldSource& table);

}  // namespace ConfigFileCreate
}  // namespace tarvek
