#pragma once

#include <cstdint>
#include <string>

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

// A window that has its own button on the main screen's menu, with a name and a red dot, and a "Close_Button".
class SideWindow : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void WindowDisplay(bool isShow);

protected:
    // Names the window and its menu button, and binds that button and the close button.
    void SetUpWindow(const std::string& title, const std::string& analyticsName);
    // What the close button does.
    virtual void Close() { WindowDisplay(false); }

    void ShowNotice(bool isShow);

    // These pay, and then open the reward popup.
    static void GrantMoney(MoneyType type, std::int64_t amount);
    static void GrantSpeedUp(std::int64_t seconds);

    Ref<Node> window;
    Ref<Node> menuOpenButton;
    // The chance of a full-page advert as the window opens.
    float pageChance = 0;
};

}  // namespace tarvek
