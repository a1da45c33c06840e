#pragma once

#include <string>
#include <vector>

#include "ui/SideWindow.h"

namespace tarvek {

// Shows the shop's stock and its countdown, and passes taps on. The rules are DataManager's.
class ShopUI : public SideWindow {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { UpdateShopTime(); }

    void WindowDisplay(bool isShow) override;
    void UpdateShopItem();
    void UpdateShopTime();
    void CheckNotice(bool isShow);
    void ItemBuyClick(int index);

private:
    void CreateItems();
    // For a shop token, or for a video when there is none.
    void Restock();
    void ShowRestockPrice();

    Ref<Node> itemPrefab;
    Ref<Node> itemParent;
    Picture chipIcon;

    std::vector<Ref<Node>> itemList;
    std::string timeString;
    int shownSeconds = -1;
};

}  // namespace tarvek
