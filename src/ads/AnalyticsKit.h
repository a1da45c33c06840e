#pragma once

#include <map>
#include <string>

namespace tarvek {

// What the game needs of an analytics service's client kit. A real kit would be wrapped in this and handed in by app/
// in place of LocalAnalyticsKit.
class AnalyticsKit {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsKit() = default;

    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual std::string DeviceId() const = 0;
    virtual void SetAccount(const std::string& id) = 0;
    virtual void Send(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace tarvek
