#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/storage/PreferenceStore.h"
#include "support/PlayTest.h"
#include "support/Process.h"

namespace tarvek {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using Json = nlohmann::json;
using Words = std::vector<std::string>;

// The two programs as a user or an outside check meets them.
class ProgramTest : public PlayTest {
protected:
    Process Launch(Words command, const Words& more = {}) const {
        command.insert(command.end(), more.begin(), more.end());
        return {command, folder / "errors.txt"};
    }

    Process Playtest(const Words& more = {}) const {
        return Launch({Process::Built("playtest"), "--data-dir", folder, "--seed", "7", "--lang", "en", "--now",
                       "2026-01-05T08:00:00"},
                      more);
    }

    static Json Ask(const Process& playtest, const std::string& command) {
        playtest.WriteLine(command);
        return Json::parse(playtest.ReadLine());
    }

    std::string Errors() const { return Assets::ReadFile(folder / "errors.txt"); }

    void ExpectRefusal(Process process, int exitCode, const std::string& reason) const {
        EXPECT_EQ(process.Finish(), exitCode) << reason;
        EXPECT_THAT(Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(Errors(), '\n'), 1) << Errors();
    }
};

TEST_F(ProgramTest, ABadOptionIsNamedInOneLine) {
    const Words cases[] = {
        {"--bogus"},        {"--lang", "fr"},
        {"--size", "540"},  {"--size", "0x0"},
        {"--seed", "two"},  {"--ads", "sometimes"},
        {"--host", "Flag"}, {"--scene", "../x"},
        {"--data-dir"},     {"--now", "2026-02-30T08:00:00"},
    };
    for (const Words& words : cases) {
        for (const char* program : {"tarvek", "playtest"})
            ExpectRefusal(Launch({Process::Built(program)}, words), 2, words[0]);
    }

    // These were once taken without a word: the empty folder as the user's own, and any name or value as a setting.
    const std::pair<Words, const char*> named[] = {
        {{"--data-dir", ""}, "--data-dir: expected a folder"},
        {{"--host", "FreeAdFlg=true"}, "--host: FreeAdFlg: the host has no such setting"},
        {{"--host", "FreeAdFlag=maybe"}, "--host: FreeAdFlag: expected true or false, not \"maybe\""},
        {{"--host", "GameTestMode=yes"}, "--host: GameTestMode: expected true or false"},
    };
    for (const auto& [words, reason] : named) {
        for (const char* program : {"tarvek", "playtest"})
            ExpectRefusal(Launch({Process::Built(program), "--data-dir", folder, "--lang", "en"}, words), 2, reason);
    }
}

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    ExpectRefusal(Launch({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                          "XDG_RUNTIME_DIR=" + folder.string(), Process::Built("tarvek"), "--data-dir", folder}),
                  1, "display");

    std::ofstream(folder / "file") << "in the way";
    ExpectRefusal(Playtest({"--data-dir", folder / "file" / "below"}), 1, "cannot write the data folder");

    Start();
    ExpectRefusal(Playtest(), 1, "another copy");
    Quit();

    std::ofstream(folder / "host.json") << "{";
    ExpectRefusal(Playtest(), 1, "host.json");
    std::ofstream(folder / "host.json") << R"({"GameTestMode": )" << std::string(200'000, '[')
                                        << std::string(200'000, ']') << R"(, "FreeAdFlag": true})";
    ExpectRefusal(Playtest(), 1, "host.json");
    std::ofstream(folder / "host.json") << R"({"FreeAdFlag": "maybe"})";
    ExpectRefusal(Playtest(), 1, "host.json: FreeAdFlag: expected true or false");
    std::ofstream(folder / "host.json") << R"({"FreeAdFlag": true, "FreeAdFlg": true})";
    ExpectRefusal(Playtest(), 1, "host.json: FreeAdFlg: the host has no such setting");
}

std::filesystem::path RealAssets() {
    return std::filesystem::path(Process::Built("playtest")).parent_path().parent_path() / "assets";
}

// How many times a file holds a text.
int Count(const std::filesystem::path& file, std::string_view text) {
    if (!std::filesystem::exists(file)) return 0;
    const std::string content = Assets::ReadFile(file);
    int count = 0;
    for (std::size_t at = content.find(text); at != std::string::npos; at = content.find(text, at + 1)) ++count;
    return count;
}

// As ./play starts the game: under the name it was called by, which is the one to tell the user.
TEST_F(ProgramTest, TheGameNamesItselfAsItWasCalled) {
    const auto calledAs = [this](const Words& more) {
        return Launch(
            {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "XDG_RUNTIME_DIR", "bash",
             "-c", R"(exec -a ./mygame "$0" "$@")", Process::Built("tarvek"), "--data-dir", folder},
            more);
    };
    Process help = calledAs({"--help"});
    help.ReadLine();
    EXPECT_EQ(help.ReadLine(), "Usage: ./mygame [OPTIONS]");
    EXPECT_EQ(help.Finish(), 0);

    ExpectRefusal(calledAs({"--bogus"}), 2, "./mygame: The following argument was not expected: --bogus");
    // Nothing but the game's own line, though SDL would have had a word of its own to say.
    ExpectRefusal(calledAs({}), 1,
                  "./mygame: there is no display to open a window on. To play on a virtual display: "
                  R"(xvfb-run -s "-screen 0 540x960x24" ./mygame)"
                  "\n");
}

// A player who starts the game from a terminal is told of trouble there, and of nothing else; the whole log is in the
// data folder, and --verbose writes it to the terminal too.
TEST_F(ProgramTest, APlainStartLogsToTheDataFolderAndTellsTheTerminalOnlyOfTrouble) {
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp"}, folder / "xvfb.txt");
    const std::string display = "DISPLAY=:" + server.ReadLine();
    const auto startAndStop = [&](const std::string& audio, const Words& more) {
        const std::filesystem::path log = folder / "debug.log";
        Process game = Launch({"env", "-u", "WAYLAND_DISPLAY", display, "SDL_AUDIODRIVER=" + audio,
                               Process::Built("tarvek"), "--data-dir", folder},
                              more);
        // The interstitial's load is the last thing a start does.
        const int starts = Count(log, "create singleton(all):DataManager") + 1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (Count(log, "插屏 加载广告成功") < starts) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << Assets::ReadFile(log);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Finish(), 0) << Errors();
    };

    // A driver that cannot be opened: a real warning, and the one line of the start.
    startAndStop("no-such-driver", {});
    EXPECT_THAT(Errors(), ::testing::StartsWith("[warning] no sound: "));
    EXPECT_EQ(std::ranges::count(Errors(), '\n'), 1) << Errors();

    startAndStop("dummy", {});
    EXPECT_EQ(Errors(), "");

    startAndStop("dummy", {"--verbose"});
    for (const char* line : {"[info] create singleton(all):DataManager", "[info] AdNetworkSdk 插屏 加载广告成功"})
        EXPECT_THAT(Errors(), HasSubstr(line));

    // Each start added its lines to those of the one before.
    EXPECT_EQ(Count(folder / "debug.log", "create singleton(all):DataManager"), 3);
    EXPECT_EQ(Count(folder / "debug.log", "[warning] no sound: "), 1);
    server.Signal(SIGTERM);
    server.Finish();
}

// A copy of the game whose assets are the real ones, but for `damaged` (a path below assets/), which is left out.
std::filesystem::path CopyWithout(const std::filesystem::path& copy, const std::filesystem::path& damaged) {
    namespace fs = std::filesystem;
    fs::create_directories(copy / "build");
    fs::copy_file(Process::Built("playtest"), copy / "build" / "playtest");
    fs::path from = RealAssets();
    fs::path to = copy / "assets";
    for (const fs::path& part : damaged) {
        fs::create_directory(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != part) fs::create_symlink(entry.path(), to / entry.path().filename());
        }
        from /= part;
        to /= part;
    }
    return copy / "build" / "playtest";
}

// Ways to damage a file of the real assets: each answers the damaged text, or nothing to leave the file out.
using Damage = std::function<std::optional<std::string>(const std::string& real)>;

Damage LeftOut() {
    return [](const std::string&) { return std::nullopt; };
}

Damage Replaced(std::string text) {
    return [text](const std::string&) { return text; };
}

Damage CutShort() {
    return [](const std::string& real) { return real.substr(0, real.size() / 2); };
}

// The key at a JSON pointer is taken out.
Damage Without(std::string pointer) {
    return [pointer](const std::string& real) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(real);
        const auto key = nlohmann::ordered_json::json_pointer(pointer);
        json[key.parent_pointer()].erase(key.back());
        return json.dump();
    };
}

// Past what a stack could follow, and followed by another key, so that the value is kept while the rest is read.
Damage NestedTooDeep() {
    return [](std::string real) {
        constexpr std::size_t kDepth = 200'000;
        real.insert(real.find('{') + 1, "\"deep\": " + std::string(kDepth, '[') + std::string(kDepth, ']') + ",");
        return real;
    };
}

// Play worked out from a damaged table or model would save it: a balance of no coins, a board of no units.
TEST_F(ProgramTest, DamagedContentStopsTheGameWithItsNameBeforeAnythingIsSaved) {
    const struct {
        const char* file;
        Damage damage;
        const char* named;
    } cases[] = {
        {"tables/Config/RolesConfig.json", LeftOut(), "tables/Config/RolesConfig.json is missing"},
        {"tables/Config/HerosConfig.json", Replaced(R"({"heroTypeNum": "ten"})"), "heroTypeNum"},
        {"tables/Config/RolesMessage_Eng.json", Replaced("{"), "tables/Config/RolesMessage_Eng.json"},
        {"models/units/Archer.glb", Replaced("not a model"), "models/units/Archer.glb"},
        {"tables/MatrixEnemyNew/MatrixEnemyConfig_Level3_1.json", Replaced(R"({"rows": 7})"), "rows"},
        // The rest got past the check once: the game started without an enemy, a board or a window's figure.
        {"tables/Config/RolesMessage_Eng.json", NestedTooDeep(), "RolesMessage_Eng.json: deep: nested more than"},
        {"prefabs/units/Shield.json", NestedTooDeep(), "prefabs/units/Shield.json: deep: nested more than"},
        {"tables/MatrixEnemyNew/MatrixEnemyConfig_Level3_1.json", Without("/rows"),
         "MatrixEnemyConfig_Level3_1.json: rows: missing"},
        {"tables/Config/MatrixPlayer_StartFight.json", Without("/rows"), "MatrixPlayer_StartFight.json: rows: missing"},
        {"prefabs/units/Shield_Card.json", CutShort(), "prefabs/units/Shield_Card.json"},
        {"tables/Config/RolesMessage_Eng.json", Without("/rolesMessage/2/prefab"),
         "RolesMessage_Eng.json: rolesMessage[2].prefab: missing"},
        {"tables/Config/HerosConfig.json", Without("/herosConfig"), "HerosConfig.json: herosConfig: missing"},
        {"tables/Config/RolesMessage_Eng.json", Without("/rolesMessage/2/type"), "rolesMessage[2].type: missing"},
        {"tables/Config/SceneMessage_Eng.json", Without("/weatherMessageList"),
         "SceneMessage_Eng.json: weatherMessageList: missing"},
        {"prefabs/board/Cell.json", CutShort(), "prefabs/board/Cell.json"},
        {"prefabs/projectiles/Arrow.json", CutShort(), "prefabs/projectiles/Arrow.json"},
    };
    PlantVeteran();
    PlantSave({{"Coin", "200000"}});
    const std::string saved = Json(PreferenceStore(folder / "save.db").All()).dump();
    for (const auto& [file, damage, named] : cases) {
        SCOPED_TRACE(file);
        const std::filesystem::path copy = folder / ("copy" + std::to_string(&file - &cases[0].file));
        const std::string program = CopyWithout(copy, file);
        if (const auto damaged = damage(Assets::ReadFile(RealAssets() / file)))
            std::ofstream(copy / "assets" / file) << *damaged;
        Process game({program, "--data-dir", folder, "--lang", "en", "--now", "2026-01-05T08:00:00"},
                     folder / "errors.txt");
        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(Errors(), HasSubstr(named));
        EXPECT_EQ(Json(PreferenceStore(folder / "save.db").All()).dump(), saved);
    }
}

// What play can do without is named once in the log and in the stats, and play goes on: the first fight is fought on
// a battlefield of seed 7, in its weather, to its music, with the button's picture and the cells' signs drawn, and the
// banner still names the weather.
TEST_F(ProgramTest, ADamagedModelPictureSoundFontOrWeatherIsNamedOnceAndPlayGoesOn) {
    const struct {
        const char* file;
        Damage damage;
    } cases[] = {
        {nullptr, LeftOut()},
        {"models/battlefields/Grass.glb", CutShort()},
        {"pictures/ui/button_grand_red.svg", CutShort()},
        {"sounds/music/Menu.ogg", Replaced("not a sound")},
        {"fonts/kinds.ttf", CutShort()},
        {"prefabs/weather/Sun.json", CutShort()},
        // Only the file at fault is named, not the battlefield that includes it.
        {"prefabs/battlefields/parts/Fire.json", CutShort()},
    };
    for (const auto& [file, damage] : cases) {
        SCOPED_TRACE(file ? file : "none");
        const std::filesystem::path copy = folder / ("copy" + std::to_string(&file - &cases[0].file));
        std::string program = Process::Built("playtest");
        if (file) {
            program = CopyWithout(copy, file);
            std::ofstream(copy / "assets" / file) << *damage(Assets::ReadFile(RealAssets() / file));
        }
        Process playtest(
            {program, "--data-dir", copy / "data", "--seed", "7", "--lang", "en", "--now", "2026-01-05T08:00:00"},
            folder / "errors.txt");
        const Words commands = {"wait 3", "shot " + (copy / "a.png").string(), "tap UI Root/Menu/StartGame_Button",
                                "wait 4", "shot " + (copy / "b.png").string()};
        for (const std::string& command : commands) {
            ASSERT_EQ(Ask(playtest, command)["ok"], true) << command;
        }
        const Json stats = Ask(playtest, "stats");
        EXPECT_EQ(Ask(playtest, "state")["status"], "Fight");
        EXPECT_EQ(Ask(playtest, "node UI Root/Menu/SceneTips/weatherLabel")["text"], "Sunny");
        EXPECT_EQ(playtest.Finish(), 0);

        const std::vector<std::string> named = file ? std::vector<std::string>{file} : std::vector<std::string>{};
        EXPECT_EQ(stats["missingAssets"], named);
        EXPECT_EQ(stats["faults"].size(), named.size()) << stats["faults"];
        const std::vector<std::string> lines = Split(Errors(), '\n');
        EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("[error]"); }),
                  named.size())
            << Errors();
        if (file) {
            EXPECT_EQ(std::ranges::count_if(
                          lines, [&](const std::string& line) { return line.find(file) != std::string::npos; }),
                      1);
        }
    }
}

TEST_F(ProgramTest, EveryLineGetsOneAnswerAndARefusalEndsNothing) {
    Process playtest = Playtest();
    for (const char* refused : {"", "dance", "wait", "wait -1", "wait nan", "tap No/Such Node", "drag 1 2 3", "node",
                                "tap GameTestUI", "shot /no/such/folder/a.png"}) {
        const Json answer = Ask(playtest, refused);
        EXPECT_EQ(answer["ok"], false) << refused;
        EXPECT_TRUE(answer["error"].is_string()) << refused;
    }

    const Json state = Ask(playtest, "state");
    EXPECT_EQ(state["status"], "Wait");
    EXPECT_EQ(state["flow"], -1);
    EXPECT_EQ(state["cells"].size(), 25u);
    EXPECT_EQ(Ask(playtest, "saved")["prefs"]["TarvekCoin"], 500);
    EXPECT_THAT(Ask(playtest, "node UI Root")["children"], Contains("Menu"));
    Ask(playtest, "wait 2");
    EXPECT_EQ(Ask(playtest, "stats")["frames"], 121);
    EXPECT_EQ(Ask(playtest, "quit")["ok"], true);
    EXPECT_EQ(playtest.Finish(), 0);
}

TEST_F(ProgramTest, TheSameSeedAndCommandsGiveTheSameRunWhetherOrNotItIsDrawn) {
    const auto transcript = [this](const std::string& name, const std::string& seed, bool drawn) {
        const Process playtest = Playtest({"--data-dir", folder / name, "--seed", seed});
        std::string answers;
        for (const char* command : {"wait 10", "tap UI Root/Menu/StartGame_Button", "wait 5", "wait 4"}) {
            EXPECT_EQ(Ask(playtest, command)["ok"], true);
            if (drawn) Ask(playtest, "shot " + (folder / "shot.png").string());
            for (const char* question : {"state", "ui", "saved"}) answers += Ask(playtest, question).dump();
        }
        return answers;
    };
    const std::string first = transcript("a", "7", false);
    EXPECT_EQ(first, transcript("b", "7", true));
    EXPECT_NE(first, transcript("c", "8", false));
}

TEST_F(ProgramTest, TheRealWindowOpensFullSizeTakesARealPointerAndSavesWhenClosed) {
    PlantVeteran();
    StartAndSettle();
    const Int2 recruit{player->At(Scene::Get("UI Root/Menu/BugCard_Button"))};
    Quit();
    // The game below runs on the real clock, and the save's stopped at the test's date: the coins earned while away
    // would be offered in a window over the button, a moment after the start or at the window's first focus.
    PlantSave({{"OfflineTime", std::to_string(SystemClock().UnixMicroseconds() / 1'000'000)}});

    // The screen is as large as the window, so that a point of one is the same point of the other: the game must
    // open it at its full 540x960 on a display just as large.
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp"}, folder / "xvfb.txt");
    const std::string display = "DISPLAY=:" + server.ReadLine();
    Process game = Launch({"env", "-u", "WAYLAND_DISPLAY", display, "SDL_AUDIODRIVER=dummy", Process::Built("tarvek"),
                           "--data-dir", folder});

    // The first clicks come too early: there is no window yet, and then the start mask is in the way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (Analytics().empty() && std::chrono::steady_clock::now() < deadline) {
        Process({"env", display, "xdotool", "mousemove", std::to_string(recruit.x), std::to_string(recruit.y), "click",
                 "1"},
                folder / "xdotool.txt")
            .Finish();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    Process measure({"env", display, "xdotool", "search", "--name", "^Tarvek$", "getwindowgeometry", "--shell"},
                    folder / "xdotool.txt");
    std::string geometry;
    for (std::string line; !(line = measure.ReadLine()).empty();) geometry += line + " ";
    measure.Finish();
    EXPECT_THAT(geometry, HasSubstr("WIDTH=540 HEIGHT=960")) << geometry;
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << Errors();
    server.Signal(SIGTERM);
    server.Finish();

    EXPECT_THAT(Analytics(), Contains("按钮点击_购买卡牌"));
    EXPECT_LT(std::stoll(Saved("Coin")), 500);
}

}  // namespace
}  // namespace tarvek
