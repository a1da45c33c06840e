/*
 * Replaces and splits text by repeatedly cutting the finished part off the front of a view.
 */
#include "engine/core/Strings.h"

namespace engine {

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty search text would match at the front forever, so it leaves the text unchanged.
    while (!what.empty()) {
        const std::size_t at = text.find(what);
        if (at == std::string_view::npos) break;
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        // At the last piece `at` is npos and substr takes the rest; empty text gives one empty
        // piece.
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

}  // namespace engine
