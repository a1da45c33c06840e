#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// The store cannot be opened or written. The text is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts by key that outlive the run, in one SQLite file. Reached through Provided<PreferenceStore>().
class PreferenceStore {
public:
    // Opens or makes the file, and claims it against other copies of the game. A file that is no database is set
    // aside under another name. Throws a StorageError.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();

    // Empty for a missing key.
    std::string Read(const std::string& key) const;

    // One commit. When it does not reach storage this throws a StorageError, and the last good value stays.
    void Write(const std::string& key, const std::string& value);

    const std::map<std::string, std::string>& All() const { return values; }

private:
    struct Database;

    std::unique_ptr<Database> database;
    std::map<std::string, std::string> values;
};

}  // namespace engine
