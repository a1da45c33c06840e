#pragma once

#include <string>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/TapArea.h"
#include "support/PlayTest.h"
#include "ui/UIManager.h"

namespace tarvek {

// A player who is past the tutorial, in front of the main screen.
class WindowTest : public PlayTest {
protected:
    WindowTest() { PlantVeteran(); }

    static UIManager& Ui() { return *UIManager::Instance(); }
    static DataManager& Data() { return *DataManager::Instance(); }

    static bool IsOpen(const std::string& path) { return EffectiveAlpha(Scene::Get(path)) > 0; }
    // The analytics name of a click.
    static std::string Click(const std::string& detail) { return "按钮点击_" + detail; }

    void DismissUnlocks() {
        while (CanTap(unlockConfirm)) Tap(unlockConfirm);
    }

    const std::string unlockConfirm = "UI Root/CardWindow/UnlockWindow/Confirm_Button";
};

}  // namespace tarvek
