/*
 * Checks the shop window against a planted stock of six items, so that prices, discounts and goods
 * are known beforehand. The fixture plants the stock before any game starts, and a test adds the
 * money or token it needs and then opens the window. Buy only taps a slot; whether a sale took
 * place is read from the slot's marks, the player's money and the save. The tests cover the
 * display in both languages, the limits on buying, and the three ways in which the stock is
 * renewed.
 */
#include "SideWindowTest.h"
#include "data/RolesMessage.h"

namespace tarvek {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;

class ShopWindowTest : public SideWindowTest {
protected:
    ShopWindowTest() : SideWindowTest("Shop") {
        // A discount is given in tenths of the full price, so 8 means 20% off and 10 none. Price
        // type 0 is paid in coins and 1 in gems. The last item, of type -1, is a pack of 12 chips.
        PlantSave({{"ShopRound", "0"}, {"ShopItemMessages", R"([
            {"type":0,"level":1,"num":1,"priceType":0,"price":0,"discount":10,"buyFlag":false},
            {"type":1,"level":2,"num":1,"priceType":0,"price":400,"discount":8,"buyFlag":false},
            {"type":0,"level":3,"num":1,"priceType":0,"price":0,"discount":6,"buyFlag":false},
            {"type":0,"level":4,"num":1,"priceType":0,"price":12345,"discount":7,"buyFlag":false},
            {"type":4,"level":10,"num":1,"priceType":1,"price":5,"discount":10,"buyFlag":false},
            {"type":-1,"level":0,"num":12,"priceType":1,"price":60,"discount":10,"buyFlag":false}])"}});
    }

    // The first item's path carries no index, the later ones do: slot 3 is
    // ItemList/UIGrid/Item[3].
    static std::string Item(int slot) {
        return slot == 0 ? "ItemList/UIGrid/Item" : fmt::format("ItemList/UIGrid/Item[{}]", slot);
    }
    std::string TextOf(int slot, const std::string& label) const { return Text(window + Item(slot) + "/" + label); }
    // Both marks must agree, so a slot that shows the sold flag and still a price does not count
    // as sold.
    bool IsSold(int slot) const { return IsOn(Item(slot) + "/BuyFlag") && !IsOn(Item(slot) + "/Price"); }
    void Buy(int slot) { Tap(window + Item(slot)); }
};

TEST_F(ShopWindowTest, ShowsGoodsPricesAndDiscountsAsEachLanguageWritesThem) {
    for (const bool chinese : {false, true}) {
        options.chinese = chinese;
        StartAndSettle();
        EXPECT_TRUE(HasDot());
        EXPECT_FALSE(IsOn(Item(4) + "/ModelPoint"));
        Open();
        EXPECT_FALSE(HasDot());

        // Slots 0 and 4 both have a discount of 10. The first is labelled as free because its
        // price is 0, while the other has no label at all.
        EXPECT_EQ(TextOf(0, "DiscountTips/Label"), Localized("Game", "Free"));
        EXPECT_TRUE(IsOn(Item(0) + "/Price/free"));
        EXPECT_EQ(TextOf(1, "DiscountTips/Label"), chinese ? "8折" : "-20%");
        // The stored price of 12345 is shown as it is, only shortened. The discount of 7 is not
        // taken off it again.
        EXPECT_EQ(TextOf(3, "Price/num"), "12.3K");
        EXPECT_EQ(TextOf(4, "ItemName/name"), chinese ? "骑兵LV.10" : "Cavalry LV.10");
        EXPECT_TRUE(IsOn(Item(4) + "/Price/gemicon") && !IsOn(Item(4) + "/Price/coinicon"));
        EXPECT_FALSE(IsOn(Item(4) + "/DiscountTips"));
        EXPECT_EQ(Scene::Get(window + Item(4) + "/ModelPoint").ChildCount(), 9);
        EXPECT_EQ(TextOf(5, "Card/num"), "×12");
    }
}

TEST_F(ShopWindowTest, SellsEachItemOnceAndOnlyWithMoneyAndRoom) {
    PlantSave({{"Gem", "70"}});
    StartAndSettle();
    Open();
    Buy(3);
    EXPECT_TRUE(Shows(Localized("Toast", "NotEnough_Coin")));
    // Slot 0 is pressed twice but may sell once. The chips in slot 5 cost 60 of the 70 gems, and
    // the units from slots 0, 1 and 2 use up the room on the board.
    for (const int slot : {0, 0, 1, 5, 2}) Buy(slot);
    EXPECT_EQ(Data().Coin(), 100);
    EXPECT_EQ(Data().Chip(), 12);

    // The 10 gems left would cover the price of 5, so the full board alone stops this purchase,
    // and no gems may be taken for it.
    Buy(4);
    EXPECT_TRUE(Shows(Localized("Toast", "Full_Grid")));
    EXPECT_EQ(Data().Gem(), 10);
    EXPECT_THAT(Analytics(), Contains(EndsWith("商店_购买_0")).Times(2));

    ComeBack(60);
    Open();
    // Sales must outlast a restart: slots 0, 1, 2 and 5 stay sold, and the two refused ones stay
    // for sale.
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(IsSold(slot), slot != 3 && slot != 4) << slot;
}

TEST_F(ShopWindowTest, RestocksForATokenThenForAVideoAndWhenTheRoundEnds) {
    PlantSave({{"ShopToken", "1"}});
    StartAndSettle();
    Open();
    Buy(0);
    EXPECT_TRUE(IsOn("Refresh_Button/tokenicon"));
    Tap(window + "Refresh_Button");
    EXPECT_FALSE(IsSold(0));
    EXPECT_EQ(Saved("ShopToken"), "0");
    EXPECT_EQ(Saved("ShopRound"), "1");

    EXPECT_FALSE(IsOn("Refresh_Button/tokenicon"));
    Tap(window + "Refresh_Button");
    // Without a token the same button starts a video, and the round must not advance until that
    // video is over.
    EXPECT_TRUE(player->AdShowing());
    EXPECT_EQ(Saved("ShopRound"), "1");
    Wait(4);
    EXPECT_EQ(Saved("ShopRound"), "2");

    Buy(0);
    // Skips all but the last 70 seconds of a round of 1800, so the stock is still the old one on
    // return. The countdown is then caught at 59 seconds, and waiting 61 more passes the end of
    // the round.
    ComeBack(1800 - 70);
    Open();
    EXPECT_TRUE(IsSold(0));
    WaitUntil([&] { return Shows("0m 59s"); }, 15);
    Wait(61);
    EXPECT_FALSE(IsSold(0));
    EXPECT_TRUE(HasDot());
    EXPECT_EQ(Saved("ShopRound"), "3");
}

}  // namespace
}  // namespace tarvek
