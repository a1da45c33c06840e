#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "ui/SideWindow.h"

namespace tarvek {

// What both designs of the hero window have in common: opening and closing, obtaining and upgrading a hero, sending
// him to the board or calling him back, and the limit on heroes there. A card's index is its hero's.
class HeroWindow : public SideWindow {
public:
    void OnCreate() override;

    virtual void Init();
    virtual void UpdateHeroCard(int index) = 0;
    virtual void UpdateChip(std::int64_t num) = 0;
    void UpdatePlayerGridOpenNum(int gridOpenNum);

    void WindowDisplay(bool isShow) final { HeroCardWindowDisplay(isShow); }
    virtual void HeroCardWindowDisplay(bool isShow);

    // Obtains the hero, or upgrades him.
    void BuyButtonClick(int index);
    // Sends the hero to the board, or calls him back. A refusal is explained to the player.
    bool ControlButtonClick(int cardIndex);

protected:
    // After the message that says so.
    virtual void OnShortOfGems() {}

    static void RecordHeroClick(std::string_view action, int index);
    // Switches each button on or off, and centres those that are on in a row.
    static void LayOutButtons(std::initializer_list<std::pair<Node*, bool>> buttons, float gap);

    int heroNum = 0;

private:
    void SetLanguageLabel();
    void UpdateHeroNumTips(int now, int max);

    int heroNumInGridMax = 0;
};

}  // namespace tarvek
