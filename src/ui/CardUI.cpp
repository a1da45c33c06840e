/*
 * Shows one shared card in two windows: the draw window, where the card drops in and turns over,
 * and the unlock window, which tells of a new role level, hero or grid cell. The draw window's
 * buttons hand the player's choice to UIManager, while unlocks arrive as DataManager events and
 * queue behind an unlock window that is already open. The card, its models and its tween sequence
 * are common to both, so filling the card begins with ClearCard, which also ends a running reveal.
 * The unlock window is opened before its card is filled, since opening clears the card too.
 */
#include "ui/CardUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/RolesMessage.h"
#include "data/SoundPlayer.h"
#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

// How the figures stand on the card.
struct ModelPose {
    Vec3 position;
    Vec3 rotation;
    float footHeight;
    float loneScale;  // of a figure that has the card to itself
};

const ModelPose kSoldierPose{{0, -50, -140}, {-30, -30, 20}, 0, 1.6f};
const ModelPose kHeroPose{{0, -85, -140}, {-10, -15, 0}, -0.3f, 1.15f};
// Each further figure shrinks them all, so that a full squad still fits.
constexpr float kShrinkPerFigure = 0.06f;

const Vec3 kOutOfSight{0, 3000, 0};
const Vec3 kCardEntry{1000, 1500, 0};
const Vec3 kButtonEntry{0, -1200, 0};
constexpr float kCardRestY = 120;
constexpr float kRerollRestY = -320;
constexpr float kConfirmRestY = -520;

// The reveal's time line, in seconds: the card drops in, trembles, turns edge on, turns back face up, and swells.
constexpr float kShakeAt = 0.5f;
constexpr float kTurnAt = 1;
constexpr float kFaceUpAt = 1.15f;
// Halfway through the turn back, which runs from 1.15 to 1.3. Until then the models wait out of
// sight.
constexpr float kModelsAt = 1.225f;
constexpr float kRevealedAt = 1.3f;
constexpr float kPunchSeconds = 0.5f;
constexpr float kButtonSlideSeconds = 0.2f;
constexpr float kButtonStagger = 0.1f;
// Just short of a right angle. The card turns from 0 to 88 degrees in 0.15 seconds, loses its back
// while it is almost a line, and returns to 0 in another 0.15, so its face comes up unmirrored.
const Vec3 kEdgeOn{0, 88, 0};

const Vec3 kUnlockCardPosition{0, 80, 0};
constexpr float kUnlockCardScale = 0.8f;

void PlaceModels(Node& modelPoint, const Prefab& model, int level, const ModelPose& pose) {
    modelPoint.SetLocalPosition(pose.position);
    modelPoint.SetLocalEuler(pose.rotation);
    PlaceSquad(modelPoint, model, level, pose.footHeight);
    // The scale depends on the child count, so the squad must be placed first. Three soldiers
    // stand at 1.6 - 0.06 * 2 = 1.48, and one alone at the full 1.6.
    modelPoint.SetLocalScale(pose.loneScale - kShrinkPerFigure * static_cast<float>(modelPoint.ChildCount() - 1));
}

// Rotation and scale are reset as well as position, because a reveal that was killed halfway can
// leave the card turned or swollen.
void PlaceCard(Node& card, const Vec3& position, float scale, bool faceDown) {
    card.SetLocalPosition(position);
    card.SetLocalRotation(kNoRotation);
    card.SetLocalScale(scale);
    card.Get("Back").SetActive(faceDown);
}

}  // namespace

void CardUI::Describe(Fields& fields) {
    fields("showCardWindow", showCardWindow);
    fields("unlockWindow", unlockWindow);
    fields("cardTransform", cardTransform);
}

void CardUI::OnCreate() {
    DataManager& data = *DataManager::Instance();
    data.UnlockLevelEvent.Add(this, &CardUI::UnlockLevel);
    data.UnlockHeroEvent.Add(this, &CardUI::UnlockHero);
    data.UnlockGridEvent.Add(this, &CardUI::UnlockGrid);

    confirmButton = showCardWindow->Get("Confirm_Button");
    rerollButton = showCardWindow->Get("Reroll_Button");
    modelPoint = cardTransform->Get("Forward/ModelPic/ModelPoint");
    // Read before anything moves the node: both the reveal and the unlock window bring the models
    // back to this point.
    modelPointStartPosition = modelPoint->LocalPosition();

    SetText(*confirmButton, "Label", Localized("UI", "Confirm"));
    SetText(*rerollButton, "Label", Localized("UI", "Card_Reroll"));
    SetText(*unlockWindow, "Confirm_Button/Label", Localized("UI", "Confirm"));
    SetText(*unlockWindow, "Reward/label", Localized("Game", "Caption", Localized("UIMain", "Gain")));

    BindButton(*rerollButton, "", this, "抽卡_重抽", [] { UIManager::Instance()->ReRollRole(); });
    BindButton(*confirmButton, "", this, "抽卡_确认", [] { UIManager::Instance()->EnterRole(); });
    // A tap beside the card accepts it as the confirm button does, and also hides the window here.
    BindButton(*showCardWindow, "Mask", this, "抽卡_确认", [this] {
        UIManager::Instance()->EnterRole();
        HideCardWindow();
    });
    BindButton(*unlockWindow, "Confirm_Button", this, "解锁_确认", [this] { GetUnlockReward(); });
}

void CardUI::ShowCardWindow(RoleType type, int level) {
    FadeWithCard(true, *showCardWindow);
    // Read again at each showing, so the label follows the current price.
    SetText(*rerollButton, "price", std::to_string(DataManager::Instance()->ReRollCardNeedGem()));
    ShowCardAnimation(type, level);
}

void CardUI::ShowCardAnimation(RoleType type, int level) {
    // This must come first: it kills the old sequence, and it sets the glyph and the models'
    // place, which the next lines override to keep the card a secret until it turns.
    SetCardMessage(type, level);
    SetModelIcon("");
    modelPoint->SetPosition(kOutOfSight);
    Node& card = *cardTransform;
    PlaceCard(card, kCardEntry, 1, true);

    cardSequence.Insert(0, MoveLocalTo(card, Axis::Y, kCardRestY, kShakeAt).SetEase(Ease::OutBounce));
    cardSequence.Insert(0, MoveLocalTo(card, Axis::X, 0, kShakeAt));
    cardSequence.Insert(kShakeAt, ShakePosition(card, kTurnAt - kShakeAt, 20, 10, 90));
    cardSequence.Insert(kTurnAt, RotateLocalTo(card, kEdgeOn, kFaceUpAt - kTurnAt));
    cardSequence.InsertCallback(kFaceUpAt, this, [this, type] {
        cardTransform->Get("Back").SetActive(false);
        SetModelIcon(KindGlyph(type));
    });
    cardSequence.Insert(kFaceUpAt, RotateLocalTo(card, Vec3{0}, kRevealedAt - kFaceUpAt));
    // A move of zero length, which serves as a jump at a set time.
    cardSequence.Insert(kModelsAt, MoveLocalTo(*modelPoint, modelPointStartPosition, 0));
    cardSequence.Insert(kRevealedAt, PunchScale(card, Vec3{0.1f}, kPunchSeconds, 5, 1));
    BringInButtons(kRevealedAt);
}

void CardUI::BringInButtons(float atSeconds) {
    // Both buttons take taps from the moment the later one is in place. With a start at 1.3, the
    // reroll button arrives at 1.5 and the confirm button at 1.6, and both are enabled at 1.6.
    const float arrivedAt = atSeconds + kButtonStagger + kButtonSlideSeconds;
    const auto bringIn = [&](Ref<Node> button, float restY, float startAt) {
        // The tallest screens reach down to where the buttons wait, so they are hidden there too.
        button->SetLocalPosition(kButtonEntry);
        button->Get<Widget>().SetAlpha(0);
        button->Get<TapArea>().SetEnabled(false);
        // The callbacks hold their own copy of the reference, as they run long after this call has
        // returned.
        cardSequence.InsertCallback(startAt, this, [button] { button->Get<Widget>().SetAlpha(1); });
        cardSequence.Insert(startAt, MoveLocalTo(*button, Axis::Y, restY, kButtonSlideSeconds).SetEase(Ease::OutBack));
        cardSequence.InsertCallback(arrivedAt, this, [button] { button->Get<TapArea>().SetEnabled(true); });
    };
    bringIn(rerollButton, kRerollRestY, atSeconds);
    bringIn(confirmButton, kConfirmRestY, atSeconds + kButtonStagger);
}

void CardUI::HideCardWindow() {
    FadeWithCard(false, *showCardWindow);
    ClearCard();
}

// The coins are paid with the unlock, in its commit: the window only tells of them, and a kill while it is up or
// waiting its turn loses nothing.
void CardUI::UnlockLevel(RoleType type, int level) {
    DataManager& data = *DataManager::Instance();
    // Worked out once and captured, so a window that had to wait still names the sum that was
    // paid.
    const std::int64_t reward = data.GetUnlockRoleLevelReward(type, level);
    data.AddCoin(reward);
    ShowOrQueue([this, type, level, reward] {
        UnlockWindowDisplay(true, "role", reward);
        SetCardMessage(type, level);
    });
}

void CardUI::UnlockHero(RoleType type) {
    ShowOrQueue([this, type] {
        UnlockWindowDisplay(true, "role", 0);
        SetCardHeroMessage(HerosConfig::GetHeroIndexByType(type));
    });
}

void CardUI::UnlockGrid(int /*num*/) {
    ShowOrQueue([this] { UnlockWindowDisplay(true, "grid", 0); });
}

// One unlock window at a time. The flag is raised by UnlockWindowDisplay inside the action, so of
// three unlocks in a row the first shows at once and the other two wait for a confirm each.
void CardUI::ShowOrQueue(Action unlock) {
    if (unlockWindowShowFlag) {
        unlockEventList.push_back(std::move(unlock));
    } else {
        unlock();
    }
}

// Any `type` but "grid" is shown as a role, and on hiding neither `type` nor `reward` is used. The
// caller fills the card afterwards, since ClearCard here would wipe it.
void CardUI::UnlockWindowDisplay(bool isShow, const std::string& type, std::int64_t reward) {
    Node& window = *unlockWindow;
    unlockWindowShowFlag = isShow;
    window.Get<TapArea>("Confirm_Button").SetEnabled(isShow);
    FadeWithCard(isShow, window);
    ClearCard();
    if (!isShow) return;

    unlockReward = reward;
    SetText(window, "Reward/num", UIManager::ToUINumString(reward, 1));
    // Heroes and grid cells come with a reward of 0, which hides the whole reward row.
    window.Get("Reward").SetActive(reward != 0);
    SetText(window, "tips", "");

    const bool isCell = type == "grid";
    SetText(window, "Title/label", isCell ? Localized("UI", "Card_UnlockGrid") : Localized("UI", "Card_UnlockRole"));
    window.Get("Title/gridCard").SetActive(isCell);
    modelPoint->SetLocalPosition(isCell ? kOutOfSight : modelPointStartPosition);
    // The card fades in along with the window in every case, so for a grid cell it is moved off
    // the screen and the title's own picture stands in.
    PlaceCard(*cardTransform, isCell ? kOutOfSight : kUnlockCardPosition, kUnlockCardScale, false);
    SoundPlayer::Instance()->PlaySound(SoundType::UI, "unlock");
}

// Answers the confirm button by showing the next waiting unlock, or by closing the window when
// none is left. No coins are added here, as UnlockLevel has already done that.
void CardUI::GetUnlockReward() {
    if (!unlockWindowShowFlag) return;
    if (unlockEventList.empty()) {
        UnlockWindowDisplay(false, "", 0);
        return;
    }
    // The flag stays up from one unlock to the next, so the window is not closed in between. The
    // action is removed only after it has run, as it is called in place.
    unlockEventList.front()();
    unlockEventList.pop_front();
}

void CardUI::SetCardMessage(RoleType type, int level) {
    const RoleMessageData& message = RolesMessage::Instance().GetRoleMessage(type);
    FillCard(message, type, "LV." + std::to_string(level));
    PlaceModels(*modelPoint, message.uiPrefab, level, kSoldierPose);
}

void CardUI::SetCardHeroMessage(int heroIndex) {
    const HeroMessageData& message =
        HerosMessage::Instance().GetHeroMessage(HerosConfig::GetRoleTypeByHeroIndex(heroIndex));
    // A hero's glyph follows the type in his level 1 config, and the empty text leaves his card
    // without a level.
    FillCard(message, HerosConfig::Instance().GetHeroConfig(heroIndex, 1).type, "");
    PlaceModels(*modelPoint, message.uiPrefab, 1, kHeroPose);
}

void CardUI::FillCard(const RoleMessageData& message, RoleType kind, const std::string& levelText) {
    ClearCard();
    Node& face = cardTransform->Get("Forward");
    face.Get<Sprite>("NamePic").color = message.color;
    face.Get<Sprite>("ModelPic").color = message.color;
    SetText(face, "Name", message.name);
    SetText(face, "LevelLabel", levelText);
    SetText(face, "CardTips", message.tips);
    SetModelIcon(KindGlyph(kind));
}

void CardUI::ClearCard() {
    // The sequence goes first, or its later callbacks would put a glyph back on a card already
    // cleared.
    cardSequence.Kill();
    SetModelIcon("");
    modelPoint->DestroyChildren();
}

void CardUI::SetModelIcon(const std::string& glyph) {
    SetText(*cardTransform, "Forward/ModelPic/Icon", glyph);
}

// The card has a panel of its own, apart from both windows, so it must be faded together with
// whichever one is using it.
void CardUI::FadeWithCard(bool isShow, Node& window) {
    UIManager::WindowDisplay(isShow, {window.Get<Panel>(), cardTransform->Get<Panel>()});
}

}  // namespace tarvek
