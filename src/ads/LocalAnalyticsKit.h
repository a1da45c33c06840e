#pragma once

#include <cstdint>
#include <filesystem>

#include "ads/AnalyticsKit.h"

namespace tarvek {

// Appends each event to a file, one line of JSON an event. Nothing leaves the machine, so it has no use for a key or
// an account. A full file becomes FILE.1, in place of the one before.
class LocalAnalyticsKit final : public AnalyticsKit {
public:
    static constexpr std::uintmax_t kRotateAtBytes = std::uintmax_t{512} * 1024;

    explicit LocalAnalyticsKit(std::filesystem::path file) : file(std::move(file)) {}

    void Start(const std::string& /*appKey*/, const std::string& /*channel*/) override {}
    std::string DeviceId() const override { return "local"; }
    void SetAccount(const std::string& /*id*/) override {}
    void Send(const std::string& name, const Parameters& parameters) override;

private:
    std::filesystem::path file;
};

}  // namespace tarvek
