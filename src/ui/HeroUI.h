#pragma once

#include <vector>

#include "ui/HeroWindow.h"

namespace tarvek {

class HeroSheet;

// The hero window as a scrolling list, which a scene may use in place of the roster. A tap on a card pops up its
// buttons, the numbers have a window of their own, and a red dot on the menu tells when a hero can be had or upgraded.
class HeroUI : public HeroWindow {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Init() override;
    void UpdateHeroCard(int index) override;
    void UpdateChip(std::int64_t num) override;
    void HeroCardWindowDisplay(bool isShow) override;

    // Opens the card's pop-up, or closes it if it is the open one.
    void HeroCardSelect(int index);
    void HeroCardButtonDisplay(int index, bool isShow);

    void ShowHeroDetailMessage(int index);
    void HeroDetailMessageWindowDisplay(bool isShow);
    void UpdateHeroDetailMessage();

    void SetHeroCard(int cardIndex);
    void SetHeroCardLevel(int cardIndex);
    void CheckHeroNotice();

private:
    static constexpr int kNoHero = -1;

    void BindCard(Node& card, int index);
    void BindDetailWindow();
    void SetHeroCardButton(const HeroSheet& hero);
    void SetPopUp(int index, bool isShow);

    Ref<Node> heroDetailMessageWindow;
    Ref<Node> heroItemPrefab;
    Ref<Node> heroMessageParent;

    std::vector<Ref<Node>> heroCardList;
    // The card whose pop-up is open.
    int messageSelectIndex = kNoHero;
    int heroDetailOpenIndex = kNoHero;
};

}  // namespace tarvek
