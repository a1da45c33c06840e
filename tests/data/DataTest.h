#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/Components.h"
#include "data/DataManager.h"
#include "data/GameCallbacks.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

namespace tarvek {

// The data layer with nothing above it, and with round numbers for stats, so that tuning the game breaks no test.
class DataTest : public EngineTest {
protected:
    using Save = std::map<std::string, std::string>;

    DataTest() {
        WriteAsset("tables/Config/RolesConfig.json", R"({"roleTypeNum": 5, "roleMaxLevel": 10, "rolesConfig": [
            {"type": "Shield", "speed": [6, 0, 0], "attack": [1, 10, 2], "attackDistance": [2, 0, 0],
             "attackGap": [1.5, 0, 0], "hp": [5, 50, 2], "outCoin": [3, 0, 0], "priceCoin": {"x": 500, "y": 2}},
            {"type": "Archer", "speed": [6, 5, 0], "attack": [0, 10, 2], "attackDistance": [10, 2, 0],
             "attackGap": [2, 10, 0], "hp": [0, 10, 2], "colliderDistance": 0.5,
             "priceCoin": {"x": 100, "y": 2, "width": 1, "height": 7}},
            {"type": "Staff"}, {"type": "Sword"}, {"type": "Cavalry"}]})");
        Restart();
    }

    // Starts a new run on the same save, with these values written into it. The player's state is not loaded yet.
    void Restart(const Save& planted = {}, double secondsAway = 0) {
        Quit();
        clock.Advance(secondsAway);
        for (const auto& [name, text] : planted) Plant({{"Tarvek" + name, text}});
        Start();
        RegisterDataComponents(ComponentRegistry::Current());
        GameCallbacks::Current().toast.Set(Owner::None(),
                                           [this](const std::string& text, float) { toasts.push_back(text); });
    }

    DataManager& Load(const Save& planted = {}, double secondsAway = 0) {
        Restart(planted, secondsAway);
        DataManager& data = *DataManager::Instance();
        data.unlockHelperCondition = {{0, MoneyType::Coin, 600}, {1, MoneyType::Gem, 10}, {2, MoneyType::Chip, 0}};
        data.InitData();
        return data;
    }

    static std::string Saved(const std::string& name) { return Provided<PreferenceStore>().Read("Tarvek" + name); }

    // The saved purchase records for these best levels, in the order of the kinds.
    static Save::value_type BestLevels(std::vector<int> levels) {
        std::string records;
        levels.resize(5);
        for (int kind = 0; kind < 5; ++kind) {
            records +=
                fmt::format(R"({}{{"type":{},"buyTime":0,"unlockLevel":{}}})", kind ? "," : "", kind, levels[kind]);
        }
        return {"RoleBuyMessage", "[" + records + "]"};
    }

    // Writes each raise of an event into `heard`, as its name and arguments.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        event.Add(Owner::None(), [this, name = std::move(name)](Args... args) {
            heard.push_back((name + ... + (" " + fmt::format("{}", static_cast<double>(args)))));
        });
    }

    std::vector<std::string> toasts;
    std::vector<std::string> heard;
};

}  // namespace tarvek
