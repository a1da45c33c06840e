/*
 * Loads one table of scenes and weathers and answers look-ups from it. The constructor fills the
 * table, and the getters then search its lists by type through RecordOf. RandomWeather works by
 * position instead: it hands on the weights in list order and returns an index.
 */
#include "battle/SceneMessageConfig.h"

#include "data/LanguageConfig.h"
#include "data/MyTools.h"
#include "engine/core/Json.h"
#include "engine/core/RunState.h"

namespace tarvek {
namespace {

// Serves both lists by casting the number to the enum of the record's own `type` member. The
// reference points into the list that was passed in. With an empty list there is no first record
// to fall back on, and at() throws.
template <class Record>
const Record& RecordOf(const std::vector<Record>& records, int type) {
    const auto found = std::ranges::find(records, static_cast<decltype(Record::type)>(type), &Record::type);
    return found != records.end() ? *found : records.at(0);
}

}  // namespace

void SceneMessage::Describe(Fields& fields) {
    fields("type", type);
    fields.Require("type");
    fields("name", name);
    fields("sceneLabelColor", sceneLabelColor);
    fields("effectTips", effectTips);
    fields("skyBox", skyBox);
    fields("environmentPrefab", environmentPrefab);
    fields.Require("environmentPrefab");
    fields("ppsEffect", ppsEffect);
    fields("fogColor", fogColor);
    fields("fogDistance", fogDistance);
}

void WeatherMessage::Describe(Fields& fields) {
    fields("type", type);
    fields.Require("type");
    fields("weight", weight);
    fields("name", name);
    fields("weatherLabelColor", weatherLabelColor);
    fields("effectTips", effectTips);
    fields("weatherPrefab", weatherPrefab);
    fields.Require("weatherPrefab");
    fields("cameraNodeFlag", cameraNodeFlag);
}

void SceneMessageList::Describe(Fields& fields) {
    fields("sceneMessageList", sceneMessageList);
    fields.Require("sceneMessageList");
    fields("weatherMessageList", weatherMessageList);
    fields.Require("weatherMessageList");
}

const SceneMessageConfig& SceneMessageConfig::Instance() {
    return RunLocal<SceneMessageConfig>();
}

// The language is asked for once, while the table is being built, so a later change of language
// does not alter a table that is already loaded.
SceneMessageConfig::SceneMessageConfig()
    : table(LoadTable<SceneMessageList>(LanguageConfig::Instance().LocalTablePath("Config/SceneMessage"))) {}

// Hands out a copy, so a caller can change its record without touching the table.
SceneMessage SceneMessageConfig::GetScene(int type) const {
    return RecordOf(table.sceneMessageList, type);
}

WeatherMessage SceneMessageConfig::GetWeather(int type) const {
    return RecordOf(table.weatherMessageList, type);
}

int SceneMessageConfig::RandomWeather() const {
    std::vector<int> weights;
    for (const WeatherMessage& weather : table.weatherMessageList) weights.push_back(weather.weight);
    // The result is a place in `weatherMessageList`, which matches a WeatherType only as long as
    // the list keeps that order.
    return MyTools::GetRandomIndexByWeight(weights);
}

}  // namespace tarvek
