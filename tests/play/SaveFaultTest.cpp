#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <future>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/GameControl.h"
#include "data/DataManager.h"
#include "data/LanguageConfig.h"
#include "data/MyTools.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Random.h"
#include "engine/storage/PreferenceStore.h"
#include "support/FullDisk.h"
#include "support/PlayTest.h"
#include "support/Process.h"
#include "support/Soak.h"

namespace tarvek {
namespace {

using Json = nlohmann::json;
using SaveFaultTest = PlayTest;

// Another program that holds the save's write lock, as a backup or a second tool may: from a thread of its own, with a
// connection of its own, for so long, or else until it is destroyed.
class SaveHeldElsewhere {
public:
    explicit SaveHeldElsewhere(const std::filesystem::path& file,
                               std::optional<std::chrono::milliseconds> length = std::nullopt) {
        std::promise<void> locked;
        std::future<void> ready = locked.get_future();
        holder = std::thread([file, length, locked = std::move(locked), done = release.get_future()]() mutable {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            const int began = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            locked.set_value();
            if (length) {
                std::this_thread::sleep_for(*length);
            } else {
                done.wait();
            }
            if (began == SQLITE_OK) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(database);
        });
        ready.wait();
    }
    ~SaveHeldElsewhere() {
        release.set_value();
        holder.join();
    }
    SaveHeldElsewhere(const SaveHeldElsewhere&) = delete;
    SaveHeldElsewhere& operator=(const SaveHeldElsewhere&) = delete;

private:
    std::promise<void> release;
    std::thread holder;
};

std::string Stored(const std::string& name) {
    const auto& all = Provided<PreferenceStore>().All();
    const auto entry = all.find("Tarvek" + name);
    return entry == all.end() ? "" : entry->second;
}

// The game waits for it, for a few seconds, rather than tell the player that something is wrong.
TEST_F(SaveFaultTest, ASaveHeldForAMomentByAnotherProgramLosesNothingAndTellsNothing) {
    PlantVeteran();
    StartAndSettle();
    const std::string board = Saved("GridMessage");
    {
        const SaveHeldElsewhere backup(folder / "save.db", std::chrono::milliseconds(1200));
        player->Drag(player->CellAt(1), player->CellAt(2));
    }
    EXPECT_NE(Stored("GridMessage"), board);
    EXPECT_FALSE(Provided<PreferenceStore>().Pending());
    Wait(1);
    EXPECT_FALSE(Shows(Localized("Toast", "SaveBusy")));
    EXPECT_FALSE(Shows(Localized("Toast", "SaveFailed")));
    EXPECT_EQ(Logged(Log::Level::Error, "save.db"), 0);
}

// Whatever fails half-way, a timer here, saves nothing of what it did; the failure is noted as any other.
TEST_F(SaveFaultTest, ACallbackThatFailsHalfWaySavesNothingOfIt) {
    PlantVeteran();
    StartAndSettle();
    const std::string gems = Stored("Gem");
    const std::string chips = Stored("Chip");
    MyTools::DelayDoSomething(Owner::None(), 0.1f, [] {
        DataManager::Instance()->AddGem(50);
        DataManager::Instance()->AddChip(50);
        throw std::runtime_error("the window that shows them is gone");
    });
    Wait(0.5f);
    EXPECT_EQ(Stored("Gem"), gems);
    EXPECT_EQ(Stored("Chip"), chips);
    EXPECT_FALSE(Provided<PreferenceStore>().Pending());
    EXPECT_THAT(Diagnostics::Current().faults, ::testing::ElementsAre("the window that shows them is gone"));
    Diagnostics::Current().faults.clear();
}

// Held for longer, the save is told to be in use, not the device to be full; and a quit while it still is says on
// the terminal what this run of the game could not store.
TEST_F(SaveFaultTest, ASaveHeldForLongIsToldAsInUseAndAQuitSaysWhatIsLost) {
    PlantVeteran();
    StartAndSettle();
    const std::string board = Saved("GridMessage");
    {
        const SaveHeldElsewhere backup(folder / "save.db");
        player->Drag(player->CellAt(1), player->CellAt(2));
        Wait(0.5f);
        EXPECT_TRUE(Shows(Localized("Toast", "SaveBusy")));
        EXPECT_FALSE(Shows(Localized("Toast", "SaveFailed")));
        EXPECT_EQ(Stored("GridMessage"), board);

        ::testing::internal::CaptureStderr();
        Quit();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, ::testing::HasSubstr("save.db"));
        EXPECT_THAT(said, ::testing::HasSubstr("GridMessage"));
    }
    EXPECT_EQ(Saved("GridMessage"), board);
}

// With a speed-up running the coins only grow, and are saved every second of game time. In one long wait the program
// does little but save, so that many of the kills fall inside a commit.
TEST_F(SaveFaultTest, AKillAtAnyMomentLosesNothingThatWasSaved) {
    PlantVeteran();
    PlantSave({{"CoinEarnSpeedUpTimeLeft", "1000000"}});
    RandomGenerator random(1);
    Json known = Json::object();

    for (int kills = ShortOrSoak(10, 200); kills > 0; --kills) {
        Process game({Process::Built("playtest"), "--data-dir", folder, "--now", "2026-01-05T08:00:00"},
                     folder / "errors.txt");
        const bool duringStart = random.Range(0, 4) == 0;
        if (!duringStart) {
            game.WriteLine("wait 2\nsaved\nwait 100000");
            game.ReadLine();
            known = Json::parse(game.ReadLine())["prefs"];
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 150'000)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Finish(), 128 + SIGKILL);

        for (const auto& [key, before] : known.items()) {
            const std::string text = Saved(key.substr(std::string("Tarvek").size()));
            ASSERT_TRUE(Json::accept(text)) << key << " is now \"" << text << '"';
            if (key == "TarvekCoin") {
                ASSERT_GE(Json::parse(text), before);
            } else if (key == "TarvekGridMessage") {
                ASSERT_EQ(Json::parse(text), before);
            }
        }
        ASSERT_FALSE(std::filesystem::exists(folder / "save.db.damaged"));
    }
    EXPECT_GT(known["TarvekCoin"], 500);
}

TEST_F(SaveFaultTest, AFullDiskIsLoggedAndLeavesTheEarlierSaveIntact) {
    PlantVeteran();
    StartAndSettle();
    const std::string board = Saved("GridMessage");
    const std::string coins = Saved("Coin");
    {
        const FullDisk full;
        player->Drag(player->CellAt(1), player->CellAt(2));
        Wait(6);
        Quit();
    }
    EXPECT_GT(Logged(Log::Level::Error, "save.db"), 0);
    EXPECT_EQ(Saved("GridMessage"), board);
    EXPECT_EQ(Saved("Coin"), coins);

    StartAndSettle();
    player->Drag(player->CellAt(1), player->CellAt(2));
    EXPECT_NE(Saved("GridMessage"), board);
}

// The merge's board and every coin earned while the disk is full wait in the store, and go with the first coin save
// that finds room. The player hears of it once an outage, in a box that stays until it is read.
TEST_F(SaveFaultTest, AFullDiskIsToldOnceAndWhatWasDoneMeanwhileIsStoredWhenThereIsRoomAgain) {
    PlantVeteran();
    StartAndSettle();
    const std::string board = Saved("GridMessage");
    const std::string message = Localized("Toast", "SaveFailed");
    const std::string box = "UI Root/Toast/buttonwindow/Confirm_Button";
    {
        const FullDisk full;
        player->Drag(player->CellAt(1), player->CellAt(2));
        Wait(0.5f);
        EXPECT_TRUE(Shows(message));
        // A box that goes with its scene before it is read comes back in the next.
        GameControl::Instance()->RestartScene(false, DataManager::Instance()->SceneLevel());
        Wait(3);
        EXPECT_TRUE(Shows(message));
        Tap(box);
        Wait(6);
        EXPECT_FALSE(Shows(message));
    }
    Wait(2.5f);
    const std::string coins = Saved("Coin");
    const std::string merged = Saved("GridMessage");
    EXPECT_NE(merged, board);
    Quit();
    EXPECT_EQ(Saved("GridMessage"), merged);
    EXPECT_GE(std::stoll(Saved("Coin")), std::stoll(coins));

    StartAndSettle();
    {
        const FullDisk full;
        Wait(6);
        EXPECT_TRUE(Shows(message)) << "a second outage is told too";
        Tap(box);
    }
}

}  // namespace
}  // namespace tarvek
