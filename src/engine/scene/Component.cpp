#include "engine/scene/Component.h"

#include "engine/core/Diagnostics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before its creation a component only remembers the switch; its turn comes in file order.
    if (created) Refresh();
}

void Component::Refresh() {
    if (!created && node->IsActiveInTree()) {
        created = true;
        Guarded([this] { OnCreate(); });
    }

    // OnCreate may have switched the node off, or destroyed it.
    const bool shouldRun = enabled && node->IsActiveInTree();
    if (running == shouldRun) return;
    running = shouldRun;
    if (running) {
        Scheduler::Current().Admit(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

}  // namespace engine
