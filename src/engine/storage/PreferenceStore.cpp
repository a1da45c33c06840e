#include "engine/storage/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long a write waits for another program that holds the file, such as a backup, before it counts as failed. The
// game stands still meanwhile, which is better than telling the player that nothing can be saved. Once one has
// waited in vain, the next ones only try, until one gets through: what they carry waits in the store meanwhile.
constexpr int kBusyWaitMilliseconds = 3000;

// The file is there, but SQLite cannot make a store of it.
struct NotAStore : StorageError {
    using StorageError::StorageError;
};

// Held on the folder itself, so that it leaves no file behind and ends with the process however that ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor < 0) throw StorageError("cannot open " + folder.string() + ": " + std::strerror(errno));
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw StorageError("another copy of the game is already using " + folder.string());
        }
    }
    ~FolderLock() { close(descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

void SetAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int i = 2; fs::exists(aside); ++i) aside = file.string() + ".damaged" + std::to_string(i);

    std::error_code failure;
    fs::rename(file, aside, failure);
    if (failure) throw StorageError("cannot set the damaged " + file.string() + " aside: " + failure.message());
    for (const char* companion : {"-wal", "-shm"}) fs::rename(file.string() + companion, aside + companion, failure);
    Log::Warn("{} is not a saved game. It has been kept as {}, and a new game begins.", file.string(), aside);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

}  // namespace

struct PreferenceStore::Database {
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    explicit Database(const fs::path& file) : file(file), lock(fs::absolute(file).parent_path()) {}

    std::map<std::string, std::string> Open() {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        Check(result);
        if (sqlite3_db_readonly(opened, "main")) throw StorageError("cannot write " + file.string());
        sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);

        // With a write-ahead log, NORMAL loses no commit when the process is killed and never tears the file, and it
        // spares each of the many small saves a wait for the disk.
        Check(sqlite3_exec(opened,
                           "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)",
                           nullptr, nullptr, nullptr));
        put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        begin = Prepare("BEGIN IMMEDIATE");
        commit = Prepare("COMMIT");
        rollback = Prepare("ROLLBACK");

        std::map<std::string, std::string> entries;
        const Statement all = Prepare("SELECT key, value FROM prefs");
        while (Check(sqlite3_step(all.get())) == SQLITE_ROW)
            entries[ColumnText(all.get(), 0)] = ColumnText(all.get(), 1);
        return entries;
    }

    void Close() {
        for (Statement* statement : {&put, &begin, &commit, &rollback}) statement->reset();
        connection.reset();
    }

    // All of them or none.
    void Commit(const std::map<std::string, std::string>& entries) {
        try {
            Write(entries);
        } catch (const StorageBusy&) {
            Wait(false);
            throw;
        }
        Wait(true);
    }

    // Whether a commit waits for another program that holds the file.
    void Wait(bool wait) {
        if (wait == waiting) return;
        waiting = wait;
        sqlite3_busy_timeout(connection.get(), wait ? kBusyWaitMilliseconds : 0);
    }

    void Write(const std::map<std::string, std::string>& entries) const {
        Run(begin);
        try {
            for (const auto& [key, value] : entries) {
                sqlite3_reset(put.get());
                sqlite3_bind_text(put.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                sqlite3_bind_text(put.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                Check(sqlite3_step(put.get()));
            }
            Run(commit);
        } catch (const StorageError&) {
            if (!sqlite3_get_autocommit(connection.get())) {
                sqlite3_reset(rollback.get());
                sqlite3_step(rollback.get());
            }
            throw;
        }
    }

    void Run(const Statement& statement) const {
        sqlite3_reset(statement.get());
        Check(sqlite3_step(statement.get()));
    }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const std::string what = "cannot write " + file.string() + ": " + sqlite3_errmsg(connection.get());
        // The SQL is fixed, so a plain error means a table of some other shape.
        if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) throw NotAStore(what);
        if ((result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED) throw StorageBusy(what);
        throw StorageError(what);
    }

    fs::path file;
    FolderLock lock;
    bool waiting = true;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, &sqlite3_close};
    Statement put{nullptr, &sqlite3_finalize};
    Statement begin{nullptr, &sqlite3_finalize};
    Statement commit{nullptr, &sqlite3_finalize};
    Statement rollback{nullptr, &sqlite3_finalize};
};

PreferenceStore::PreferenceStore(const fs::path& file) : database(std::make_unique<Database>(file)) {
    try {
        values = database->Open();
    } catch (const NotAStore&) {
        database->Close();
        SetAside(file);
        values = database->Open();
    }
}

PreferenceStore::~PreferenceStore() = default;

std::string PreferenceStore::Read(const std::string& key) const {
    if (const auto entry = pending.find(key); entry != pending.end()) return entry->second;
    const auto entry = values.find(key);
    return entry == values.end() ? "" : entry->second;
}

void PreferenceStore::Write(const std::string& key, const std::string& value) {
    if (depth > 0) {
        Undo& replaced = Innermost();
        if (!replaced.contains(key)) {
            const auto entry = pending.find(key);
            replaced[key] = entry == pending.end() ? std::nullopt : std::optional(entry->second);
        }
    }
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value) {
        pending.erase(key);
    } else {
        pending[key] = value;
    }
    Flush();
}

void PreferenceStore::Flush() {
    if (depth > 0 || held || pending.empty()) return;
    database->Commit(pending);
    for (auto& [key, value] : pending) values[key] = std::move(value);
    pending.clear();
}

PreferenceStore::Undo& PreferenceStore::Innermost() {
    if (undo.empty() || undo.back().first < depth) undo.emplace_back(depth, Undo{});
    return undo.back().second;
}

bool PreferenceStore::EndBatch(bool keep) {
    if (depth == 0) {
        Flush();
        return false;
    }
    const bool wrote = !undo.empty() && undo.back().first == depth;
    --depth;
    // A batch that wrote nothing does not try again what an earlier commit failed to store: that waits for a write.
    if (!wrote) return false;
    Undo replaced = std::move(undo.back().second);
    undo.pop_back();
    if (!keep) {
        for (auto& [key, before] : replaced) {
            if (before) {
                pending[key] = std::move(*before);
            } else {
                pending.erase(key);
            }
        }
    } else if (depth > 0) {
        // The outer batch takes back what it had before the inner one began.
        Innermost().merge(replaced);
    }
    Flush();
    return true;
}

void PreferenceStore::WaitForOthers() {
    database->Wait(true);
}

void PreferenceStore::Release() {
    held = false;
    Flush();
}

std::vector<std::string> PreferenceStore::PendingKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : pending) keys.push_back(key);
    return keys;
}

}  // namespace engine
