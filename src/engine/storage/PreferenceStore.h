#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The store cannot be opened or written. The text is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another program held the file for longer than a write waits for it: nothing is wrong with the device.
class StorageBusy : public StorageError {
public:
    using StorageError::StorageError;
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

    // A commit waits a few seconds for another program that holds the file, but after one that has waited in vain,
    // the next only try, until one succeeds. This makes the next one wait again.
    void WaitForOthers();

    // Writes from the first BeginBatch to its matching EndBatch are one commit, made by the outer EndBatch, which
    // throws as Write does. Batches nest; the inner ones only join the outer. A batch ended with `keep` false takes
    // back every write made since its BeginBatch, its inner batches' included, and commits what is left. A batch
    // without writes commits nothing.
    void BeginBatch() { ++depth; }
    // Answers whether the batch wrote anything.
    bool EndBatch(bool keep = true);

    // While held, no commit is made, batch or not: the writes wait to go together at the first commit after Release.
    // For a piece of work that spans frames and ends when someone else says so. Holds do not nest.
    void Hold() { held = true; }
    void Release();
    bool Held() const { return held; }

    // Whether some written value has not reached storage yet.
    bool Pending() const { return !pending.empty(); }
    // The keys of those values.
    std::vector<std::string> PendingKeys() const;

    // What storage holds.
    const std::map<std::string, std::string>& All() const { return values; }

private:
    struct Database;

    std::unique_ptr<Database> database;
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> pending;
    using Undo = std::map<std::string, std::optional<std::string>>;

    // The undo of the innermost open batch, made when it first writes.
    Undo& Innermost();

    // Batches are opened around nearly every callback of the game, and most of them write nothing, so an open batch
    // costs a count; only those that write have an entry here, with their depth and what their writes replaced in
    // `pending`: the value there, or nothing.
    int depth = 0;
    std::vector<std::pair<int, Undo>> undo;
    bool held = false;
};

}  // namespace engine
