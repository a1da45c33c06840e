/*
 * Drives the battle's result window, its banners and its row of skill buttons.
 * GameEndWindowDisplay stores the amounts and marks the result as unpaid; the first collecting
 * call clears that mark, pays and restarts the scene, and later calls do nothing.
 * SetUpBattleWindows has to run before a result is shown, as it binds the buttons and notes where
 * the loss hint rests. Skill buttons are copies of a template, kept in a list from which the row
 * is laid out after each change.
 */
#include <algorithm>
#include <utility>

#include "ads/AdsControl.h"
#include "battle/HeroMessageLink.h"
#include "battle/SceneMessageConfig.h"
#include "board/GameControl.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/LanguageConfig.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

constexpr int kVideoRewardMultiple = 3;
constexpr float kRewardRowGap = 70;

const Vec3 kBannerEntry{1000, -5, 0};
const Vec3 kBannerRest{0, -5, 0};
constexpr float kBannerSlideSeconds = 1;
constexpr float kBannerStaySeconds = 2;

const Vec3 kSkillButtonEntry{1000, 0, 0};
constexpr float kSkillButtonGap = 300;
constexpr float kSkillButtonSlideSeconds = 0.5f;
constexpr float kSkillButtonShrinkSeconds = 0.2f;
// Longer than the shrink of 0.2 seconds, so the button has vanished before its node goes.
constexpr float kSkillButtonRemoveSeconds = 0.3f;

}  // namespace

void UIManager::SetUpBattleWindows() {
    Node& window = *gameEndWindow;
    SetText(window, "tips", Localized("UIMain", "LevelRewardLable"));
    SetText(window, "Win/title", Localized("UIMain", "BattleWin"));
    SetText(window, "Win/NextLevel_Button/Label", Localized("UIMain", "NextLevel"));
    SetText(window, "Win/MoreReward_Button/Label", Localized("UI", "MultiGet", kVideoRewardMultiple, "\n"));
    SetText(window, "Lose/title", Localized("UIMain", "BattleFail"));
    SetText(window, "Lose/Restart_Button/Label", Localized("UIMain", "Restart"));
    // The first child is the template that SkillBtnDisplay copies, so this text reaches each
    // button made later.
    SetText(heroSkillWindow->Child(0), "Revive_Button/Label", Localized("UI", "Revive"));
    // Read before GameEndWindowDisplay can move the hint; read later, it might give the other
    // position.
    gameEndLoseTipsHome = window.Get("Lose/Tips").LocalPosition();

    BindButton(window, "Win/NextLevel_Button", this, "战斗结算_成功_普通领取", [this] { CollectWin(1); });
    BindButton(window, "Lose/Restart_Button", this, "战斗结算_失败_领取", [this] { CollectLoss(); });
    BindButton(window, "Win/MoreReward_Button", this, [this] {
        AdsControl::Instance()->WatchVideo("过关奖励", this, [this] {
            // The result may have been collected while the video ran. CollectWin then answers
            // false, and neither a second payment nor a click is recorded.
            if (CollectWin(kVideoRewardMultiple)) RecordClick("战斗结算_成功_多倍领取");
        });
    });
}

void UIManager::GameEndWindowDisplay(bool isShow, bool isWin, std::int64_t reward, std::int64_t gem, std::int64_t chip,
                                     const std::string& loseMessage) {
    Node& window = *gameEndWindow;
    FadeWindow(isShow, window);
    // Hiding leaves the stored amounts and the unpaid mark as they are.
    if (!isShow) return;

    gameEndReward = reward;
    gameEndRewardGem = gem;
    gameEndRewardChip = chip;
    gameEndUnpaid = true;
    window.Get("Win").SetActive(isWin);
    window.Get("Lose").SetActive(!isWin);
    // An empty message keeps the text that stood there before.
    if (!loseMessage.empty()) SetText(window, "Lose/Tips/label", loseMessage);

    std::vector<Node*> rows;
    const auto fillRow = [&](std::string_view path, std::int64_t amount, std::string text) {
        Node& row = window.Get(path);
        row.SetActive(amount > 0);
        SetText(row, "num", std::move(text));
        // Only rows with an amount are listed, so those that remain close up: with no gems, coins
        // and chips stand next to each other.
        if (amount > 0) rows.push_back(&row);
    };
    fillRow("Reward/coin", reward, ToUINumString(reward, 1));
    fillRow("Reward/gem", gem, std::to_string(gem));
    fillRow("Reward/chip", chip, std::to_string(chip));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The gap is passed as negative, so that y falls from row to row in the order coins, gems,
        // chips.
        rows[i]->SetLocalPosition({0, CenteredOffset(i, rows.size(), -kRewardRowGap), 0});
    }
    // A level lost before anything was won has nothing to show under "Reward".
    for (const char* part : {"Reward", "tips"}) window.Get(part).SetActive(!rows.empty());
    const Vec3 alone = window.Get("Lose/TipsAlone").LocalPosition();
    window.Get("Lose/Tips").SetLocalPosition(rows.empty() ? alone : gameEndLoseTipsHome);
}

bool UIManager::CollectWin(int multiple) {
    // Reads and clears the mark in one step, before anything is paid, so that a second call cannot
    // get past this line.
    if (!std::exchange(gameEndUnpaid, false)) return false;
    DataManager& data = *DataManager::Instance();
    // The next level, the reward for this one and the end of its wait for them are stored together.
    const DataSave::Batch levelUp;
    GameControl::Instance()->ForgetWonLevel();
    data.SceneLevelUp();
    // 200 coins at a multiple of 3 pay 600. A product too large for the type is held at its limit
    // and does not wrap round.
    data.AddCoin(SaturatingMultiply<std::int64_t>(gameEndReward, multiple));
    data.AddGem(SaturatingMultiply<std::int64_t>(gameEndRewardGem, multiple));
    data.AddChip(SaturatingMultiply<std::int64_t>(gameEndRewardChip, multiple));
    FadeWindow(false, *gameEndWindow);
    // The level has already gone up, so one is taken off to name the level just won: after winning
    // 7 the data says 8, and 7 is passed. The flag is true only for the tripled reward.
    GameControl::Instance()->RestartScene(multiple == kVideoRewardMultiple, data.SceneLevel() - 1);
    return true;
}

void UIManager::CollectLoss() {
    if (!std::exchange(gameEndUnpaid, false)) return;
    const DataSave::Batch batch;
    DataManager& data = *DataManager::Instance();
    // A loss pays the plain coin amount and leaves the level alone, so the restart below gets the
    // present level with nothing taken off.
    data.AddCoin(gameEndReward);
    FadeWindow(false, *gameEndWindow);
    GameControl::Instance()->RestartScene(false, data.SceneLevel());
}

void UIManager::GameTips(const std::string& message) {
    Node& label = gameTipsWindow->Get("Label");
    SetText(label, "", message);
    // Put back to the entry point each time, since the last tip left the label at rest in the
    // middle.
    label.SetLocalPosition(kBannerEntry);
    MoveLocalTo(label, kBannerRest, kBannerSlideSeconds).SetEase(Ease::OutBack);
    FadeWindow(true, *gameTipsWindow);
    // The stay is counted from the start of the slide: one second to slide in, about one at rest,
    // then the fade.
    Delay(this, kBannerStaySeconds, [this] { FadeWindow(false, *gameTipsWindow); });
}

void UIManager::ChangeSceneTips(const SceneMessage& scene, const WeatherMessage& weather) {
    Node& banner = *sceneTipsWindow;
    SetText(banner, "sceneLabel", scene.name);
    banner.Get<Label>("sceneLabel").color = scene.sceneLabelColor;
    SetText(banner, "weatherLabel", weather.name);
    banner.Get<Label>("weatherLabel").color = weather.weatherLabelColor;

    // Sunshine and grass have no effect; sunshine is mentioned only when there is nothing else to say.
    const bool plainField = scene.type == SceneType::Grass;
    std::string tips;
    if (weather.type != WeatherType::Sun || plainField)
        tips = Localized("Game", "Effect", weather.name, weather.effectTips);
    // Sun on grass gives the weather line alone, sun elsewhere the scene line alone, and other
    // weather off the grass both, the weather first and a line break between.
    if (!plainField) tips += (tips.empty() ? "" : "\n") + Localized("Game", "Effect", scene.name, scene.effectTips);
    SetText(banner, "Toggle/Checkmark/tips", tips);
}

void UIManager::SkillBtnDisplay(bool isShow, int skillIndex, Hero& linkRole) {
    if (isShow) {
        Node& button = Instantiate(heroSkillWindow->Child(0), heroSkillWindow.Get());
        button.SetActive(true);
        button.SetLocalPosition(kSkillButtonEntry);
        // Listed before the layout below, so that the new button slides from its entry point to
        // its place while the others make room.
        skillOpenButtonList.push_back({skillIndex, button});
        button.Get<HeroMessageLink>().SetLinkRole(linkRole);
    } else {
        const auto shown = std::ranges::find(skillOpenButtonList, skillIndex, &SkillButton::skillIndex);
        // An index with no button changes nothing, and the row is not laid out again.
        if (shown == skillOpenButtonList.end()) return;
        ScaleTo(*shown->node, Vec3{0}, kSkillButtonShrinkSeconds).SetEase(Ease::InBack);
        shown->node->DestroyAfter(kSkillButtonRemoveSeconds);
        // Taken off the list at once although the node lives on for its shrink, so the others
        // close the gap meanwhile. The erase comes last because it ends the use of `shown`.
        skillOpenButtonList.erase(shown);
    }

    for (std::size_t i = 0; i < skillOpenButtonList.size(); ++i) {
        const Vec3 place{CenteredOffset(i, skillOpenButtonList.size(), kSkillButtonGap), 0, 0};
        MoveLocalTo(*skillOpenButtonList[i].node, place, kSkillButtonSlideSeconds).SetEase(Ease::InOutSine);
    }
}

}  // namespace tarvek
