#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One class of the application that hosts the game, with the settings it exposes as fields.
class HostObject {
public:
    explicit HostObject(const std::map<std::string, std::string, std::less<>>& fields) : fields(&fields) {}

    // A field that the host does not set reads as false or as empty.
    bool Flag(std::string_view field) const;
    std::string Text(std::string_view field) const;

private:
    const std::map<std::string, std::string, std::less<>>* fields;
};

// Why the host has no setting of this name that takes this value, or nothing when it has. Its settings are the flags
// LanguageZh, DebugMode, GameTestMode and FreeAdFlag, which are true or false, and the texts AdID, AdKey, RewardAdID,
// IntersititiaID, BannerID and AnalyticsKey.
std::optional<std::string> RefuseHostSetting(std::string_view name, std::string_view value);

// The application around the game: its settings, its data folder and its way of opening links.
// Reached through Provided<Host>(). A desktop has one table of settings, which serves every host class.
class Host {
public:
    explicit Host(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    HostObject Create(std::string_view /*className*/) const { return HostObject{fields}; }

    void SetField(const std::string& name, std::string value) { fields[name] = std::move(value); }
    // Takes over the fields of a JSON object. Throws a ContentError that names the file and the key, also for a setting
    // that RefuseHostSetting refuses.
    void ReadFields(const std::filesystem::path& file);

    const std::filesystem::path& DataFolder() const { return dataFolder; }

    // Asks the system to show a link; throws when it cannot.
    std::function<void(const std::string& link)> openLink = [](const std::string&) {};

private:
    std::filesystem::path dataFolder;
    std::map<std::string, std::string, std::less<>> fields;
};

}  // namespace engine
