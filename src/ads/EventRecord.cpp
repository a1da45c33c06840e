/*
 * Builds analytics event names and sends them through the provided kit. The surviving copy starts
 * the kit in OnCreate and names the account in OnStart, so the account is set on a kit already
 * started. Both forms of EventRecordTD end in one Send with no parameters.
 */
#include "ads/EventRecord.h"

#include "ads/AnalyticsKit.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

constexpr const char* kHostClass = "com.zentrolix.android.KestrovaneID";
constexpr const char* kKeyField = "AnalyticsKey";
constexpr const char* kChannel = "desktop";

constexpr std::pair<std::string_view, std::string_view> kCategories[] = {
    {"Level", "关卡进度"},
    {"ButtonClick", "按钮点击"},
    {"ADClick", "广告"},
    {"WindowOpen", "界面开启"},
};

// An ID that is not in the table serves as its own category, so a new event is still sent, under
// its raw name.
std::string CategoryOf(std::string_view eventID) {
    for (const auto& [id, category] : kCategories) {
        if (id == eventID) return std::string(category);
    }
    return std::string(eventID);
}

}  // namespace

Ref<EventRecord> EventRecord::Instance() {
    return RunLocal<Ref<EventRecord>>();
}

void EventRecord::OnCreate() {
    // A later copy removes itself before it reaches the kit, which is therefore not started again
    // by a scene load.
    if (Instance()) return GetNode().Destroy();
    RunLocal<Ref<EventRecord>>() = this;
    Scene::KeepAcrossLoads(GetNode());

    const std::string key = Provided<Host>().Create(kHostClass).Text(kKeyField);
    Log::Info("analytics: starting");
    Provided<AnalyticsKit>().Start(key, kChannel);
    Log::Info("analytics: started");
}

void EventRecord::OnStart() {
    Log::Info("analytics: naming the account after the device");
    AnalyticsKit& kit = Provided<AnalyticsKit>();
    kit.SetAccount(kit.DeviceId());
}

void EventRecord::EventRecordTD(std::string_view eventID, std::string_view otherMessage) {
    // An empty message becomes an empty list, as an empty value would leave a trailing underscore
    // on the name.
    EventRecordTD(eventID, otherMessage.empty() ? DetailMap{} : DetailMap{{"", std::string(otherMessage)}});
}

void EventRecord::EventRecordTD(std::string_view eventID, const DetailMap& otherMessage) {
    std::string name = CategoryOf(eventID);
    // "ADClick" with the message "shop" is sent as "广告_shop".
    for (const auto& [key, value] : otherMessage) name += "_" + value;
    Provided<AnalyticsKit>().Send(name, {});
}

}  // namespace tarvek
