/*
 * Chooses a scene type and a weather on creation, builds both at start, and drops rocks during
 * fights in the gorge. The two indices are the shared state: OnCreate fills them, InitEnvironment
 * builds from them, and the unit rules read them through Instance(). Rebuilding either part first
 * clears the nodes that held the old one.
 */
#include "battle/EnvironmentControl.h"

#include "board/GameControl.h"
#include "data/DataSave.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

constexpr std::string_view kSavedScene = "SceneIndex";

// The upper bound is excluded, so the draw runs from 0 to GetSceneNum() - 1.
SceneType RandomScene() {
    return static_cast<SceneType>(Random::Range(0, SceneMessageConfig::Instance().GetSceneNum()));
}

}  // namespace

Ref<EnvironmentControl> EnvironmentControl::Instance() {
    return RunLocal<Ref<EnvironmentControl>>();
}

void EnvironmentControl::Describe(Fields& fields) {
    fields("rockPrefab", rockPrefab);
    fields("pps", pps);
    fields("environmentNodeParent", environmentNodeParent);
    fields("weatherNodeParent", weatherNodeParent);
    fields("cameraNodeParent", cameraNodeParent);
    fields("rockTimeGap", rockTimeGap);
}

void EnvironmentControl::OnCreate() {
    // Units set up before this find no instance, and so get no environment rules.
    RunLocal<Ref<EnvironmentControl>>() = this;
    // The draw has to come before the load, or it would overwrite a saved scene type.
    sceneIndex = RandomScene();
    // A number that the table does not list needs no repair: it gets the first scenery, and no rule.
    DataSave::Load(kSavedScene, sceneIndex);
    weatherIndex = static_cast<WeatherType>(SceneMessageConfig::Instance().RandomWeather());
}

void EnvironmentControl::InitEnvironment() {
    const auto scene = static_cast<int>(sceneIndex);
    const auto weather = static_cast<int>(weatherIndex);
    ChangeScene(scene);
    ChangeWeather(weather);
    const SceneMessageConfig& table = SceneMessageConfig::Instance();
    UIManager::Instance()->ChangeSceneTips(table.GetScene(scene), table.GetWeather(weather));
}

void EnvironmentControl::ChangeScene(int type) {
    environmentNodeParent->DestroyChildren();
    sceneIndex = static_cast<SceneType>(type);
    const SceneMessage scene = SceneMessageConfig::Instance().GetScene(type);
    Atmosphere::Current() = {scene.skyBox, scene.fogColor, scene.fogDistance};
    pps->profile = scene.ppsEffect;
    // Scenery and weather are for the eye: a template that cannot be read is reported, and the battle goes on bare.
    Guarded([&] { Instantiate(scene.environmentPrefab, environmentNodeParent.Get()).SetActive(true); });
}

void EnvironmentControl::ChangeWeather(int type) {
    weatherNodeParent->DestroyChildren();
    // The old weather may hang under either parent, depending on its cameraNodeFlag, so both are
    // cleared.
    cameraNodeParent->DestroyChildren();
    weatherIndex = static_cast<WeatherType>(type);
    const WeatherMessage weather = SceneMessageConfig::Instance().GetWeather(type);
    Guarded([&] {
        Node& effect =
            Instantiate(weather.weatherPrefab, (weather.cameraNodeFlag ? cameraNodeParent : weatherNodeParent).Get());
        effect.SetActive(true);
        effect.Get<ParticleSystem>().Play();
    });
}

void EnvironmentControl::UpdateSceneIndex() {
    sceneIndex = RandomScene();
    DataSave::SetDataCloud(kSavedScene, sceneIndex);
}

void EnvironmentControl::UpdateRock() {
    if (sceneIndex != SceneType::Gorge || GameControl::Instance()->Statu() != GameControl::GameStatu::Fight) return;
    // The countdown starts at 0 and runs only while a gorge fight is on, so the first rock comes
    // on the first such update. Each later wait is drawn afresh, between 2 and 5 seconds with the
    // default rockTimeGap.
    rockTimeCount -= Time::Delta();
    if (rockTimeCount > 0) return;
    rockTimeCount = Random::Range(rockTimeGap.x, rockTimeGap.y);
    Instantiate(rockPrefab);
}

}  // namespace tarvek
