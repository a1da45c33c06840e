#pragma once

#include "battle/SceneMessageConfig.h"
#include "engine/scene/Node.h"

namespace tarvek {

// The battlefield and its weather. The scene type is saved, and drawn anew after each won level; the weather is drawn
// at every load. This builds the scenery of both, and rolls the gorge's rocks. What the pair does to units is in
// EnvironmentRules.cpp. It must be created before any unit is set up.
class EnvironmentControl : public Component {
public:
    static Ref<EnvironmentControl> Instance();

    SceneType sceneIndex = SceneType::Grass;
    WeatherType weatherIndex = WeatherType::Sun;

    Prefab rockPrefab;
    Ref<PostVolume> pps;
    Ref<Node> environmentNodeParent;
    Ref<Node> weatherNodeParent;
    // Holds the weathers that travel with the camera.
    Ref<Node> cameraNodeParent;
    // The least and the most seconds between two rocks.
    Vec2 rockTimeGap{2, 5};

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { InitEnvironment(); }
    void OnUpdate() override { UpdateRock(); }

    void InitEnvironment();
    void ChangeScene(int type);
    void ChangeWeather(int type);
    // Draws and saves the scene type of the next level. The scenery stays until the next load.
    void UpdateSceneIndex();
    void UpdateRock();

private:
    float rockTimeCount = 0;
};

}  // namespace tarvek
