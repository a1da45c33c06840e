#pragma once

#include <array>
#include <cstdint>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace tarvek {

// A ring of coins or gems that bursts from the middle of the screen and flies to its counter, around a panel that
// shows the amount. Amounts that arrive while it runs add up. It is only a show: the money is the callback's business.
class MoneyEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void AddCoin(int num) { EffectLuanch(MoneyType::Coin, num, {}); }
    void AddJade(int num) { EffectLuanch(MoneyType::Gem, num, {}); }
    // `addMoneyEvent` runs as the icons arrive. Other money than coins and gems gets the callback and no show.
    void EffectLuanch(MoneyType type, std::int64_t num, Action addMoneyEvent);

private:
    // Coins, then gems.
    static constexpr std::size_t kKindCount = 2;

    void Reset();
    void ShowAmounts();
    void LaunchIcon(std::size_t kind, float degrees);

    Ref<Node> window;
    Ref<Node> objParent;
    std::array<Ref<Node>, kKindCount> iconTemplate;
    std::array<Ref<Node>, kKindCount> moneyLabel;
    std::array<Ref<Node>, kKindCount> targetPoint;
    float effectTime = 2.5f;
    float giveMoneyTime = 2.5f;
    float iconRadiuLength = 300;

    std::array<std::int64_t, kKindCount> moneyNum{};
    bool effectFlag = false;
    bool windowDisplayFlag = false;
    float effectTimeCount = 0;
};

}  // namespace tarvek
