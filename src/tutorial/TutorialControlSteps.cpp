#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/HerosConfig.h"
#include "data/LanguageConfig.h"
#include "data/SoundPlayer.h"
#include "engine/widgets/TapArea.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

using Flow = TutorialControl::TutorialFlow;

constexpr std::string_view kBuyButton = "UI Root/Menu/BugCard_Button";
constexpr std::string_view kStartButton = "UI Root/Menu/StartGame_Button";
constexpr std::string_view kHeroButton = "UI Root/Menu/Hero_Button";
constexpr std::string_view kHeroModelNode = "UI Root/HeroWindow/Window/HeroModel/ModelNode";
constexpr std::string_view kHeroControlButton = "UI Root/HeroWindow/Window/Button/Control_Button";

// The levels at which the later lessons come.
constexpr int kGemLevel = 3;
constexpr int kSpeedUpLevel = 5;
constexpr int kHeroGetLevel = 6;
constexpr int kHeroLevelUpLevel = 7;

constexpr float kOpeningCaptionSeconds = 8;
// From the end of the first fight.
constexpr float kClosingCaptionDelay = 1.5f;
constexpr float kFirstFightExitDelay = 11.5f;

constexpr int kFreeSpeedUpSeconds = 120;
// The bubble of a button at the foot of a window hangs from the button's lower part, left of its text and of the hand,
// between the button and the advert banner: above it are the window's names, prices and timer.
const Vec2 kUnderWindowButton{-0.3f, -0.15f};

// For a window to open, for the shop to take a purchase, and for the hero window to answer a button.
constexpr float kWindowDelay = 0.2f;
constexpr float kPurchaseDelay = 0.1f;
constexpr float kButtonDelay = 0.11f;

DataManager::HeroCardMessage FirstHero() {
    return DataManager::Instance()->GetHeroCardMessage(RoleType::Hero1);
}

bool HasMerged() {
    return DataManager::Instance()->GetRoleUnlockLevel(RoleType::Shield) >= 2;
}

}  // namespace

// Obtaining the first hero and upgrading him go the same way: a look at him, one button, and onto the board.
struct TutorialControl::HeroLesson {
    std::string aboutHero;
    std::string_view button;
    std::string aboutButton;
    std::string aboutPlacing;
    TutorialFlow next;
};

void TutorialControl::FlowEnter() {
    CheckButtonOpen();
    flowUpdateLock = false;

    const int level = DataManager::Instance()->SceneLevel();
    switch (flow) {
        case Flow::FirstFight:
            return EnterFirstFight();
        case Flow::Merge:
            return EnterMerge();
        case Flow::BuyCard:
            return EnterBuyCard();
        case Flow::StartFight:
            return EnterStartFight();
        case Flow::LevelGem:
            return EnterLevelGem();
        case Flow::CoinSpeedUp:
            return EnterCoinSpeedUp();
        case Flow::Shop:
            return TeachWindow("UI Root/Menu/Shop_Button", Localized("Tutorial", "Shop_1"));
        case Flow::HeroWait:
            if (level >= kHeroGetLevel) FlowChange(Flow::HeroGet);
            return;
        case Flow::HeroGet:
            if (level >= kHeroGetLevel) EnterHeroGet();
            return;
        case Flow::HeroLevelUp:
            if (level >= kHeroLevelUpLevel) EnterHeroLevelUp();
            return;
        default:
            return;
    }
}

void TutorialControl::FlowUpdate() {
    if (flowUpdateLock) return;

    const bool fighting = GameControl::Instance()->Statu() == GameControl::GameStatu::Fight;
    if ((flow == Flow::Merge && HasMerged()) || (flow == Flow::LevelGem && fighting)) {
        flowUpdateLock = true;
        pendingLesson = nullptr;
        GameControl::Instance()->matrixMaker->lockClear = false;
        tutorialUI->CloseTrigger();
    }
    if (flowStep == 0) return;

    if (flow == Flow::Shop) {
        UpdateShopLesson();
    } else if (flow == Flow::HeroGet) {
        UpdateHeroLesson({Localized("Tutorial", "HeroGet_2"), "UI Root/HeroWindow/Window/Button/Unlock_Button",
                          Localized("Tutorial", "HeroGet_3"), Localized("Tutorial", "HeroGet_4"), Flow::HeroLevelUp});
    } else if (flow == Flow::HeroLevelUp) {
        UpdateHeroLesson({Localized("Tutorial", "HeroLevelUp_2"), "UI Root/HeroWindow/Window/Button/Upgrade_Button",
                          Localized("Tutorial", "HeroLevelUp_3"), Localized("Tutorial", "HeroLevelUp_4"),
                          Flow::Finish});
    }
}

// --- The first fight ---

// A grand battle on borrowed armies. What this changes comes back with the next scene.
void TutorialControl::EnterFirstFight() {
    DataManager& data = *DataManager::Instance();
    data.GridOpenLineChangeEvent(data.gridSize.y);
    data.UpdateGridEvent(data.gridSize.x * data.gridSize.y);
    data.UnlockHelperMatrixEvent(0);

    GameControl& game = *GameControl::Instance();
    game.lockCoinEarn = true;
    game.matrixMaker->FirstFightMatrix();
    game.UpdateLevelMessage();
    game.GameFinishEvent.Set(this, [this](bool /*isWin*/) { FinishFirstFight(); });

    tutorialUI->FirstFightDisplay(true, 1);
    captionTimer = Delay(tutorialUI, kOpeningCaptionSeconds, [this] { tutorialUI->FirstFightDisplay(false, 1); });

    Scene::Get("UI Root/Message").SetActive(false);
    Scene::Get("UI Root/MoneyMessage").SetActive(false);
    Scene::Get(kBuyButton).SetActive(false);
    Scene::Get("UI Root/HeroSkill/SkillBtn/Revive_Button").SetLocalScale(0);
}

void TutorialControl::FinishFirstFight() {
    SoundPlayer::Instance()->PlaySound(SoundType::UI, "fail");
    SoundPlayer::Instance()->PlaySound(SoundType::BG, "Menu");
    DataManager::Instance()->ClearEvent();

    captionTimer.Kill();
    tutorialUI->FirstFightDisplay(false, 1);
    Delay(tutorialUI, kClosingCaptionDelay, [this] { tutorialUI->FirstFightDisplay(true, 2); });
    Delay(this, kFirstFightExitDelay, [this] {
        Scene::ReloadFirst();
        FlowChange(Flow::Merge);
    });
}

// --- The first levels ---

void TutorialControl::EnterMerge() {
    // The unlock window that ends this step does not come back after a restart, and only a merge lifts the mask.
    MatrixMaker& board = *GameControl::Instance()->matrixMaker;
    if (HasMerged() || !board.FindMergeGridMessage()) return FlowChange(Flow::BuyCard);

    board.lockClear = true;
    AdvanceOnClick("UI Root/CardWindow/UnlockWindow/Confirm_Button", Flow::BuyCard);
    pendingLesson = [] {
        return Highlight{.haveItem = {.finger = false, .clickArea = false},
                         .center = {0, 150},
                         .size = {900, 480},
                         .message = Localized("Tutorial", "Merge")};
    };
}

void TutorialControl::EnterBuyCard() {
    AdvanceOnClick("UI Root/CardWindow/ShowCardWindow/Confirm_Button", Flow::StartFight);
    AdvanceOnClick("UI Root/CardWindow/ShowCardWindow/Mask", Flow::StartFight);
    const auto buy = [] { Press(kBuyButton); };
    Teach(kBuyButton, Localized("Tutorial", "BuyCard"), buy, true);
}

void TutorialControl::EnterStartFight() {
    const auto fight = [this] {
        Press(kStartButton);
        FlowChange(Flow::LevelGem);
    };
    Teach(kStartButton, Localized("Tutorial", "StartFight"), fight, true);
}

void TutorialControl::EnterLevelGem() {
    const int level = DataManager::Instance()->SceneLevel();
    if (level >= kSpeedUpLevel) return FlowChange(Flow::CoinSpeedUp);
    if (level != kGemLevel) return;

    pendingLesson = [this] {
        return Highlight{.haveItem = {.mask = false, .finger = false, .clickArea = false},
                         .center = OverlayPosition(Scene::Get("UI Root/Message/Level/GemReward")),
                         .size = {0, 50},
                         .message = Localized("Tutorial", "LevelGem")};
    };
}

void TutorialControl::EnterCoinSpeedUp() {
    const auto speedUp = [this] {
        GameControl::Instance()->CoinEarnSpeedUp("add", kFreeSpeedUpSeconds);
        FlowChange(Flow::Shop);
    };
    Teach("UI Root/Menu/CoinEarnSpeedUp_Button", Localized("Tutorial", "CoinSpeedUp"), speedUp, false);
}

void TutorialControl::UpdateShopLesson() {
    Node& shop = Scene::Get("UI Root/ShopWindow/Window");
    if (flowStep == 1) {
        ShowSubStep(Over(shop.Get("ItemList/UIGrid").Child(0), Localized("Tutorial", "Shop_2"), [this] {
            DataManager::Instance()->BuyShopItem(0);
            NextSubStepAfter(kPurchaseDelay);
        }));
    } else {
        Highlight restock = Over(shop.Get("Refresh_Button"), Localized("Tutorial", "Shop_3"), [this] {
            DataManager::Instance()->RefreshShop();
            FlowChange(Flow::HeroWait);
        });
        restock.autoClose = true;
        restock.HangBelow(kUnderWindowButton);
        ShowSubStep(restock);
    }
}

// --- The first hero ---

void TutorialControl::EnterHeroGet() {
    if (FirstHero().level != 0) return FlowChange(Flow::HeroLevelUp);
    TeachWindow(kHeroButton, Localized("Tutorial", "HeroGet_1"));
}

void TutorialControl::EnterHeroLevelUp() {
    // Chips for the upgrade that is taught, and for one more.
    DataManager& data = *DataManager::Instance();
    const HerosConfig& heroes = HerosConfig::Instance();
    const std::int64_t need =
        heroes.GetHeroUpgradeNeed(RoleType::Hero1, 1).chip + heroes.GetHeroUpgradeNeed(RoleType::Hero1, 2).chip;
    if (!data.EnoughChip(need, false)) data.AddChip(need - data.Chip());

    if (FirstHero().level != 1) return FlowChange(Flow::Finish);
    TeachWindow(kHeroButton, Localized("Tutorial", "HeroLevelUp_1"));
}

void TutorialControl::UpdateHeroLesson(const HeroLesson& lesson) {
    const auto finish = [this, next = lesson.next] {
        tutorialUI->CloseTrigger();
        FlowChange(next);
    };
    // The list design of the hero window has no stage for the lesson to point at.
    Node* stage = Scene::Find(kHeroModelNode);
    if (!stage) return finish();

    if (flowStep == 1) {
        // The hole is the hero's picture, whose frame stops short of the count of the deployed above it. The bubble
        // stands in the top of the picture, under that count and the window's title.
        ShowSubStep({.center = OverlayPosition(*stage) + Vec2{0, 50},
                     .size = {350, 440},
                     .message = lesson.aboutHero,
                     .messagePlace = {-0.15f, 0.05f},
                     .action = [this] { NextSubStepAfter(kButtonDelay); }});
    } else if (flowStep == 2) {
        Highlight press = Over(Scene::Get(lesson.button), lesson.aboutButton, [this, button = lesson.button] {
            Press(button);
            NextSubStepAfter(kButtonDelay);
        });
        press.HangBelow(kUnderWindowButton);
        ShowSubStep(press);
    } else if (FirstHero().inGrid) {
        Press("UI Root/HeroWindow/Window/Close_Button");
        finish();
    } else {
        MatrixMaker& board = *GameControl::Instance()->matrixMaker;
        if (board.PlayerGridRemain(true) < 1) board.DelectRandomPlayer();
        Highlight placing = Over(Scene::Get(kHeroControlButton), lesson.aboutPlacing, [this, next = lesson.next] {
            Press(kHeroControlButton);
            Delay(this, kButtonDelay, [this, next] { FlowChange(next); });
        });
        placing.autoClose = true;
        placing.HangBelow(kUnderWindowButton);
        ShowSubStep(placing);
    }
}

// --- What the steps share ---

void TutorialControl::Teach(std::string_view button, std::string message, Action action, bool autoClose) {
    pendingLesson = [this, button, autoClose, message = std::move(message), action = std::move(action)] {
        Highlight highlight = Over(Scene::Get(button), message, action);
        highlight.autoClose = autoClose;
        return highlight;
    };
}

// The lesson goes on with its sub-steps, in the window that the button opens.
void TutorialControl::TeachWindow(std::string_view button, std::string message) {
    const auto open = [this, button] {
        Press(button);
        NextSubStepAfter(kWindowDelay);
    };
    Teach(button, std::move(message), open, false);
}

void TutorialControl::AdvanceOnClick(std::string_view button, Flow next) {
    Scene::Get<TapArea>(button).onClick.Add(this, [this, next] { FlowChange(next); });
}

void TutorialControl::ShowSubStep(const Highlight& highlight) {
    flowUpdateLock = true;
    Speak(Speaker::Step, highlight);
}

void TutorialControl::NextSubStepAfter(float seconds) {
    Delay(tutorialUI, seconds, [this] {
        ++flowStep;
        flowUpdateLock = false;
    });
}

}  // namespace tarvek
