#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "data/Types.h"

namespace tarvek {

// One text. "$0", "$1" and so on mark where the caller's values go, and "/" separates variants.
struct LanguageSingleData {
    std::string name;
    std::string content_Chinese;
    std::string content_English;
    std::string content_Japanese;
    std::string content_French;
    LanguageType language = LanguageType::Chinese;

    void Describe(Fields& fields);
    std::string GetLabel() const;
};

struct LanguageTypeData {
    std::string type;
    std::vector<LanguageSingleData> content;

    void Describe(Fields& fields);
};

// The file tables/LanguageConfig.json.
struct LanguageConfigList {
    LanguageType language = LanguageType::Chinese;
    std::vector<LanguageTypeData> languageData;

    void Describe(Fields& fields);
    // Has every entry answer in `language`.
    void ChangeLanguage();
};

// The texts of windows and messages, by group and key. The host chooses the language, once for the run.
class LanguageConfig {
public:
    static const LanguageConfig& Instance();
    LanguageConfig();

    LanguageType Language() const { return table.language; }
    // The path of a table that has a twin for English: "Config/RolesMessage" or "Config/RolesMessage_Eng".
    std::string LocalTablePath(std::string_view path) const;

    // Empty for a text that does not exist, which is noted in the diagnostics.
    std::string GetLanguageLabel(std::string_view type, std::string_view name,
                                 const std::vector<std::string>& changeValue = {}) const;
    static std::string GetStringIndex(std::string_view origin, char cutChar, int index);

private:
    LanguageConfigList table;
};

// Puts value i wherever the text says "$i".
std::string FillPlaceholders(std::string text, const std::vector<std::string>& values);

// The everyday way to a text: Localized("Toast", "Full_Grid"), Localized("UIMain", "Level", 7).
template <class... Values>
std::string Localized(std::string_view group, std::string_view key, const Values&... values) {
    return LanguageConfig::Instance().GetLanguageLabel(group, key, {fmt::format("{}", values)...});
}

// One of the variants of a text, counting from 0. The values go in afterwards, so they may hold a "/".
template <class... Values>
std::string LocalizedVariant(std::string_view group, std::string_view key, int variant, const Values&... values) {
    return FillPlaceholders(LanguageConfig::GetStringIndex(Localized(group, key), '/', variant),
                            {fmt::format("{}", values)...});
}

}  // namespace tarvek
