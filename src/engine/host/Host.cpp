/*
 * Checks the host's settings and reads them from a JSON file into one table of texts. ReadFields
 * puts each entry through RefuseHostSetting before storing it, and HostObject looks the texts up
 * again, turning them into flags on request.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <span>

#include "engine/core/Diagnostics.h"
#include "engine/core/JsonReader.h"

namespace engine {
namespace {

constexpr std::string_view kFlags[] = {"LanguageZh", "DebugMode", "GameTestMode", "FreeAdFlag"};
constexpr std::string_view kTexts[] = {"AdID", "AdKey", "RewardAdID", "IntersititiaID", "BannerID", "AnalyticsKey"};
constexpr std::string_view kTrue[] = {"true", "True", "1"};
constexpr std::string_view kFalse[] = {"false", "False", "0"};

}  // namespace

std::optional<std::string> RefuseHostSetting(std::string_view name, std::string_view value) {
    // Text settings take any value, and no message here quotes one.
    if (std::ranges::count(kTexts, name) > 0) return std::nullopt;
    if (std::ranges::count(kFlags, name) > 0) {
        // The spelling must match exactly: "True" and "1" pass, while "TRUE" and "yes" are
        // refused.
        if (std::ranges::count(kTrue, value) + std::ranges::count(kFalse, value) > 0) return std::nullopt;
        return std::string(name) + ": expected true or false, not \"" + std::string(value) + "\"";
    }
    std::string known;
    for (const auto& names : {std::span<const std::string_view>(kFlags), std::span<const std::string_view>(kTexts)}) {
        for (const std::string_view each : names) known += (known.empty() ? "" : ", ") + std::string(each);
    }
    return std::string(name) + ": the host has no such setting; it has " + known;
}

// A missing field reads as empty text, which is not among the true spellings, so it gives false.
bool HostObject::Flag(std::string_view field) const {
    return std::ranges::count(kTrue, Text(field)) > 0;
}

// Looks in the host's own table through a pointer, so a setting changed after Create is seen.
std::string HostObject::Text(std::string_view field) const {
    const auto entry = fields->find(field);
    return entry == fields->end() ? "" : entry->second;
}

void Host::ReadFields(const std::filesystem::path& file) {
    // The parser's own message would quote the file, and the file may hold keys. A setting is one level down.
    const std::string text = Assets::ReadFile(file);
    const Json json = [&text] {
        try {
            return ParseJson(text, 2);
        } catch (const ContentError&) {
            // A null value is not an object, so a syntax error ends in the message below, which
            // names just the file.
            return Json();
        }
    }();
    if (!json.is_object()) throw ContentError(file.string() + ": expected a JSON object");
    for (const auto& [name, value] : json.items()) {
        if (value.is_structured()) throw ContentError(file.string() + ": " + name + ": expected a flag or a text");
        // Dumping turns true into "true" and 1 into "1". A string is taken directly, because its
        // dump would include the quotes.
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        if (const auto refusal = RefuseHostSetting(name, text)) throw ContentError(file.string() + ": " + *refusal);
        // Entries are stored one by one, so those before a refused one remain set.
        SetField(name, text);
    }
}

}  // namespace engine
