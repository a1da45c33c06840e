#pragma once

#include <string>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/TapArea.h"
#include "support/BoardTest.h"
#include "ui/UIManager.h"

namespace tarvek {

// A player who is past the tutorial, in front of the main screen.
class WindowTest : public BoardTest {
protected:
    WindowTest() { PlantVeteran(); }

    static UIManager& Ui() { return *UIManager::Instance(); }

    static bool IsOpen(const std::string& path) { return EffectiveAlpha(Scene::Get(path)) > 0; }
    // The analytics name of a click.
    static std::string Click(const std::string& detail) { return "按钮点击_" + detail; }
};

}  // namespace tarvek
