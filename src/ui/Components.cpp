#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/CardUI.h"
#include "ui/HeroNewUI.h"
#include "ui/HeroUI.h"
#include "ui/PageNode.h"
#include "ui/UIManager.h"

namespace tarvek {

void RegisterWindowComponents(engine::ComponentRegistry& registry) {
    registry.Add<UIManager, CardUI, HeroNewUI, HeroUI, PageNode>();
}

}  // namespace tarvek
