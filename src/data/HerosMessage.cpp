/*
 * Serves the heroes' display records from a list loaded when the instance is built, out of the
 * table that LanguageConfig picks for the run's language. Lookups scan that list by hero kind.
 * Skill tips join a record's text template with numbers that a game callback works out from the
 * prefab and level.
 */
#include "data/HerosMessage.h"

#include <algorithm>

#include "data/GameCallbacks.h"
#include "data/LanguageConfig.h"
#include "engine/core/Json.h"

namespace tarvek {

void HeroMessageData::Describe(Fields& fields) {
    RoleMessageData::Describe(fields);
    fields("heroPic", heroPic);
    fields("skillPic", skillPic);
    fields("skillName", skillName);
    fields("skillTips", skillTips);
    fields("describe", describe);
    fields("sound", sound);
}

void HerosMessageList::Describe(Fields& fields) {
    fields("herosMessage", herosMessage);
    fields.Require("herosMessage");
}

const HerosMessage& HerosMessage::Instance() {
    return RunLocal<HerosMessage>();
}

HerosMessage::HerosMessage()
    : herosMessage(
          LoadTable<HerosMessageList>(LanguageConfig::Instance().LocalTablePath("Config/HerosMessage")).herosMessage) {}

const HeroMessageData& HerosMessage::GetHeroMessage(RoleType type) const {
    const auto record = std::ranges::find(herosMessage, type, &HeroMessageData::type);
    // The fallback uses at(0), which throws on an empty list, so the table must hold at least one
    // record.
    return record == herosMessage.end() ? herosMessage.at(0) : *record;
}

std::string HerosMessage::GetHeroSkillTips(RoleType type, int level) const {
    const HeroMessageData& hero = GetHeroMessage(type);
    // The lookup may have answered with the fallback record, whose tips belong to another hero.
    if (hero.type != type) return {};

    std::vector<std::string> numbers;
    for (const float value : GameCallbacks::Current().heroSkillValues(hero.prefab, level)) {
        // Rounds down to one decimal: 12.37 becomes 123.7, then 123, then 12.3.
        numbers.push_back(fmt::format("{}", std::floor(value * 10) / 10));
    }
    return FillPlaceholders(hero.skillTips, numbers);
}

}  // namespace tarvek
