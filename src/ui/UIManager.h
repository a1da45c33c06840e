#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Panel.h"

namespace tarvek {

class CardUI;
class Hero;
struct SceneMessage;
struct WeatherMessage;

// The main screen, and the few things through which the whole game speaks to the player: fades, timed messages and
// the message box. Windows are never made or switched off; they stand in the tree under "UI Root" and are open while
// their panel is faded in.
class UIManager : public Component {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr float kBriefToastSeconds = 1;

    // Empty in a scene without one.
    static Ref<UIManager> Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    // --- For every window (UIManager.cpp) ---

    // Fades a panel or widget in or out. Several fade as one, from the alpha of the first.
    static void WindowDisplay(bool isShow, Translucent& panel);
    static void WindowDisplay(bool isShow, float duration, Translucent& panel);
    static void WindowDisplay(bool isShow, std::initializer_list<Ref<Translucent>> panels);
    static void WindowDisplay(bool isShow, float duration, std::initializer_list<Ref<Translucent>> panels);

    // Messages do not queue: a new one lies over the last.
    static void Toast(const std::string& message, float duration);
    // The everyday way to one: `key` names a text of the group "Toast".
    static void ShowToast(std::string_view key, float duration = kToastSeconds);
    static void ToastButtonWindow(const std::string& message);

    // "999", "1.2K", "3.4M": `formatNum` decimals from a thousand on.
    static std::string ToUINumString(std::int64_t num, int formatNum);

    // True while a press that no window took is held. The board ignores every other press.
    static bool gameClickFlag();
    void GameClick() {}

    void StartMaskDisplay(bool isShow);
    void MenuButtonDisplay(bool isShow);
    void MessageWindowDisplay(bool isShow);
    void MoneyMessageWindowDisplay(bool isShow);
    void MoneyMessageDisplay(MoneyType type, bool isShow);

    // --- The main screen (UIManagerMainScreen.cpp) ---

    void Init();
    void UpdateRoleButton();
    void UpdateCoin(std::int64_t totalCoin, std::int64_t earnCoin);
    void UpdateGem(std::int64_t num);
    void UpdateChip(std::int64_t num);
    void UpdateShopToken(std::int64_t num);
    void UpdateSceneLevel(int sceneLevel, std::int64_t reward, std::int64_t gemReward);
    void UpdatePower(int playerValue, int enemyValue);
    void UpdateCoinEarnSpeedUpTime(float leftTime);

    void BuyRole();
    void ReRollRole();
    void EnterRole();
    void StartGame() { StartGameEvent(); }

    // --- Offers and the reward popup (UIManagerOffers.cpp) ---

    // Each offer is paid once, after a video, and pays what it showed when the video was asked for.
    void AddMoney(MoneyType type, std::int64_t num);
    void AddGridOpen();
    // For `awaySeconds` of time away.
    void SetOfflineReward(std::int64_t rewardNum, std::int64_t awaySeconds);

    // `type` is "Coin", "Gem", "Chip", "ShopToken" or "CoinSpeedUp", whose amount is in seconds. The popup refuses
    // to close until its countdown is over.
    void RewardTipsDisplay(bool isShow, const std::string& type, std::int64_t num);

    // --- The battle's windows (UIManagerBattle.cpp) ---

    void GameEndWindowDisplay(bool isShow, bool isWin, std::int64_t reward, std::int64_t gem, std::int64_t chip,
                              const std::string& loseMessage);
    void GameTips(const std::string& message);
    void ChangeSceneTips(const SceneMessage& scene, const WeatherMessage& weather);
    void SkillBtnDisplay(bool isShow, int skillIndex, Hero& linkRole);

    Event<> StartGameEvent;

    Ref<CardUI> cardControl;
    // Darkens all but the hero whose skill is being launched.
    Ref<Panel> SkillMask;

    // What the "+" buttons offer.
    int addGemNum = 50;
    int addChipNum = 10;
    int addShopTokenNum = 1;

private:
    struct SkillButton {
        int skillIndex = 0;
        Ref<Node> node;
    };

    // The block of the money panel; null for a value that is no currency.
    Node* MoneyBlock(MoneyType type) const;

    void SetUpMainScreen();
    void BindMenu();
    void SetUpOffers();
    void SetUpBattleWindows();

    void SetRewardTipsClosable(bool closable);

    // Both do nothing once the result has been paid. CollectWin answers whether it paid.
    bool CollectWin(int multiple);
    void CollectLoss();

    Ref<Panel> StartMask;
    Ref<Node> gameClick;

    Ref<Node> menuButtonWindow;
    Ref<Node> buyRoleButton;
    // Stands in the card window, over the menu's own, so that cards can be bought one after another.
    Ref<Node> buyRoleButtonFront;
    Ref<Node> startGameButton;
    Ref<Node> coinEarnSpeedUpButton;
    Ref<Node> callHelperUpButton;
    Ref<Node> arenaButton;

    Ref<Node> messageWindow;
    Ref<Node> sceneLevelWindow;
    Ref<Node> powerTipsWindow;
    Ref<Node> moneyMessageWindow;

    Ref<Node> addMoneyWindow;
    Ref<Node> addGridWindow;
    Ref<Node> offlineRewardWindow;

    Ref<Node> rewardTipsWindow;
    float rewardTipsDelayCloseTime = 0;
    bool rewardTipsCloseFlag = false;

    Ref<Node> gameEndWindow;
    std::int64_t gameEndReward = 0;
    std::int64_t gameEndRewardGem = 0;
    std::int64_t gameEndRewardChip = 0;
    bool gameEndUnpaid = false;
    // Where the hint of a lost level stands under a reward; without one it moves up to "Lose/TipsAlone".
    Vec3 gameEndLoseTipsHome{0};

    Ref<Node> gameTipsWindow;
    Ref<Node> sceneTipsWindow;
    Ref<Node> heroSkillWindow;
    std::vector<SkillButton> skillOpenButtonList;
};

}  // namespace tarvek
