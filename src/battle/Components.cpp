/*
 * Hands the battle's component types to a registry in a single call, grouped as managers and
 * links, plain units, heroes, unit behaviour, projectiles and scenery. The types are passed as
 * template arguments, so a new one needs its header included here as well as its name in a group.
 */
#include "battle/Components.h"

#include "battle/BoostHeroes.h"
#include "battle/CameraController.h"
#include "battle/EnvironmentControl.h"
#include "battle/FightControl.h"
#include "battle/HeroMessageLink.h"
#include "battle/HpLink.h"
#include "battle/Projectiles.h"
#include "battle/Rock.h"
#include "battle/Scenery.h"
#include "battle/SoldierAI.h"
#include "battle/SoldierActor.h"
#include "battle/StrikeHeroes.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterBattleComponents(ComponentRegistry& registry) {
    registry.Add<FightControl, CameraController, HpLink, HeroMessageLink>();
    registry.Add<Shield, Archer, Staff, Sword, Cavalry>();
    registry.Add<Hero1, Hero2, Hero3, Hero4, Hero5, Hero6, Hero7, Hero8, Hero9, Hero10>();
    registry.Add<SoldierAI, CavalryAi, HeroAI, RoleActor, HeroActor, ActorEvent, BigHeadMode>();
    registry.Add<Bullet, ArrowMove, AttackCheck>();
    registry.Add<EnvironmentControl, Rock, CloudsControl, SunControl, FireLightControl, GUIText_Color>();
}

}  // namespace tarvek
