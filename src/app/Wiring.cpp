/*
 * Joins the game's modules to the engine and tries out the content before play. WireGame registers
 * the component types, sets the scope that callbacks run in, and hands the data layer the
 * functions through which it reaches the board, the heroes and the windows. CheckContent then
 * opens prefabs and tables for the sake of the errors they may throw, and keeps nothing itself. It
 * looks up components in prefabs, so WireGame has to run first.
 */
#include "app/Wiring.h"

#include "ads/Components.h"
#include "battle/Components.h"
#include "battle/Hero.h"
#include "battle/SceneMessageConfig.h"
#include "board/Components.h"
#include "board/MatrixEnemyConfig.h"
#include "board/MatrixMaker.h"
#include "data/Components.h"
#include "data/DataSave.h"
#include "data/GameCallbacks.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/PoolObject.h"
#include "data/RolesConfig.h"
#include "data/RolesMessage.h"
#include "devscenes/Components.h"
#include "engine/core/Diagnostics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "tutorial/Components.h"
#include "ui/Components.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

// Flattens the level's formations into one list, wave after wave and column after column. The
// borders between waves are lost.
std::vector<MatrixDate> EnemyCells(int sceneLevel) {
    std::vector<MatrixDate> cells;
    for (const Formation& wave : MatrixEnemyConfig::Instance().GetMatrixEnemyList(sceneLevel).formations) {
        for (const auto& column : wave) cells.insert(cells.end(), column.begin(), column.end());
    }
    return cells;
}

std::vector<float> HeroSkillValues(const Prefab& prefab, int level) {
    const Hero* hero = TemplateOf(prefab).Find<Hero>();
    if (!hero) throw ContentError(Assets::DisplayName(AssetKind::Prefab, prefab.path) + " has no Hero");
    return hero->GetHeroSkillValue(level);
}

// In the one-button message box, which waits for the player, since a timed message could pass unread.
void TellSaveFailed(bool busy) {
    // In a scene without this box nothing is shown, and the failure is not marked as read.
    const Ref<Node> box = Scene::Find("UI Root/Toast/buttonwindow");
    if (!box) return;
    UIManager::ToastButtonWindow(busy ? Localized("Toast", "SaveBusy") : Localized("Toast", "SaveFailed"));
    // The press comes long after this function has returned, so the handler holds its own copy of
    // the Ref. Only the player's confirmation marks the failure as read.
    BindButton(*box, "Confirm_Button", box, [box] {
        DataSave::SaveFailureRead();
        FadeWindow(false, *box);
    });
}

// Visits the whole tree, since a figure's models may hang on any child. The model itself is not
// used: asking for it here brings out a broken one now and not in the middle of a fight.
void LoadFigures(const Node& node) {
    if (const auto* renderer = node.Find<ModelRenderer>()) renderer->GetModel();
    for (const Node* child : node.Children()) LoadFigures(*child);
}

// The figure that fights, and the one that windows show.
void LoadFigures(const RoleMessageData& role) {
    LoadFigures(TemplateOf(role.prefab));
    LoadFigures(TemplateOf(role.uiPrefab));
}

}  // namespace

void CheckContent() {
    // The results are unused; asking for the instances is what gets these tables read.
    LanguageConfig::Instance();
    SceneMessageConfig::Instance();
    for (int kind = 0; kind < RolesConfig::Instance().TypeNum(); ++kind) {
        // The cast relies on the role types being numbered from 0 without gaps. Heroes have an
        // index of their own, so the loop below has to translate it into a role type.
        LoadFigures(RolesMessage::Instance().GetRoleMessage(static_cast<RoleType>(kind)));
    }
    for (int hero = 0; hero < HerosConfig::Instance().TypeNum(); ++hero) {
        LoadFigures(HerosMessage::Instance().GetHeroMessage(HerosConfig::GetRoleTypeByHeroIndex(hero)));
    }
    // Without its cells there is no board, and without the pool's projectiles no ranged blow lands.
    const auto* board = TemplateOf(Prefab("board/Board")).Find<MatrixMaker>();
    if (!board) throw ContentError("prefabs/board/Board.json has no MatrixMaker");
    LoadFigures(TemplateOf(board->gridObj));
    LoadFigures(TemplateOf(board->gridHelperObj));
    const auto* pool = TemplateOf(Prefab("systems/Pool")).Find<PoolObject>();
    if (!pool) throw ContentError("prefabs/systems/Pool.json has no PoolObject");
    for (const PoolObject::PoolMessage& entry : pool->poolMessage) LoadFigures(TemplateOf(entry.prefab));
    // A level whose formation cannot be read would have no enemies.
    for (const std::string& table : Assets::List(AssetKind::Table)) {
        // The first test wants the folder at the start of the name, while the second accepts its
        // text anywhere in it. Other tables are not formations and are passed over.
        if (table.starts_with("MatrixEnemyNew/") || table.find("_StartFight") != std::string::npos) {
            MatrixEnemyConfigList::Load(table);
        }
    }
}

void WireGame() {
    ComponentRegistry& registry = ComponentRegistry::Current();
    RegisterDataComponents(registry);
    RegisterBoardComponents(registry);
    RegisterBattleComponents(registry);
    RegisterWindowComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterAdComponents(registry);
    RegisterDevSceneComponents(registry);

    // Whatever one input or one callback causes is stored in one commit, or, if it fails half-way, not at all.
    SetCallbackScope(&DataSave::RunAsOneAction);

    GameCallbacks& callbacks = GameCallbacks::Current();
    // These are plain functions with no object behind them, so they are set without an owner.
    callbacks.toast.Set(Owner::None(), &UIManager::Toast);
    callbacks.saveFailed.Set(Owner::None(), &TellSaveFailed);
    callbacks.enemyCells.Set(Owner::None(), &EnemyCells);
    callbacks.heroSkillValues.Set(Owner::None(), &HeroSkillValues);
}

}  // namespace tarvek
