#pragma once

#include <string>
#include <vector>

#include "data/Types.h"
#include "engine/render/Lighting.h"

namespace tarvek {

// A scene type: what its banner says and how it looks.
struct SceneMessage {
    SceneType type = SceneType::Grass;
    std::string name;
    Color sceneLabelColor;
    std::string effectTips;
    Sky skyBox;
    Prefab environmentPrefab;
    PostProfile ppsEffect;
    Color fogColor;
    // The fog's density.
    float fogDistance = 0;

    void Describe(Fields& fields);
};

struct WeatherMessage {
    WeatherType type = WeatherType::Sun;
    // Its share of the draw.
    int weight = 0;
    std::string name;
    Color weatherLabelColor;
    std::string effectTips;
    Prefab weatherPrefab;
    // The effect travels with the camera.
    bool cameraNodeFlag = false;

    void Describe(Fields& fields);
};

// The table as it is authored. The weathers stand in the order of WeatherType.
struct SceneMessageList {
    std::vector<SceneMessage> sceneMessageList;
    std::vector<WeatherMessage> weatherMessageList;

    void Describe(Fields& fields);
};

// The table of battlefields and weathers, in the player's language.
class SceneMessageConfig {
public:
    static const SceneMessageConfig& Instance();

    SceneMessageConfig();

    // The first record stands in for a type that is not listed.
    SceneMessage GetScene(int type) const;
    WeatherMessage GetWeather(int type) const;
    int GetSceneNum() const { return static_cast<int>(table.sceneMessageList.size()); }
    int GetWeatherNum() const { return static_cast<int>(table.weatherMessageList.size()); }
    int RandomWeather() const;

private:
    SceneMessageList table;
};

}  // namespace tarvek
