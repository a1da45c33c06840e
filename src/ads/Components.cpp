/*
 * Adds the advertising, analytics and local ad kit components to the registry that the caller
 * passes in.
 */
#include "ads/Components.h"

#include "ads/AdNetworkSdk.h"
#include "ads/AdsControl.h"
#include "ads/EventRecord.h"
#include "ads/LocalAdKit.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterAdComponents(engine::ComponentRegistry& registry) {
    registry.Add<AdsControl, AdNetworkSdk, EventRecord, LocalAdKit>();
}

}  // namespace tarvek
