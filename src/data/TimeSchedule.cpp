/*
 * Keeps named timers in a map and fires those whose gap has passed, in order of name.
 */
#include "data/TimeSchedule.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace tarvek {

Ref<TimeSchedule> TimeSchedule::Instance() {
    // Held by reference, so the assignments below fill the run's own slot. A timer component
    // already in the scene is adopted before a new one is made.
    Ref<TimeSchedule>& known = RunLocal<Ref<TimeSchedule>>();
    if (!known) {
        known = Scene::FindComponent<TimeSchedule>();
        if (!known) known = Scene::CreateNode("QOR_TimeSchedule").Add<TimeSchedule>();
        Scene::KeepAcrossLoads(known->GetNode());
    }
    return known;
}

void TimeSchedule::AddTimeSchedule(Owner owner, const std::string& name, float gap, Action triggerEvent) {
    if (timeEventList.contains(name)) Log::Info("AddTimeSchedule Override,Already have Key:{}", name);
    // Replaces the whole entry, so an overridden timer also starts counting from 0.
    TimeEvent& timer = timeEventList[name] = {.gap = gap};
    timer.triggerEvent.Set(owner, std::move(triggerEvent));
}

void TimeSchedule::RemoveTimeSchedule(const std::string& name) {
    if (timeEventList.erase(name) == 0) Log::Error("RemoveTimeSchedule fail,Did not find the Key:{}", name);
}

void TimeSchedule::OnUpdate() {
    std::vector<std::string> due;
    for (auto& [name, timer] : timeEventList) {
        timer.timeCount += Time::Delta();
        if (timer.timeCount < timer.gap) continue;
        // The surplus is dropped: with a gap of 1 and frames of 0.4, it fires at 1.2 and next at
        // 2.4.
        timer.timeCount = 0;
        due.push_back(name);
    }
    // Actions run only after the walk, since they may change the map. Looking the name up again
    // skips a timer that an earlier action removed.
    for (const std::string& name : due) {
        const auto entry = timeEventList.find(name);
        if (entry != timeEventList.end()) entry->second.triggerEvent();
    }
}

}  // namespace tarvek
