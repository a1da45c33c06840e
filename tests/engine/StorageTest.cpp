/*
 * Checks what survives on disk: preferences in a database file, records as JSON, and the debug
 * log. Stores live in inner blocks, because a file must be closed before it can be opened again to
 * see what was really saved. Two views of a store are compared throughout: Read includes writes
 * still waiting, while All shows what has been committed. A simulated full disk makes commits fail
 * for as long as its object exists.
 */
#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;
namespace fs = std::filesystem;

using StorageTest = SandboxTest;

TEST_F(StorageTest, ValuesOutliveTheStoreWhichOnlyOneCopyMayHold) {
    // The quote would end a string literal if the value were pasted into an SQL statement, and the
    // last characters are outside ASCII. The text must come back unchanged.
    const std::string awkward = "'); DROP TABLE prefs; -- 金币";
    {
        PreferenceStore store(folder / "save.db");
        store.Write("key", "old");
        store.Write("key", awkward);
        EXPECT_THAT([&] { PreferenceStore second(folder / "save.db"); },
                    ThrowsMessage<StorageError>(HasSubstr("another copy")));
    }
    const PreferenceStore store(folder / "save.db");
    EXPECT_EQ(store.Read("key"), awkward);
    EXPECT_EQ(store.Read("absent"), "");
}

TEST_F(StorageTest, AFileThatIsNoDatabaseIsSetAsideAndNeverOverwritten) {
    for (const char* content : {"first heap of rubbish", "second heap of rubbish"}) {
        // Opening the stream empties the file, so the second round also wipes out the database
        // that the first one created. The stream closes at the end of the statement, before the
        // store opens the file.
        std::ofstream(folder / "save.db") << content;
        PreferenceStore(folder / "save.db").Write("key", "value");
    }
    EXPECT_EQ(Assets::ReadFile(folder / "save.db.damaged"), "first heap of rubbish");
    // The first name is taken by then, so the second file gets a number instead of replacing the
    // earlier one.
    EXPECT_EQ(Assets::ReadFile(folder / "save.db.damaged2"), "second heap of rubbish");
    // Both names contain this text, so the two rounds count as two entries.
    EXPECT_EQ(Logged("save.db.damaged"), 2);
}

TEST_F(StorageTest, AWriteThatFindsNoRoomStaysPendingAndGoesWithTheNextCommit) {
    {
        PreferenceStore store(folder / "save.db");
        store.Write("key", "good");
        {
            const FullDisk full;
            // The write throws but keeps its value in memory, so Read gives "new" while All still
            // gives "good".
            EXPECT_THROW(store.Write("key", "new"), StorageError);
            // Written again with the same value, it must not pass for stored.
            EXPECT_THROW(store.Write("key", "new"), StorageError);
            EXPECT_THROW(store.Flush(), StorageError);
        }
        EXPECT_EQ(store.Read("key"), "new");
        EXPECT_EQ(store.All().at("key"), "good");
        EXPECT_TRUE(store.Pending());
        // Repeats the pending value now that there is room. Skipping it as unchanged would leave
        // the value uncommitted.
        store.Write("key", "new");
        EXPECT_FALSE(store.Pending());
    }
    const PreferenceStore store(folder / "save.db");
    EXPECT_EQ(store.Read("key"), "new");
}

TEST_F(StorageTest, ABatchIsOneCommitAtTheEndOfTheOuterOneAndAllOrNothingOfIt) {
    {
        PreferenceStore store(folder / "save.db");
        store.Write("coins", "100");
        store.BeginBatch();
        store.Write("coins", "40");
        store.BeginBatch();
        store.Write("goods", "bought");
        // Ends just the inner level. Both writes can be read but are not committed until the outer
        // batch ends.
        store.EndBatch();
        EXPECT_EQ(store.Read("goods"), "bought");
        EXPECT_FALSE(store.All().contains("goods"));
        EXPECT_EQ(store.All().at("coins"), "100");
        {
            const FullDisk full;
            EXPECT_THROW(store.EndBatch(), StorageError);
        }
        // The failed commit leaves no half of the batch behind: neither the lower coin count nor
        // the goods are stored.
        EXPECT_EQ(store.All().at("coins"), "100");
        EXPECT_FALSE(store.All().contains("goods"));
    }
    {
        // What never reached storage is gone whole.
        PreferenceStore store(folder / "save.db");
        // The disk had room again when the first store was closed, so this also shows that closing
        // does not commit a batch that failed.
        EXPECT_EQ(store.Read("coins"), "100");
        EXPECT_EQ(store.Read("goods"), "");
        store.BeginBatch();
        store.Write("coins", "40");
        store.Write("goods", "bought");
        store.EndBatch();
    }
    const PreferenceStore store(folder / "save.db");
    EXPECT_EQ(store.Read("coins"), "40");
    EXPECT_EQ(store.Read("goods"), "bought");
}

TEST_F(StorageTest, ABatchThatIsNotKeptTakesBackItsOwnWritesAndThoseOfItsInnerOnes) {
    PreferenceStore store(folder / "save.db");
    store.Write("coins", "100");
    store.BeginBatch();
    store.Write("coins", "40");
    {
        store.BeginBatch();
        store.Write("coins", "10");
        store.Write("goods", "bought");
        // Goes back to the state at the start of this inner batch: coins return to the outer
        // batch's 40, not to the stored 100, and the goods vanish.
        store.EndBatch(false);
    }
    EXPECT_EQ(store.Read("coins"), "40");
    EXPECT_EQ(store.Read("goods"), "");
    store.BeginBatch();
    store.Write("gems", "5");
    store.EndBatch();
    // Commits the outer batch with the second inner one, which was kept. The dropped inner batch
    // leaves no trace.
    store.EndBatch();
    EXPECT_EQ(store.All(), (std::map<std::string, std::string>{{"coins", "40"}, {"gems", "5"}}));

    store.BeginBatch();
    store.Write("coins", "1");
    store.BeginBatch();
    store.Write("gems", "9");
    store.EndBatch();
    // Keeping an inner batch merely hands its writes to the outer one, so dropping the outer one
    // takes gems from 9 back to 5.
    store.EndBatch(false);
    EXPECT_EQ(store.Read("gems"), "5");
    EXPECT_FALSE(store.Pending());

    // A hold keeps every commit back, batch or not, until it is released.
    store.Hold();
    store.Write("coins", "2");
    store.BeginBatch();
    store.Write("gems", "6");
    store.EndBatch();
    EXPECT_EQ(store.All().at("coins"), "40");
    // Commits what has gathered, the single write and the batch alike, without waiting for another
    // write.
    store.Release();
    EXPECT_EQ(store.All(), (std::map<std::string, std::string>{{"coins", "2"}, {"gems", "6"}}));
}

struct Record {
    // The defaults differ from zero so that a field left alone by a bad value can be told from one
    // that was overwritten.
    int count = 7;
    float share = 0.1f;
    std::int64_t big = 0;
    std::vector<bool> flags;

    void Describe(Fields& fields) {
        fields("count", count);
        fields("share", share);
        fields("big", big);
        fields("flags", flags);
    }
};

TEST(StoredJson, IsCompactAndKeepsWhatIsSoundOfADamagedRecord) {
    // The large number has more digits than a double can hold, so its final 1 shows that integers
    // do not pass through one. The share is written in its short float form, not as 0.10000000149.
    EXPECT_EQ(ToJson(Record{1, 0.1f, 9'000'000'000'000'000'001, {true}}),
              R"({"count":1,"share":0.1,"big":9000000000000000001,"flags":[true]})");

    Record record;
    const JsonReport report =
        FromJson(R"({"count":4294967296,"share":1e99,"big":5,"flags":[null,true],"x":1})", record);
    EXPECT_TRUE(report.usable);
    EXPECT_EQ(report.problems.size(), 3u);
    EXPECT_EQ(ToJson(record), R"({"count":7,"share":0.1,"big":5,"flags":[false,true]})");

    for (const std::string& text :
         {std::string("null"), std::string("[]"), std::string("{"), std::string(100'000, '[')}) {
        EXPECT_FALSE(FromJson(text, record).usable);
    }
}

// The number at the start of a file's first or last line.
int LineNumber(const std::filesystem::path& file, bool last) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // On an empty file at() throws, which fails the test instead of reading outside the list.
    const std::string& line = last ? lines.at(lines.size() - 1) : lines.at(0);
    // Skips past the level tag: in "[info] 2999 xxx" the number starts two characters after the
    // bracket, and stoi stops at the space.
    const std::size_t start = line.find("] ") + 2;
    return std::stoi(line.substr(start));
}

TEST_F(StorageTest, TheDebugLogKeepsTheLatestLinesInTwoSmallFilesAndTellsTheTerminalOnlyOfTrouble) {
    Log::Redirect({});
    const auto lines = [](const std::string& text) { return std::ranges::count(text, '\n'); };
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        // A folder of its own for each round, so the count of files below is not disturbed by the
        // other round.
        const fs::path data = folder / (mirror ? "mirrored" : "plain");
        fs::create_directory(data);
        testing::internal::CaptureStderr();
        {
            const Log::File file(data / "debug.log", mirror);
            // Comes to about 3 MB, enough to make the log move on to a fresh file.
            for (int i = 0; i < 3000; ++i) Log::Info("{} {}", i, std::string(1000, 'x'));
            Log::Warn("no sound");
        }
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(terminal.ends_with("[warning] no sound\n"));
        // With the mirror on, the 3000 plain lines and the warning reach the terminal; without it,
        // just the warning does.
        EXPECT_EQ(lines(terminal), mirror ? 3001 : 1);

        EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);
        for (const char* name : {"debug.log", "debug.1.log"})
            EXPECT_LE(fs::file_size(data / name), Log::File::kFileBytes);
        // Nothing is lost between the two, and the newest lines are in the first.
        EXPECT_EQ(LineNumber(data / "debug.1.log", true) + 1, LineNumber(data / "debug.log", false));
        const std::string newest = Assets::ReadFile(data / "debug.log");
        EXPECT_NE(newest.find("] 2999 x"), std::string::npos);
        EXPECT_TRUE(newest.ends_with("[warning] no sound\n"));
    }

    // With no file open, plain lines wait for the next one, and only trouble reaches the terminal.
    testing::internal::CaptureStderr();
    Log::Info("before the file is open");
    Log::Error("no save");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] no save\n");
    { const Log::File file(folder / "debug.log", false); }
    const std::string log = Assets::ReadFile(folder / "debug.log");
    EXPECT_THAT(log, HasSubstr("[info] before the file is open\n"));
    EXPECT_THAT(log, HasSubstr("[error] no save\n"));
    // Two lines and no more: the error is in the file although the terminal had it already, and
    // nothing from the earlier files is repeated.
    EXPECT_EQ(lines(log), 2);
}

}  // namespace
}  // namespace engine
