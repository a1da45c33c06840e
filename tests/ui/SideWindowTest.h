#pragma once

#include <string>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/LanguageConfig.h"
#include "support/PlayTest.h"

namespace tarvek {

// A veteran in front of one of the side windows. Paths are taken from that window.
class SideWindowTest : public PlayTest {
protected:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    // `name` is the stem of the window's node and of its menu button.
    explicit SideWindowTest(const std::string& name)
        : window("UI Root/" + name + "Window/Window/"), menuButton("UI Root/Menu/" + name + "_Button") {
        PlantVeteran();
    }

    static DataManager& Data() { return *DataManager::Instance(); }

    void Open() { Tap(menuButton); }
    bool IsOpen() const { return CanTap(window + "Close_Button"); }
    bool HasDot() const { return Scene::Get(menuButton + "/notice").IsActive(); }
    bool IsOn(const std::string& path) const { return Scene::Get(window + path).IsActiveInTree(); }

    void CloseRewardPopup() {
        Wait(3);
        Tap("UI Root/RewardTipsWindow/Close_Button");
    }

    // Quits and comes back later, without the offer that the time away would bring.
    void ComeBack(double seconds) {
        Quit();
        clock.Advance(seconds);
        PlantSave({{"OfflineTime", ""}});
        StartAndSettle();
    }

    const std::string window;
    const std::string menuButton;
};

}  // namespace tarvek
