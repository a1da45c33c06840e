#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tarvek {

struct RoleMessageData;

// Two windows that share one card: the draw window reveals a recruit, to be confirmed or drawn again, and the unlock
// window announces a new soldier level, hero or cell. Unlocks that come while one is showing wait their turn.
class CardUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void InitCard() {}

    // --- The draw window ---

    void ShowCardWindow(RoleType type, int level);
    // Plays the reveal from its start.
    void ShowCardAnimation(RoleType type, int level);
    void HideCardWindow();

    // --- The unlock window ---

    void UnlockLevel(RoleType type, int level);
    void UnlockHero(RoleType type);
    void UnlockGrid(int num);
    // `type` is "role" or "grid".
    void UnlockWindowDisplay(bool isShow, const std::string& type, std::int64_t reward);
    // Goes on to the next unlock or closes. A soldier level's coins were paid when it was reached.
    void GetUnlockReward();

    // --- The card ---

    void SetCardMessage(RoleType type, int level);
    void SetCardHeroMessage(int heroIndex);
    void ClearCard();

private:
    void BringInButtons(float atSeconds);
    void ShowOrQueue(Action unlock);
    void FillCard(const RoleMessageData& message, RoleType kind, const std::string& levelText);
    void SetModelIcon(const std::string& glyph);
    void FadeWithCard(bool isShow, Node& window);

    Ref<Node> showCardWindow;
    Ref<Node> confirmButton;
    Ref<Node> rerollButton;
    Ref<Node> unlockWindow;

    Ref<Node> cardTransform;
    Ref<Node> modelPoint;
    Vec3 modelPointStartPosition{0};
    Sequence cardSequence;

    bool unlockWindowShowFlag = false;
    std::int64_t unlockReward = 0;
    std::deque<Action> unlockEventList;
};

}  // namespace tarvek
