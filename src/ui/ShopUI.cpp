/*
 * Paints the shop window from DataManager's stock. One node for each slot is made at creation, and
 * a stock update repaints those nodes in place, with separate helpers for goods, tag and price.
 * Taps are handed to DataManager and paint nothing themselves; the repaint hangs on its update
 * event. The countdown is read every frame, but its label is written only when the whole second
 * changes.
 */
#include "ui/ShopUI.h"

#include "ads/AdsControl.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/LanguageConfig.h"
#include "data/MyTools.h"
#include "data/RolesMessage.h"
#include "data/SoundPlayer.h"
#include "engine/core/Strings.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TapArea.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

using ShopItem = DataManager::ShopItemMessage;

constexpr int kRestockTokens = 1;
// The more figures there are, the smaller they must be to stay on their card.
constexpr float kSquadScale[] = {0.92f, 0.76f, 0.68f, 0.64f, 0.62f, 0.56f, 0.56f, 0.53f, 0.52f};

// RoleType::None stands for chips, which show a picture in place of figures. As nodes are reused,
// whatever one kind of goods sets must be set or cleared for the other as well.
void ShowGoods(Node& item, const ShopItem& goods, const Picture& chipIcon) {
    Node& modelPoint = item.Get("ModelPoint");
    modelPoint.DestroyChildren();
    if (goods.type == RoleType::None) {
        SetText(item, "ItemName/name", Localized("Game", "Chip"));
        item.Get<Sprite>("Card").color = MyTools::HexToColor("43BFC8");
    } else {
        const RoleMessageData& role = RolesMessage::Instance().GetRoleMessage(goods.type);
        SetText(item, "ItemName/name", Localized("UI", "Shop_ItemName", role.name, goods.level));
        item.Get<Sprite>("Card").color = role.color;
        PlaceSquad(modelPoint, role.uiPrefab, goods.level);
        // The table is indexed by the figures now standing there, less one: three figures take
        // 0.68. It covers one to nine, so a squad must have at least one figure and no more than
        // nine.
        modelPoint.SetLocalScale(kSquadScale[modelPoint.ChildCount() - 1]);
    }
    item.Get<Sprite>("Card/Pic").picture = chipIcon;
    item.Get("Card/Pic").SetActive(goods.type == RoleType::None);
    SetText(item, "Card/num", fmt::format("×{}", goods.num));
}

void ShowTag(Node& item, const ShopItem& goods) {
    // A discount takes precedence over a free price in the text. With neither, the tag is hidden
    // and its text does not matter.
    const bool discounted = goods.discount < DataManager::kFullPrice;
    item.Get("DiscountTips").SetActive(discounted || goods.price <= 0);

    // Chinese names the tenths that are still to pay, English the percentage that is taken off.
    const bool english = LanguageConfig::Instance().Language() == LanguageType::English;
    // The discount is held in tenths of the price: 8 shows as 100 - 80 = 20 in English and as 8
    // otherwise.
    const int figure = english ? 100 - 10 * goods.discount : goods.discount;
    SetText(item, "DiscountTips/Label",
            discounted ? Localized("UI", "Shop_Discount", figure) : Localized("Game", "Free"));
}

void ShowPrice(Node& item, const ShopItem& goods) {
    // A sold item loses its press animation, and the BuyFlag mark takes the place of the price.
    item.Get<PressAnimation>().SetEnabled(!goods.buyFlag);
    item.Get("BuyFlag").SetActive(goods.buyFlag);
    item.Get("Price").SetActive(!goods.buyFlag);

    const bool free = goods.price <= 0;
    item.Get("Price/free").SetActive(free);
    item.Get("Price/coinicon").SetActive(!free && goods.priceType == MoneyType::Coin);
    item.Get("Price/gemicon").SetActive(!free && goods.priceType == MoneyType::Gem);
    // One decimal from a thousand on, so a price of 1500 reads "1.5K".
    SetText(item, "Price/num", free ? "" : UIManager::ToUINumString(goods.price, 1));
}

}  // namespace

void ShopUI::Describe(Fields& fields) {
    SideWindow::Describe(fields);
    fields("itemPrefab", itemPrefab);
    fields("itemParent", itemParent);
    fields("chipIcon", chipIcon);
}

void ShopUI::OnCreate() {
    SetUpWindow(Localized("UI", "Shop_Title"), "商店");
    SetText(*window, "BackGround/Tips", Localized("UI", "Shop_SubTitle"));
    SetText(*window, "Refresh_Button/Label", Localized("UI", "Shop_Refresh"));
    // Kept as a pattern with {0} for minutes and {1} for seconds, which UpdateShopTime fills in.
    timeString = Localized("UI", "Shop_TimeCount");
    BindButton(*window, "Refresh_Button", this, "商店_立即刷新", [this] { Restock(); });
    // The nodes must exist before the update event is bound, since UpdateShopItem looks them up by
    // slot.
    CreateItems();

    DataManager::Instance()->UpdateShopItemEvent.Set(this, &ShopUI::UpdateShopItem);
    DataManager::Instance()->UIShopTokenUpdateEvent.Add(this, [this](std::int64_t) { ShowRestockPrice(); });
}

void ShopUI::OnStart() {
    UpdateShopItem();
    ShowRestockPrice();
}

void ShopUI::CreateItems() {
    // Written on the template before it is copied, so that each item carries these texts from the
    // start.
    SetText(*itemPrefab, "BuyFlag/label", Localized("UI", "Shop_BupTips"));
    SetText(*itemPrefab, "Price/free", Localized("UI", "Shop_FreeGet"));
    for (int index = 0; index < DataManager::Instance()->ShopItemNum(); ++index) {
        Node& item = Instantiate(*itemPrefab, itemParent.Get());
        item.SetActive(true);
        item.Get("ModelPoint").SetActive(false);
        // The handler is tied to the slot, not to the goods, so it stays right when the stock
        // changes.
        BindButton(item, "", this, fmt::format("商店_购买_{}", index), [this, index] { ItemBuyClick(index); });
        itemList.emplace_back(item);
    }
    itemParent->Get<GridLayout>().Reposition();
}

void ShopUI::WindowDisplay(bool isShow) {
    SideWindow::WindowDisplay(isShow);
    // The figures are switched on and off with the window, apart from the panel's fade.
    // CreateItems leaves them off until the first opening.
    for (const Ref<Node>& item : itemList) item->Get("ModelPoint").SetActive(isShow);
    if (isShow) CheckNotice(false);
    UIManager::Instance()->MoneyMessageDisplay(MoneyType::Chip, isShow);
    UIManager::Instance()->MoneyMessageDisplay(MoneyType::ShopToken, isShow);
}

void ShopUI::UpdateShopItem() {
    const std::vector<ShopItem>& stock = DataManager::Instance()->ShopItemMessageList();
    for (std::size_t slot = 0; slot < stock.size(); ++slot) {
        // There must be a node for each slot in stock; at() throws if the stock has outgrown
        // ShopItemNum as it was at creation.
        Node& item = *itemList.at(slot);
        ShowGoods(item, stock[slot], chipIcon);
        ShowTag(item, stock[slot]);
        ShowPrice(item, stock[slot]);
    }
    // New stock raises the red dot, and opening the window lowers it.
    CheckNotice(true);
}

void ShopUI::UpdateShopTime() {
    const int seconds = FloorToInt(DataManager::Instance()->ShopRefreshTimeCount());
    // The start value of -1 lets the first count through, even a count of zero.
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    // 125 seconds fill in as 2 and 5; the seconds are not padded with a zero.
    const std::string withMinutes = ReplaceAll(timeString, "{0}", std::to_string(seconds / 60));
    SetText(*window, "BackGround/TimeTips", ReplaceAll(withMinutes, "{1}", std::to_string(seconds % 60)));
}

void ShopUI::CheckNotice(bool isShow) {
    DataManager::Instance()->UpdateShopItemNotice = isShow;
    ShowNotice(isShow);
}

void ShopUI::ItemBuyClick(int index) {
    Log::Info("ItemBuyClick{}", index);
    if (DataManager::Instance()->BuyShopItem(index)) SoundPlayer::Instance()->PlaySound(SoundType::UI, "unlock");
}

void ShopUI::Restock() {
    // Captures nothing, so it can be handed to the video and run after this function has returned.
    const auto refresh = [] { DataManager::Instance()->RefreshShop(); };
    // Spans both the spending of the token and the restock, so that the two are saved together.
    const DataSave::Batch purchase;
    if (DataManager::Instance()->UseShopToken(kRestockTokens)) {
        refresh();
    } else {
        AdsControl::Instance()->WatchVideo("刷新商店", this, refresh);
    }
}

void ShopUI::ShowRestockPrice() {
    // Uses the same token count as Restock, so the icon tells how the next restock will be paid
    // for.
    const bool hasToken = DataManager::Instance()->EnoughShopToken(kRestockTokens, false);
    window->Get("Refresh_Button/tokenicon").SetActive(hasToken);
    window->Get("Refresh_Button/icon").SetActive(!hasToken);
}

}  // namespace tarvek
