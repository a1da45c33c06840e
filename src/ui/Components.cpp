/*
 * Adds the components of the UI windows to the engine's registry in a single call; a component
 * joins by having its header included and its class listed here.
 */
#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/CardUI.h"
#include "ui/DailyCoinUI.h"
#include "ui/DailyUI.h"
#include "ui/HeroNewUI.h"
#include "ui/HeroUI.h"
#include "ui/MissionUI.h"
#include "ui/MoneyEffect.h"
#include "ui/PageNode.h"
#include "ui/ShopUI.h"
#include "ui/UIManager.h"

namespace tarvek {

void RegisterWindowComponents(engine::ComponentRegistry& registry) {
    registry
        .Add<UIManager, CardUI, DailyCoinUI, DailyUI, HeroNewUI, HeroUI, MissionUI, MoneyEffect, PageNode, ShopUI>();
}

}  // namespace tarvek
