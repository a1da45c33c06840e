/*
 * Holds the translated texts of the run and finds them by group and key. The constructor loads the
 * table, asks the host whether the language is Chinese, takes English otherwise, and copies that
 * choice into the entries, because each entry picks its own column. A lookup then returns that
 * column with the caller's values filled in. Other tables follow the same choice through their
 * path.
 */
#include "data/LanguageConfig.h"

#include "data/MyTools.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/core/RunState.h"
#include "engine/core/Strings.h"
#include "engine/host/Host.h"

namespace tarvek {

void LanguageSingleData::Describe(Fields& fields) {
    fields("name", name);
    fields("content_Chinese", content_Chinese);
    fields("content_English", content_English);
    fields("content_Japanese", content_Japanese);
    fields("content_French", content_French);
}

std::string LanguageSingleData::GetLabel() const {
    switch (language) {
        case LanguageType::Chinese:
            return content_Chinese;
        case LanguageType::English:
            return content_English;
        case LanguageType::Japanese:
            return content_Japanese;
        case LanguageType::French:
            return content_French;
    }
    // Reached only if `language` holds a value outside the four cases.
    return {};
}

void LanguageTypeData::Describe(Fields& fields) {
    fields("type", type);
    fields("content", content);
}

void LanguageConfigList::Describe(Fields& fields) {
    fields("languageData", languageData);
    fields.Require("languageData");
}

void LanguageConfigList::ChangeLanguage() {
    for (LanguageTypeData& group : languageData) {
        for (LanguageSingleData& entry : group.content) entry.language = language;
    }
}

const LanguageConfig& LanguageConfig::Instance() {
    return RunLocal<LanguageConfig>();
}

LanguageConfig::LanguageConfig() : table(LoadTable<LanguageConfigList>("LanguageConfig")) {
    const bool chinese = Provided<Host>().Create("com.adscontrol.android.AdsControl").Flag("LanguageZh");
    table.language = chinese ? LanguageType::Chinese : LanguageType::English;
    // Entries start out as Chinese, so without this call an English run would still show the
    // Chinese column.
    table.ChangeLanguage();
}

std::string LanguageConfig::LocalTablePath(std::string_view path) const {
    // Only English adds a suffix; any other language reads the plain path.
    return fmt::format("{}{}", path, Language() == LanguageType::English ? "_Eng" : "");
}

std::string LanguageConfig::GetLanguageLabel(std::string_view type, std::string_view name,
                                             const std::vector<std::string>& changeValue) const {
    for (const LanguageTypeData& group : table.languageData) {
        // Groups may share a type: if this one lacks the key, the search goes on to the next, and
        // the first match wins.
        if (group.type != type) continue;
        for (const LanguageSingleData& entry : group.content) {
            if (entry.name == name) return FillPlaceholders(entry.GetLabel(), changeValue);
        }
    }
    Diagnostics::Current().missingTexts.insert(fmt::format("{}/{}", type, name));
    return {};
}

std::string LanguageConfig::GetStringIndex(std::string_view origin, char cutChar, int index) {
    return MyTools::GetStringIndex(origin, cutChar, index);
}

std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
    // With the values "7" and "20", "$0 of $1" becomes "7 of 20". A marker without a value stays
    // in the text, which lets LocalizedVariant split a text first and fill it afterwards.
    for (std::size_t i = 0; i < values.size(); ++i) text = ReplaceAll(text, fmt::format("${}", i), values[i]);
    return text;
}

}  // namespace tarvek
