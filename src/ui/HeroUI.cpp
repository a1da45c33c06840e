/*
 * Shows the heroes as a scrolling list of cards, with at most one pop-up of buttons open and a
 * separate window for details. OnCreate builds and binds the cards; Init and the data events then
 * draw them from new HeroSheets, so no hero data is kept here. Two indices hold the state, the
 * card with the open pop-up and the hero in the detail window, each kNoHero while nothing is open.
 * A position in heroCardList is also the hero's index.
 */
#include "ui/HeroUI.h"

#include "data/LanguageConfig.h"
#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"
#include "ui/HeroSheet.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

// Lifts a card and its pop-up over the cards around it.
constexpr int kPopUpLift = 100;
constexpr float kPopUpFirstButtonY = -360;
constexpr float kPopUpButtonGap = 130;
constexpr float kPopUpBareHeight = 630;

constexpr float kDetailButtonGap = 360;

}  // namespace

void HeroUI::Describe(Fields& fields) {
    HeroWindow::Describe(fields);
    fields("heroDetailMessageWindow", heroDetailMessageWindow);
    fields("heroItemPrefab", heroItemPrefab);
    fields("heroMessageParent", heroMessageParent);
}

// The base call comes first because it sets heroNum, which the loop needs. The label is written on
// the prefab before copying, so that the cards carry it.
void HeroUI::OnCreate() {
    HeroWindow::OnCreate();
    SetText(*heroItemPrefab, "Select/Message_Button/Label", Localized("UI", "Hero_Message"));

    for (int i = 0; i < heroNum; ++i) {
        Node& card = Instantiate(*heroItemPrefab, heroMessageParent.Get());
        card.SetActive(true);
        // Not SetPopUp, which would also lower depths that were never raised.
        ShowByScale(card.Get("Select"), false);
        BindCard(card, i);
        heroCardList.emplace_back(card);
    }
    heroMessageParent->Get<GridLayout>().Reposition();
    heroMessageParent->Get<ScrollList>("..").ResetPosition();
    BindDetailWindow();
}

void HeroUI::BindCard(Node& card, int index) {
    // The inner closure copies the action, name and index, since the parameters are gone by the
    // time a button is pressed.
    const auto bind = [&](std::string_view path, std::string_view name, const Action& action) {
        BindButton(card, path, this, [=] {
            action();
            RecordHeroClick(name, index);
        });
    };
    bind("", "选择", [this, index] { HeroCardSelect(index); });
    bind("Select/Message_Button", "信息", [this, index] { ShowHeroDetailMessage(index); });
    bind("Select/Buy_Button", "购买", [this, index] { BuyButtonClick(index); });
    bind("Select/Control_Button", "控制", [this, index] {
        if (ControlButtonClick(index)) HeroCardWindowDisplay(false);
    });
}

void HeroUI::BindDetailWindow() {
    Node& detail = *heroDetailMessageWindow;
    BindButton(detail, "Close_Button", this, "武将信息_打开", [this] { HeroDetailMessageWindowDisplay(false); });
    BindButton(detail, "Button/Buy_Button", this, [this] {
        BuyButtonClick(heroDetailOpenIndex);
        // UpdateHeroCard redraws only the card in the list, so this window has to be drawn again
        // here.
        UpdateHeroDetailMessage();
        RecordHeroClick("购买", heroDetailOpenIndex);
    });
    BindButton(detail, "Button/Control_Button", this, [this] {
        // Copied because closing the window resets heroDetailOpenIndex to kNoHero, and the click
        // would be recorded for -1.
        const int index = heroDetailOpenIndex;
        if (ControlButtonClick(index)) {
            HeroDetailMessageWindowDisplay(false);
            HeroCardWindowDisplay(false);
        }
        RecordHeroClick("控制", index);
    });
}

void HeroUI::Init() {
    for (int i = 0; i < heroNum; ++i) {
        SetHeroCard(i);
        SetHeroCardLevel(i);
    }
    HeroWindow::Init();
}

void HeroUI::UpdateHeroCard(int index) {
    SetHeroCardLevel(index);
    CheckHeroNotice();
}

// The chips held decide which heroes can be upgraded, so all cards are redrawn. The sheets read
// the data themselves.
void HeroUI::UpdateChip(std::int64_t /*num*/) {
    for (int i = 0; i < heroNum; ++i) SetHeroCardLevel(i);
    CheckHeroNotice();
}

void HeroUI::CheckHeroNotice() {
    bool anyAffordable = false;
    for (int i = 0; i < heroNum; ++i) anyAffordable |= HeroSheet(i).IsAffordable();
    ShowNotice(anyAffordable);
}

void HeroUI::SetHeroCard(int cardIndex) {
    HeroSheet(cardIndex).DrawFace(heroCardList.at(cardIndex)->Get("Model"));
}

void HeroUI::SetHeroCardLevel(int cardIndex) {
    const HeroSheet hero(cardIndex);
    Node& card = *heroCardList.at(cardIndex);
    ShowByScale(card.Get("LockMask"), !hero.card.isUnlock);
    hero.DrawLevel(card.Get("Level"));
    SetHeroCardButton(hero);
}

// Stacks the visible buttons without gaps. With all three shown they stand at -360, -490 and -620,
// and the background is 630 + 390 = 1020 high; with only Message_Button it stands at -360 and the
// height is 760.
void HeroUI::SetHeroCardButton(const HeroSheet& hero) {
    Node& popUp = heroCardList[hero.index]->Get("Select");
    hero.DrawBuyButton(popUp.Get("Buy_Button"));
    hero.DrawControlButton(popUp.Get("Control_Button"));

    float columnHeight = 0;
    const auto stack = [&](std::string_view name, bool isShow) {
        Node& button = popUp.Get(name);
        ShowByScale(button, isShow);
        if (!isShow) return;
        button.SetLocalPosition({0, kPopUpFirstButtonY - columnHeight, 0});
        columnHeight += kPopUpButtonGap;
    };
    stack("Buy_Button", hero.IsForSale());
    stack("Message_Button", true);
    stack("Control_Button", hero.IsOwned());
    popUp.Get<Sprite>("SelectBackground").SetHeight(kPopUpBareHeight + columnHeight);
}

void HeroUI::HeroCardSelect(int index) {
    HeroCardButtonDisplay(index, index != messageSelectIndex);
}

// Closes whichever pop-up is open before opening another. When closing, `index` is not used, which
// lets HeroCardWindowDisplay pass kNoHero.
void HeroUI::HeroCardButtonDisplay(int index, bool isShow) {
    if (messageSelectIndex != kNoHero) SetPopUp(messageSelectIndex, false);
    messageSelectIndex = isShow ? index : kNoHero;
    if (!isShow) return;
    SetPopUp(index, true);
    // The buttons hang below the card, and would be cut off at the foot of the list.
    heroMessageParent->Get<ScrollList>("..").GlideToCenter(heroCardList[index]->Get("Level"));
}

// The depth moves by a step, not to a fixed value, so opening and closing must alternate for a
// card: opened twice and closed once, it would stay 100 too high. HeroCardButtonDisplay keeps the
// calls paired.
void HeroUI::SetPopUp(int index, bool isShow) {
    Node& card = *heroCardList.at(index);
    ShowByScale(card.Get("Select"), isShow);
    for (Widget* widget : card.AllInChildren<Widget>()) widget->depth += isShow ? kPopUpLift : -kPopUpLift;
}

void HeroUI::HeroCardWindowDisplay(bool isShow) {
    HeroWindow::HeroCardWindowDisplay(isShow);
    if (!isShow) HeroCardButtonDisplay(messageSelectIndex, false);
}

void HeroUI::ShowHeroDetailMessage(int index) {
    // Set before drawing, because UpdateHeroDetailMessage shows the hero this names and does
    // nothing for kNoHero.
    heroDetailOpenIndex = index;
    HeroDetailMessageWindowDisplay(true);
    UpdateHeroDetailMessage();
}

void HeroUI::HeroDetailMessageWindowDisplay(bool isShow) {
    FadeWindow(isShow, *heroDetailMessageWindow);
    if (!isShow) heroDetailOpenIndex = kNoHero;
}

void HeroUI::UpdateHeroDetailMessage() {
    if (heroDetailOpenIndex == kNoHero) return;
    const HeroSheet hero(heroDetailOpenIndex);
    Node& detail = *heroDetailMessageWindow;
    SetText(detail, "Title/name", hero.message.name);
    SetText(detail, "Title/level", hero.LevelText());
    SetText(detail, "Message/descript", hero.message.describe);
    SetText(detail, "Skill/skillheroname", hero.message.name);
    hero.DrawFace(detail.Get("Card/Model"));
    hero.DrawLevel(detail.Get("Card/Level"));
    hero.DrawKind(detail.Get("Message/Flag"));
    hero.DrawAttributes(detail.Get("Message"));
    hero.DrawSkill(detail.Get("Skill"));

    Node& buy = detail.Get("Button/Buy_Button");
    Node& control = detail.Get("Button/Control_Button");
    hero.DrawBuyButton(buy);
    hero.DrawControlButton(control);
    LayOutButtons({{&buy, hero.IsForSale()}, {&control, hero.IsOwned()}}, kDetailButtonGap);
}

}  // namespace tarvek
