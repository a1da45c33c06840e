#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces every occurrence, left to right, without looking at what was put in.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
