#pragma once

#include <map>
#include <string>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tarvek {

// Repeating timers by name, on scaled game time and across scene loads. A timer fires at most once a frame and then
// counts from 0 again. Its action may add and remove timers.
class TimeSchedule : public Component {
public:
    static Ref<TimeSchedule> Instance();

    // A name that is already in use gets the new timer in place of the old.
    void AddTimeSchedule(Owner owner, const std::string& name, float gap, Action triggerEvent);
    void RemoveTimeSchedule(const std::string& name);

    void OnUpdate() override;

private:
    struct TimeEvent {
        Delegate<void()> triggerEvent;
        float gap = 0;
        float timeCount = 0;
    };

    std::map<std::string, TimeEvent> timeEventList;
};

}  // namespace tarvek
