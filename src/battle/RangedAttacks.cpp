// The strikes that send a projectile in place of a blow.
#include "battle/Hero.h"
#include "battle/Projectiles.h"
#include "engine/core/Random.h"

namespace tarvek {
namespace {

constexpr float kArrowSpeed = 18;
constexpr float kHeroArrowSpeed = 20;
constexpr float kWeakestThrow = 300;
constexpr float kStrongestThrow = 500;

}  // namespace

void Archer::Attack() {
    if (!Target()) return;
    ShootArrow(*this, "Arrow", kArrowSpeed);
    AttackCheck();
}

void Staff::Attack() {
    if (!Target()) return;
    ThrowFireBall(*this, "FireBall", "FireBallExplosion", Random::Range(kWeakestThrow, kStrongestThrow));
    AttackCheck();
}

void ArcherHero::Attack() {
    if (!Target()) return;
    ShootArrow(*this, "ArrowHero", kHeroArrowSpeed);
    // An arrow that hits earns this a second time.
    ChangeEnergy("add", "attack");
    AttackCheck();
}

void StaffHero::Attack() {
    if (!Target()) return;
    ThrowFireBall(*this, "FireBallHero", "FireBallExplosionHero", kStrongestThrow);
    AttackCheck();
}

}  // namespace tarvek
