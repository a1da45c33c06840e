#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using StorageTest = SandboxTest;

TEST_F(StorageTest, ValuesOutliveTheStoreWhichOnlyOneCopyMayHold) {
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
        std::ofstream(folder / "save.db") << content;
        PreferenceStore(folder / "save.db").Write("key", "value");
    }
    EXPECT_EQ(Assets::ReadFile(folder / "save.db.damaged"), "first heap of rubbish");
    EXPECT_EQ(Assets::ReadFile(folder / "save.db.damaged2"), "second heap of rubbish");
    EXPECT_EQ(Logged("save.db.damaged"), 2);
}

TEST_F(StorageTest, AWriteThatFindsNoRoomStaysPendingAndGoesWithTheNextCommit) {
    {
        PreferenceStore store(folder / "save.db");
        store.Write("key", "good");
        {
            const FullDisk full;
            EXPECT_THROW(store.Write("key", "new"), StorageError);
            // Written again with the same value, it must not pass for stored.
            EXPECT_THROW(store.Write("key", "new"), StorageError);
            EXPECT_THROW(store.Flush(), StorageError);
        }
        EXPECT_EQ(store.Read("key"), "new");
        EXPECT_EQ(store.All().at("key"), "good");
        EXPECT_TRUE(store.Pending());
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
        store.EndBatch();
        EXPECT_EQ(store.Read("goods"), "bought");
        EXPECT_FALSE(store.All().contains("goods"));
        EXPECT_EQ(store.All().at("coins"), "100");
        {
            const FullDisk full;
            EXPECT_THROW(store.EndBatch(), StorageError);
        }
        EXPECT_EQ(store.All().at("coins"), "100");
        EXPECT_FALSE(store.All().contains("goods"));
    }
    {
        // What never reached storage is gone whole.
        PreferenceStore store(folder / "save.db");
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

struct Record {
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

}  // namespace
}  // namespace engine
