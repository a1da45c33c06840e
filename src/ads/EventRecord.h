#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Types.h"
#include "engine/scene/Component.h"

namespace tarvek {

// Names the game's analytics events and hands them to the analytics kit. All detail travels in the event's name:
// a category, then each piece of detail after an underscore. The first copy in a scene serves the whole run.
class EventRecord : public Component {
public:
    // Keys and values in the order they were added. Only the values are sent.
    using DetailMap = std::vector<std::pair<std::string, std::string>>;

    static Ref<EventRecord> Instance();

    void OnCreate() override;
    void OnStart() override;

    // `eventID` is "Level", "ButtonClick", "ADClick" or "WindowOpen".
    void EventRecordTD(std::string_view eventID, std::string_view otherMessage);
    void EventRecordTD(std::string_view eventID, const DetailMap& otherMessage);
};

}  // namespace tarvek
