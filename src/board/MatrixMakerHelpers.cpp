/*
 * Builds the helper slots, lays them out in a centred column and fills the owned ones with units.
 * InitHelperMatrix makes the cells and then announces how many the player has; UpdateHelperMatrix
 * turns a count into helperNum, positions, titles and a price tag. CallHelperMatrix fills the
 * slots below helperNum and sets helperSet, after which each later layout refills the column by
 * itself.
 */
#include <algorithm>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "ui/UIManager.h"

namespace tarvek {

void MatrixMaker::InitHelperMatrix() {
    DataManager& data = *DataManager::Instance();
    helperMaxNum = static_cast<int>(data.unlockHelperCondition.size());
    for (int slot = 0; slot < helperMaxNum; ++slot) {
        Node& node = Instantiate(gridHelperObj, gridHelperParent.Get());
        node.SetLocalRotation(TemplateOf(gridObj).LocalRotation());
        gridList_Helper.emplace_back(slot, node, 0, TeamEnum::Player, RoleType::None, GridMessage::Roles{}, true, true);
    }
    data.UnlockHelperMatrixEvent(data.HelperMatrixCount());
}

void MatrixMaker::UpdateHelperMatrix(int owned) {
    helperNum = owned;
    // The slots owned, and the next one for sale. The first is a gift, so it is never offered.
    const int shown = owned < 1 ? 0 : std::min(owned + 1, helperMaxNum);
    for (GridMessage& cell : gridList_Helper) {
        Node& node = *cell.gridObj;
        // Centres the shown slots on the parent: with 3 owned of 5, 4 are shown and the middle is
        // 1.5, so at the default spacing slot 0 lies at z 5.625 and slot 3 at -5.625.
        const float fromCenter = static_cast<float>(cell.id) - static_cast<float>(shown - 1) * 0.5f;
        node.SetLocalPosition({0, 0, -fromCenter * gridDistance});
        node.SetActive(cell.id < shown);
        cell.UpdateRolePosition();

        // Once all slots are owned no id equals the count, so no price shows.
        const bool forSale = cell.id == owned;
        node.Get("Title").SetActive(!forSale);
        node.Get("Lock").SetActive(forSale);
        if (forSale) ShowHelperPrice(node.Get("Lock"), cell.id);
    }
    if (helperSet) CallHelperMatrix(false);
}

std::vector<MatrixMaker::HelperRole> MatrixMaker::GetHelperRoleList() const {
    const DataManager& data = *DataManager::Instance();
    return {{RoleType::Cavalry, std::max(data.HelperMinLevel(), data.GetRoleUnlockLevel(RoleType::Shield))}};
}

void MatrixMaker::CallHelperMatrix(bool withSound) {
    const std::vector<HelperRole> choices = GetHelperRoleList();
    for (GridMessage& cell : gridList_Helper) {
        // Ids rise along the list as InitHelperMatrix made it, so the first unowned slot ends the
        // work.
        if (cell.id >= helperNum) break;
        cell.gridObj->Get("Title").SetActive(false);
        // Keeps a repeated call from placing a second unit in a filled slot.
        if (!cell.IsEmpty()) continue;
        const HelperRole& helper = choices[Random::Range(0, static_cast<int>(choices.size()))];
        AddGridRolesByPoint(TeamEnum::Player, helper.type, helper.level, {cell.id, 0}, true, true);
    }
    GameControl::Instance()->UpdateLivePower();
    if (withSound) SoundPlayer::Instance()->PlaySound(SoundType::UI, "win");
    helperSet = true;
}

bool MatrixMaker::CallHelperMatrixCheck() const {
    if (helperSet) UIManager::ShowToast("CallHelper_Success");
    return !helperSet;
}

void MatrixMaker::ShowHelperPrice(Node& lock, int slot) const {
    const DataManager::UnlockHelperMessage& row = DataManager::Instance()->unlockHelperCondition.at(slot);
    // For another currency both icons stay as they are.
    if (row.priceType == MoneyType::Coin || row.priceType == MoneyType::Gem) {
        lock.Get("coin").SetActive(row.priceType == MoneyType::Coin);
        lock.Get("gem").SetActive(row.priceType == MoneyType::Gem);
    }
    lock.Get<TextMesh>("num").text = UIManager::ToUINumString(row.price, 1);
}

}  // namespace tarvek
