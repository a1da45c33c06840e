/*
 * Adds the component types of the data layer to the given registry in one call; each type named
 * there needs its header included above.
 */
#include "data/Components.h"

#include "data/DataManager.h"
#include "data/GameTime.h"
#include "data/ParticleMaker.h"
#include "data/PicAnimation.h"
#include "data/PoolObject.h"
#include "data/SoundPlayer.h"
#include "data/TimeSchedule.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterDataComponents(engine::ComponentRegistry& registry) {
    registry.Add<DataManager, GameTime, ParticleAutoDestroy, ParticleMaker, PicAnimation, PoolObject, PPTextureManage,
                 SoundPlayer, TimeSchedule>();
}

}  // namespace tarvek
