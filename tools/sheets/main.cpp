// Lays out contact sheets of what a player must read at a glance, for judging by eye: each hero's skill over a full
// melee, cast by either side, at three moments after the launch; the board during a coin speed-up, with its income
// tips rising and the hand that points at a merge; and every battlefield, each in a weather of its own, under a full
// board and in a full melee. The same build gives the same pictures.
//
//   build/sheets OUT              every sheet
//   build/sheets OUT skills 4 6   the skills of Hero4 and Hero6 only
//   build/sheets OUT board
//   build/sheets OUT plates       five heroes a side, the same on both, whose name plates meet
//   build/sheets OUT fields       fields.png, and each shot whole as fields/<battlefield>-board.png and -battle.png,
//                                 to be set against the same shots of another build by
//                                 tools/sheets/compare.py BEFORE/fields AFTER/fields OUT
//
// With --drawn every frame is drawn, as in the game, so that far figures are shown from pictures of themselves; add
// --triangles to draw them as triangles instead, for comparing the two. --size 1080x1920 takes the shots on a screen of
// that size, 540x960 unless given.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "battle/EnvironmentControl.h"
#include "battle/FightControl.h"
#include "battle/Hero.h"
#include "battle/HeroMessageLink.h"
#include "battle/SceneMessageConfig.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "engine/core/Json.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "playtest/Player.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

constexpr int kBoardSide = 5;
constexpr int kCells = kBoardSide * kBoardSide;
constexpr int kHeroes = 10;
// Nine soldiers to a cell: with 24 cells a side, some 430 units meet.
constexpr int kSoldierLevel = 9;
constexpr int kHeroLevel = 5;
// In the second rank, in the middle, where the melee closes around it.
constexpr int kHeroCell = 7;
constexpr float kStartMaskSeconds = 2;
constexpr float kMeleeSeconds = 1.5f;
// For the enemy to take its place across the field.
constexpr float kBoardSeconds = 1;
constexpr int kMostFrames = 3600;
// The rarest weather has seven parts in a hundred of the draw: this many seeds that all miss it mean a broken draw.
constexpr int kMostSeeds = 200;
constexpr const char* kMorning = "2026-01-05T08:00:00";
// The three a player is shown, and a later one for how a lasting skill looks once it has settled.
constexpr std::array kMoments{0.3f, 1.0f, 2.0f, 4.0f};
constexpr int kGutter = 6;
const Pixel kGutterColor{24, 20, 18, 255};

struct Frame {
    std::string caption;
    Image picture;
    // The name of the whole picture's file; the caption's, unless given.
    std::string file;
};

// Every soldier kind in each row, as the benchmark's armies are.
MatrixDate SoldierCell(int index) {
    return {static_cast<RoleType>((index + index / kBoardSide) % kBoardSide), kSoldierLevel, index};
}

RoleType HeroType(int number) {
    return static_cast<RoleType>(static_cast<int>(RoleType::Hero1) + number - 1);
}

// A player past the tutorial who knows every kind and hero, so that no announcement covers the field.
void WriteSave(const fs::path& folder, const std::vector<MatrixDate>& board,
               std::vector<std::pair<std::string, std::string>> more) {
    std::vector<DataManager::RoleBuyMessage> kinds;
    for (int kind = 0; kind < kBoardSide; ++kind) kinds.push_back({static_cast<RoleType>(kind), 0, kSoldierLevel});
    std::vector<DataManager::HeroCardMessage> heroes;
    for (int number = 1; number <= kHeroes; ++number) heroes.push_back({HeroType(number), true});
    const std::map<std::string, std::string> pastTutorial = TutorialControl::SavedPastTutorial(true);
    more.insert(more.end(), pastTutorial.begin(), pastTutorial.end());
    more.insert(more.end(), {
                                {"GridOpenNum", std::to_string(kCells)},
                                {"RoleBuyMessage", ToJson(kinds)},
                                {"HerosCardMessage", ToJson(heroes)},
                                {"GridMessage", ToJson(board)},
                            });
    fs::remove_all(folder);
    fs::create_directories(folder);
    PreferenceStore store(folder / "save.db");
    for (const auto& [name, value] : more) store.Write(std::string(DataSave::projectName) + name, value);
}

// Drawing every frame, as a window would, measures what the effects cost; it takes several times as long.
bool drawEveryFrame = false;
bool asTriangles = false;
std::optional<engine::Int2> screenSize;

Options OptionsFor(const fs::path& folder) {
    Options options;
    options.dataDir = folder;
    options.chinese = false;
    options.seed = 1;
    options.render = drawEveryFrame;
    options.size = screenSize;
    return options;
}

Image Shot(Player& player, const fs::path& scratch) {
    const fs::path file = scratch / "frame.png";
    player.Screenshot(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return Image::Decode(bytes, file.string());
}

// Rows of frames, each halved `halvings` times, with dark gutters between them. Each frame is saved whole as well, in
// `wholes`, or else in a folder of frames beside the sheet.
void SaveSheet(const std::vector<std::vector<Frame>>& rows, int halvings, const fs::path& file, fs::path wholes = {}) {
    std::vector<std::vector<Image>> small;
    Int2 cell{0};
    std::size_t columns = 0;
    for (const auto& row : rows) {
        auto& out = small.emplace_back();
        for (const Frame& frame : row) {
            Image picture = frame.picture;
            for (int i = 0; i < halvings; ++i) picture = picture.Halved();
            cell = picture.Size();
            out.push_back(std::move(picture));
        }
        columns = std::max(columns, row.size());
    }
    const int width = static_cast<int>(columns) * (cell.x + kGutter) + kGutter;
    const int height = static_cast<int>(rows.size()) * (cell.y + kGutter) + kGutter;
    Image sheet({width, height}, kGutterColor);
    for (std::size_t r = 0; r < small.size(); ++r) {
        for (std::size_t c = 0; c < small[r].size(); ++c) {
            const Int2 corner{kGutter + static_cast<int>(c) * (cell.x + kGutter),
                              kGutter + static_cast<int>(r) * (cell.y + kGutter)};
            const Image& picture = small[r][c];
            for (int y = 0; y < picture.Height(); ++y) {
                for (int x = 0; x < picture.Width(); ++x) sheet.Set(corner.x + x, corner.y + y, picture.At(x, y));
            }
        }
    }
    sheet.SavePng(file);
    std::cout << file.string() << "\n";
    // And each frame whole, for a closer look.
    if (wholes.empty()) wholes = file.parent_path() / "frames";
    fs::create_directories(wholes);
    for (const auto& row : rows) {
        for (const Frame& frame : row) {
            std::string name = frame.file.empty() ? frame.caption : frame.file;
            std::ranges::replace(name, ' ', '-');
            frame.picture.SavePng(wholes / (name + ".png"));
        }
    }
    for (const auto& row : rows) {
        for (const Frame& frame : row) std::cout << "  " << frame.caption;
        std::cout << "\n";
    }
}

Hero* FindHero(TeamEnum team) {
    for (const Ref<Soldier>& role : FightControl::Instance()->roles) {
        if (role && role->roleTeam == team && role->HeroFlag()) return dynamic_cast<Hero*>(role.Get());
    }
    return nullptr;
}

Node* PanelOf(const Hero& hero) {
    Node& holder = Scene::Get("UI Root/HeroSkill");
    for (Node* child : holder.Children()) {
        const auto* panel = child->Find<HeroMessageLink>();
        if (panel && child->IsActive() && panel->linkRole.Get() == &hero) return child;
    }
    return nullptr;
}

// Steps until the first unit falls, which is soon after the front ranks meet.
void UntilTheyMeet(const std::function<void()>& step) {
    const FightControl& fight = *GameControl::Instance()->fightControl;
    for (int frame = 0; fight.rolesLive.size() == fight.roles.size(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the armies never met");
        step();
    }
}

struct Field {
    SceneType scene;
    WeatherType weather;
};

// A fight of two equal armies at level 40: the player's board is planted from `cellAt`, and the enemy's formation set
// to the same, cell for cell, on the main screen; Start begins the fight. Without a field the game draws one.
class MirroredFight {
public:
    MirroredFight(const fs::path& scratch, const std::function<MatrixDate(int)>& cellAt,
                  std::optional<Field> field = {}) {
        std::vector<MatrixDate> board;
        for (int id = 0; id < kCells; ++id) board.push_back(cellAt(id));
        std::vector<std::pair<std::string, std::string>> more{{"SceneLevel", "40"}};
        if (field) more.emplace_back("SceneIndex", std::to_string(static_cast<int>(field->scene)));
        // The weather is drawn at every load, whatever the level, so seeds are tried until the draw gives the one
        // asked for. Its rules then hold for every unit, as in play.
        Options options = OptionsFor(scratch / "data");
        for (options.seed = 1;; ++*options.seed) {
            if (*options.seed > kMostSeeds) throw std::runtime_error("no seed draws the weather");
            WriteSave(scratch / "data", board, more);
            clock = SimulatedClock::AtLocalTime(kMorning);
            player.emplace(options, clock);
            player->UseImpostors(!asTriangles);
            if (!field || EnvironmentControl::Instance()->weatherIndex == field->weather) break;
            player.reset();
        }
        player->Wait(kStartMaskSeconds);

        GameControl& game = *GameControl::Instance();
        MatrixMaker& maker = *game.matrixMaker;
        maker.matrixEnemyList.resize(1);
        Formation& enemy = maker.matrixEnemyList.front();
        for (auto& column : enemy) std::ranges::fill(column, MatrixDate{});
        for (int index = 0; index < kCells; ++index)
            enemy.at(1 + index % kBoardSide).at(maker.enemySize.y - 1 - index / kBoardSide) = cellAt(index);
        maker.CreateEnemyMatrix(1);
    }

    Player& Playing() { return *player; }
    void Start() { GameControl::Instance()->StartGame(); }

private:
    SimulatedClock clock = SimulatedClock::AtLocalTime(kMorning);
    std::optional<Player> player;
};

// Both sides field the same hero, so that the two casts can be told apart only by what the skill shows of its side.
std::vector<Frame> CastSkill(int number, TeamEnum caster, const fs::path& scratch) {
    const auto cellAt = [number](int index) {
        return index == kHeroCell ? MatrixDate{HeroType(number), kHeroLevel, index} : SoldierCell(index);
    };
    MirroredFight mirrored(scratch, cellAt);
    mirrored.Start();
    Player& player = mirrored.Playing();

    Hero& mine = *FindHero(TeamEnum::Player);
    Hero& theirs = *FindHero(TeamEnum::Enemy);
    Hero& casting = caster == TeamEnum::Player ? mine : theirs;
    Hero& waiting = caster == TeamEnum::Player ? theirs : mine;
    // Only one of the two casts in a run.
    const auto step = [&] {
        waiting.energy = 0;
        player.Frame();
    };

    UntilTheyMeet(step);
    for (int frame = RoundToInt(kMeleeSeconds / Player::kFrameSeconds); frame > 0; --frame) step();
    if (!casting.IsFighting()) throw std::runtime_error("the hero is not fighting");

    casting.energy = casting.energyNeed - 1;
    if (caster == TeamEnum::Player) {
        while (!casting.skillReadyFlag) step();
        Node* panel = PanelOf(casting);
        if (!panel) throw std::runtime_error("the hero has no panel");
        player.Tap(player.At(*panel));
        // The launch ends the slow motion.
        for (int frame = 0; casting.skillReadyFlag; ++frame) {
            if (frame == kMostFrames) throw std::runtime_error("the skill never launched");
            step();
        }
    } else {
        // An enemy launches in the frame in which its energy fills.
        while (casting.energy != 0) step();
    }

    std::vector<Frame> frames;
    float elapsed = 0;
    const std::string side = caster == TeamEnum::Player ? "player" : "enemy";
    std::vector<float> drawn;
    // Processor time, of every thread of the process, stays meaningful on a machine that is busy with other work.
    const auto processorMilliseconds = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    double processor = 0;
    for (const float moment : kMoments) {
        player.TakeStats();
        const double before = processorMilliseconds();
        for (; elapsed + Player::kFrameSeconds / 2 < moment; elapsed += Player::kFrameSeconds) step();
        processor += processorMilliseconds() - before;
        const Player::FrameStats stats = player.TakeStats();
        drawn.insert(drawn.end(), stats.milliseconds.begin(), stats.milliseconds.end());
        Frame& frame = frames.emplace_back();
        frame.caption = "Hero" + std::to_string(number) + " " + side + " " + std::to_string(moment).substr(0, 3) + "s";
        frame.picture = Shot(player, scratch);
    }
    if (drawEveryFrame) {
        const Player::FrameStats after{drawn, 0};
        std::cout << "Hero" << number << " " << side << ": drawn frames after the cast " << after.Mean() << " ms, p99 "
                  << after.Percentile99() << " ms; processor time "
                  << processor / static_cast<double>(std::max<std::size_t>(drawn.size(), 1)) << " ms a frame\n";
    }
    return frames;
}

void SkillSheets(const fs::path& out, const std::vector<int>& numbers, const fs::path& scratch) {
    std::vector<std::vector<Frame>> overview(kMoments.size() * 2);
    for (const int number : numbers) {
        std::vector<std::vector<Frame>> rows;
        for (const TeamEnum caster : {TeamEnum::Player, TeamEnum::Enemy}) {
            rows.push_back(CastSkill(number, caster, scratch));
            for (std::size_t moment = 0; moment < kMoments.size(); ++moment) {
                overview[moment * 2 + (caster == TeamEnum::Player ? 0 : 1)].push_back(rows.back()[moment]);
            }
        }
        SaveSheet(rows, 1, out / ("skill-Hero" + std::to_string(number) + ".png"));
    }
    if (numbers.size() > 1) {
        for (std::size_t moment = 0; moment < kMoments.size(); ++moment) {
            SaveSheet({overview[moment * 2], overview[moment * 2 + 1]}, 2,
                      out / ("skills-" + std::to_string(kMoments[moment]).substr(0, 3) + "s.png"));
        }
    }
}

// Five heroes in each front rank, the same five on both sides, so that their plates meet in the melee.
void PlatesSheet(const fs::path& out, const fs::path& scratch) {
    const auto cellAt = [](int index) {
        return index < kBoardSide ? MatrixDate{HeroType(index + 1), kHeroLevel, index} : SoldierCell(index);
    };
    MirroredFight mirrored(scratch, cellAt);
    mirrored.Start();
    Player& player = mirrored.Playing();
    GameControl& game = *GameControl::Instance();

    // No skills, which would hide the plates.
    const FightControl& fight = *game.fightControl;
    const auto step = [&] {
        for (const Ref<Soldier>& role : fight.roles) {
            if (auto* hero = dynamic_cast<Hero*>(role.Get())) hero->energy = 0;
        }
        player.Frame();
    };
    UntilTheyMeet(step);
    std::vector<Frame> row;
    float elapsed = 0;
    for (const float moment : {0.0f, 1.0f, 2.0f, 3.5f}) {
        for (; elapsed + Player::kFrameSeconds / 2 < moment; elapsed += Player::kFrameSeconds) step();
        Frame& frame = row.emplace_back();
        frame.caption = "plates+" + std::to_string(moment).substr(0, 3) + "s";
        frame.picture = Shot(player, scratch);
    }
    SaveSheet({row}, 1, out / "plates.png");
}

// A full board of mixed levels, with two pairs that merge, during a speed-up: the tips rise over every cell each second
// while the hand points from one of a pair to the other.
void BoardSheet(const fs::path& out, const fs::path& scratch) {
    std::vector<MatrixDate> board;
    for (int id = 0; id < kCells; ++id) {
        const int level = 1 + (id * 7) % 9;
        board.push_back({static_cast<RoleType>((id * 3) % kBoardSide), level, id});
    }
    board[kHeroCell] = {HeroType(1), 3, kHeroCell};
    board[12] = {RoleType::Archer, 4, 12};
    board[13] = {RoleType::Archer, 4, 13};
    WriteSave(scratch / "data", board, {{"SceneLevel", "20"}, {"CoinEarnSpeedUpTimeLeft", "600"}});

    SimulatedClock clock = SimulatedClock::AtLocalTime(kMorning);
    Player player(OptionsFor(scratch / "data"), clock);
    player.UseImpostors(!asTriangles);
    player.Wait(kStartMaskSeconds + 1);

    std::vector<Frame> row;
    std::vector<std::vector<Frame>> rows;
    const DataManager& data = *DataManager::Instance();
    for (int tick = 0; tick < 2; ++tick) {
        const std::int64_t before = data.Coin();
        for (int frame = 0; data.Coin() == before; ++frame) {
            if (frame == kMostFrames) throw std::runtime_error("no income came");
            player.Frame();
        }
        float elapsed = 0;
        for (const float moment : {0.1f, 0.3f, 0.5f, 0.7f}) {
            for (; elapsed + Player::kFrameSeconds / 2 < moment; elapsed += Player::kFrameSeconds) player.Frame();
            Frame& frame = row.emplace_back();
            frame.caption = "tick" + std::to_string(tick + 1) + "+" + std::to_string(moment).substr(0, 3) + "s";
            frame.picture = Shot(player, scratch);
        }
        rows.push_back(std::move(row));
        row.clear();
    }
    SaveSheet(rows, 1, out / "board-speedup.png");
}

// Each battlefield with a weather of its own, so that every kind of weather but the lighter snow is seen once.
constexpr std::array kFields{
    Field{SceneType::Grass, WeatherType::Sun},          Field{SceneType::Gorge, WeatherType::WindBack},
    Field{SceneType::Muddy, WeatherType::RainBig},      Field{SceneType::Forest, WeatherType::RainSmall},
    Field{SceneType::Desert, WeatherType::WindForward}, Field{SceneType::Icefield, WeatherType::SnowBig},
    Field{SceneType::City, WeatherType::PoisonCloud},
};

// The main screen under a full board of level 9 of every kind, and the same two armies in full melee, on each
// battlefield.
void FieldsSheet(const fs::path& out, const fs::path& scratch) {
    std::vector<Frame> boards;
    std::vector<Frame> battles;
    for (const Field& field : kFields) {
        MirroredFight mirrored(scratch, SoldierCell, field);
        Player& player = mirrored.Playing();
        const SceneMessageConfig& table = SceneMessageConfig::Instance();
        if (table.GetSceneNum() != std::ssize(kFields)) throw std::runtime_error("a battlefield is not on the sheet");
        const std::string name = NameOf(field.scene);
        const std::string caption = name + " " + table.GetWeather(static_cast<int>(field.weather)).name;
        player.Wait(kBoardSeconds);
        boards.push_back({caption + " board", Shot(player, scratch), name + "-board"});

        mirrored.Start();
        const auto step = [&] { player.Frame(); };
        UntilTheyMeet(step);
        player.Wait(kMeleeSeconds);
        battles.push_back({caption + " battle", Shot(player, scratch), name + "-battle"});
    }
    SaveSheet({boards, battles}, 1, out / "fields.png", out / "fields");
}

}  // namespace
}  // namespace tarvek

int main(int argc, char** argv) {
    using namespace tarvek;
    CLI::App app{"Contact sheets of the skills over a melee, of the board during a speed-up and of every battlefield"};
    std::string out;
    std::string what = "all";
    std::vector<int> numbers;
    app.add_option("out", out, "the folder for the sheets")->required();
    app.add_option("what", what, "skills, board, plates, fields or all")
        ->check(CLI::IsMember({"skills", "board", "plates", "fields", "all"}));
    app.add_flag("--drawn", drawEveryFrame, "draw every frame, and say what the frames after each cast cost");
    app.add_flag("--triangles", asTriangles, "draw far figures as triangles, not from pictures of themselves");
    std::string size;
    app.add_option("--size", size, "the screen's size in pixels, such as 1080x1920")
        ->check([](const std::string& text) {
            int width = 0;
            int height = 0;
            char end = 0;
            return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) == 2 && width >= 64 && height >= 64
                       ? std::string{}
                       : std::string{"expected a size like 540x960"};
        });
    app.add_option("heroes", numbers, "which heroes' skills, 1 to 10; all unless given")->check(CLI::Range(1, kHeroes));
    CLI11_PARSE(app, argc, argv);
    if (!size.empty()) {
        engine::Int2 parsed{0};
        std::sscanf(size.c_str(), "%dx%d", &parsed.x, &parsed.y);
        screenSize = parsed;
    }
    if (numbers.empty()) {
        for (int number = 1; number <= kHeroes; ++number) numbers.push_back(number);
    }

    try {
        const fs::path folder = out;
        fs::create_directories(folder);
        const fs::path scratch = fs::temp_directory_path() / ("tarvek-sheets-" + std::to_string(getpid()));
        fs::create_directories(scratch);
        if (what == "skills" || what == "all") SkillSheets(folder, numbers, scratch);
        if (what == "board" || what == "all") BoardSheet(folder, scratch);
        if (what == "plates" || what == "all") PlatesSheet(folder, scratch);
        if (what == "fields" || what == "all") FieldsSheet(folder, scratch);
        fs::remove_all(scratch);
    } catch (const std::exception& error) {
        std::cerr << "sheets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
