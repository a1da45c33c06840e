#pragma once

#include <vector>

#include "ui/HeroWindow.h"

namespace tarvek {

class HeroSheet;
class PageNode;

// The hero roster: a row of cards that is dragged sideways and snaps one to the middle. That one is the selected
// hero, whose figure, numbers and buttons fill the rest of the window.
class HeroNewUI : public HeroWindow {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Init() override;
    void UpdateHeroCard(int index) override;
    void UpdateChip(std::int64_t num) override;
    void HeroCardWindowDisplay(bool isShow) override;

    void InitHeroCardMessage();

private:
    void OnShortOfGems() override;

    void BindingButton();
    void InitHeroCard();
    void CreateHeroCard();
    void SetHeroCard(int cardIndex);
    void SelectHeroCard(Node& centeredObject);
    void UpdateSelectCardMessage();
    void ShowModel(const HeroSheet& hero);
    void SetHeroCardButton(const HeroSheet& hero);

    Ref<Node> heroCardItem;
    Ref<PageNode> heroPage;
    Ref<Node> heroListParent;
    Ref<Node> buttonNode;
    Ref<Node> modelNode;

    std::vector<Ref<Node>> heroCardList;
    int selectCardIndex = 0;
    // Whose figure stands in the window; nobody's at first.
    int lastUpdateCardIndex = -1;
};

}  // namespace tarvek
