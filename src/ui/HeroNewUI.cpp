/*
 * Drives a row of hero cards and the details of the one in the middle. Init makes one card per
 * hero, in hero order, so that an index names both the card and the hero. A tap on a card merely
 * centres it; the centring callback then changes selectCardIndex and redraws the details through a
 * fresh HeroSheet. The buttons read that index at the moment of the click. Changes to a hero or to
 * the chips come in through UpdateHeroCard and UpdateChip and use the same redraw.
 */
#include "ui/HeroNewUI.h"

#include <utility>

#include "data/LanguageConfig.h"
#include "engine/core/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"
#include "ui/HeroSheet.h"
#include "ui/PageNode.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

constexpr float kCardScale = 0.5f;
constexpr float kSelectedCardScale = 0.6f;
constexpr float kCardSwellSeconds = 0.5f;
constexpr float kFirstSnapSeconds = 0.2f;
constexpr float kButtonGap = 500;

// A figure's node is at its waist, because that is where the tutorial points.
const Vec3 kFeetBelowWaist{0, -130, 0};
// The window's figures are made to show their own colours under this grey.
constexpr Color kPlainTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void HeroNewUI::Describe(Fields& fields) {
    HeroWindow::Describe(fields);
    fields("heroCardItem", heroCardItem);
    fields("heroPage", heroPage);
    fields("heroListParent", heroListParent);
    fields("buttonNode", buttonNode);
    fields("modelNode", modelNode);
    fields("selectCardIndex", selectCardIndex);
}

void HeroNewUI::OnCreate() {
    HeroWindow::OnCreate();
    BindingButton();
}

void HeroNewUI::BindingButton() {
    // The click handler keeps the action as a view, so it has to be text that outlives the
    // handler, as the literals below do.
    const auto bindBuy = [this](std::string_view button, std::string_view action) {
        BindButton(*buttonNode, button, this, [this, action] {
            BuyButtonClick(selectCardIndex);
            RecordHeroClick(action, selectCardIndex);
        });
    };
    bindBuy("Unlock_Button", "解锁");
    bindBuy("Upgrade_Button", "升级");
    BindButton(*buttonNode, "Control_Button", this, [this] {
        // The window closes only if the call answers true; the click is recorded either way.
        if (ControlButtonClick(selectCardIndex)) HeroCardWindowDisplay(false);
        RecordHeroClick("控制", selectCardIndex);
    });
}

void HeroNewUI::Init() {
    InitHeroCard();
    HeroWindow::Init();
}

void HeroNewUI::InitHeroCard() {
    CreateHeroCard();
    heroListParent->Get<GridLayout>().Reposition();
    heroPage->Init(heroNum, selectCardIndex);
    heroListParent->Get<SnapToCenter>().onCenter.Set(this, &HeroNewUI::SelectHeroCard);
    // There must be at least one card by the time this runs, as front() of an empty list is
    // undefined.
    Delay(this, kFirstSnapSeconds, [this] { heroListParent->Get<SnapToCenter>().CenterOn(*heroCardList.front()); });
    // Centring the card that is selected already draws nothing.
    UpdateSelectCardMessage();
}

void HeroNewUI::CreateHeroCard() {
    heroListParent->DestroyChildren();
    heroCardList.clear();
    for (int i = 0; i < heroNum; ++i) {
        const Ref<Node> card = Instantiate(*heroCardItem, heroListParent.Get());
        card->SetActive(true);
        BindButton(*card, "", this, [this, card] { heroListParent->Get<SnapToCenter>().CenterOn(*card); });
        heroCardList.push_back(card);
    }
    InitHeroCardMessage();
}

void HeroNewUI::InitHeroCardMessage() {
    for (int i = 0; i < heroNum; ++i) SetHeroCard(i);
}

void HeroNewUI::SetHeroCard(int cardIndex) {
    const HeroSheet hero(cardIndex);
    Node& card = *heroCardList.at(cardIndex);
    hero.DrawFace(card.Get("Model"));
    ShowByScale(card.Get("LockMask"), !hero.card.isUnlock);
    card.Get("UnlockTips").SetActive(!hero.card.isUnlock);
    SetText(card, "UnlockTips",
            Localized("UI", "Hero_UnlockTips", DataManager::Instance()->GetUnlockHeroTypeLevel(hero.card.type)));
}

void HeroNewUI::UpdateHeroCard(int index) {
    // The board may correct a card while it loads, before the cards are made.
    if (heroCardList.empty()) return;
    SetHeroCard(index);
    UpdateSelectCardMessage();
}

// The number is not used: the redraw reads the chips from DataManager through the sheet. The cards
// in the row show no chips and stay as they are.
void HeroNewUI::UpdateChip(std::int64_t /*num*/) {
    UpdateSelectCardMessage();
}

void HeroNewUI::SelectHeroCard(Node& centeredObject) {
    int index = selectCardIndex;
    for (int i = 0; i < heroNum; ++i) {
        if (heroCardList[i].Get() == &centeredObject) {
            index = i;
        } else {
            // This happens even if the centred card is already the selected one, so the first snap
            // also brings the rest to their resting size.
            heroCardList[i]->SetLocalScale(kCardScale);
        }
    }
    if (index == selectCardIndex) return;

    heroPage->ChangePage(index);
    ScaleTo(centeredObject, Vec3{kSelectedCardScale}, kCardSwellSeconds).SetEase(Ease::OutBack);
    ScaleTo(*heroCardList[selectCardIndex], Vec3{kCardScale}, kCardSwellSeconds).SetEase(Ease::OutBack);
    // Set after the old card's tween, which still needs the old index, and before the redraw,
    // which needs the new one.
    selectCardIndex = index;
    UpdateSelectCardMessage();
}

void HeroNewUI::UpdateSelectCardMessage() {
    const HeroSheet hero(selectCardIndex);
    SetText(*window, "BackGround/Title", hero.message.name + "\n" + hero.LevelText());
    SetText(*window, "Message/Skill/descript", hero.message.describe);
    hero.DrawLevel(window->Get("Level"));
    hero.DrawKind(window->Get("Message/Flag"));
    hero.DrawAttributes(window->Get("Message/Attribute"));
    hero.DrawSkill(window->Get("Message/Skill"));
    ShowModel(hero);
    SetHeroCardButton(hero);
}

void HeroNewUI::ShowModel(const HeroSheet& hero) {
    // The figure is rebuilt only for another hero; a redraw for chips or a level keeps the one
    // that stands there. The initial -1 matches no hero, so the first call builds one.
    if (std::exchange(lastUpdateCardIndex, hero.index) != hero.index) {
        modelNode->DestroyChildren();
        Node& figure = Instantiate(hero.message.uiPrefab, modelNode.Get());
        figure.SetLayerOfTree(LayerByName("UI"));
        figure.Child(0).SetLocalPosition(kFeetBelowWaist);
    }
    // Every time: the first hero becomes available just after the scene has drawn him as a silhouette.
    for (Drawable* part : modelNode->AllInChildren<Drawable>()) {
        part->SetColor(hero.card.isUnlock ? kPlainTint : kBlack);
    }
}

void HeroNewUI::SetHeroCardButton(const HeroSheet& hero) {
    Node& obtain = buttonNode->Get("Unlock_Button");
    Node& upgrade = buttonNode->Get("Upgrade_Button");
    Node& control = buttonNode->Get("Control_Button");
    // The sheet holds one cost, for obtaining the hero or for his next level, so just the button
    // it belongs to is filled. Which buttons are seen is decided below: a hero short of chips has
    // no upgrade button.
    hero.DrawBuyButton(hero.IsOwned() ? upgrade : obtain);
    hero.DrawControlButton(control);
    LayOutButtons({{&obtain, hero.levelType == HeroLevelType::Available},
                   {&upgrade, hero.HasChipsToUpgrade()},
                   {&control, hero.IsOwned()}},
                  kButtonGap);
}

void HeroNewUI::HeroCardWindowDisplay(bool isShow) {
    HeroWindow::HeroCardWindowDisplay(isShow);
    window->Get("HeroModel").SetActive(isShow);
}

void HeroNewUI::OnShortOfGems() {
    UIManager& ui = *UIManager::Instance();
    ui.AddMoney(MoneyType::Gem, ui.addGemNum);
}

}  // namespace tarvek
