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

    // The latest value written, whether it has reached storage or not. Empty for a missing key.
    std::string Read(const std::string& key) const;

    // One commit, which also carries every value still pending; inside a batch, nothing until the batch ends. When
    // the commit does not reach storage this throws a StorageError: storage keeps its last good values, and the new
    // ones stay pending, to go with the next commit.
    void Write(const std::string& key, const std::string& value);

    // Tries again to store what is pending, outside a batch. Throws a StorageError as Write does.
    void Flush();

    // Writes from the first BeginBatch to its matching EndBatch are one commit, made by the outer EndBatch, which
    // throws as Write does. Batches nest; the inner ones only join the outer.
    void BeginBatch() { ++batchDepth; }
    void EndBatch();

    // Whether some written value has not reached storage yet.
    bool Pending() const { return !pending.empty(); }

    // What storage holds.
    const std::map<std::string, std::string>& All() const { return values; }

private:
    struct Database;

    std::unique_ptr<Database> database;
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> pending;
    int batchDepth = 0;
};

}  // namespace engine
