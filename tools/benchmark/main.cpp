// Measures the game against its budgets for speed and memory. Each figure is printed beside its budget.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmark/BareDraw.h"
#include "benchmark/Stage.h"
#include "engine/core/Assets.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace tarvek {
namespace {

constexpr float kMeasuredSeconds = 4;
constexpr int kSmallArmy = 6;  // cells a side: 108 units in all
constexpr int kUnitCostAttempts = 7;
constexpr int kReloads = 200;
constexpr double kMegabyte = 1024 * 1024;

struct Measurement {
    double milliseconds = 0;
    std::map<std::string, double> figures;
};

// A figure of a measurement and the most it may be; "ms" is the milliseconds.
struct Limit {
    const char* figure;
    double most;
};

struct Result {
    std::string name;
    std::vector<Limit> limits;
    Measurement measured;
    bool failed = false;
};

// In the order run, for the closing lines.
std::vector<Result> results;

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The processor times, of the game's thread and of all, stay meaningful on a machine that is busy with other work.
// `between` runs after each frame, outside the times.
Measurement Frames(Player& player, bool drawn, const std::function<void()>& between = {}) {
    double threadTime = 0;
    double processTime = 0;
    for (int frame = RoundToInt(kMeasuredSeconds / Player::kFrameSeconds); frame > 0; --frame) {
        const double threadBefore = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        player.Frame();
        threadTime += MillisecondsOf(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        processTime += MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        if (between) between();
    }
    const Player::FrameStats stats = player.TakeStats();
    Measurement result{stats.Mean(), {{"p99_ms", stats.Percentile99()}, {"MB", ResidentMegabytes()}}};
    if (drawn) {
        const auto frames = static_cast<double>(stats.milliseconds.size());
        result.figures["draw_calls"] = stats.mostDrawCalls;
        result.figures["triangles"] = stats.mostTriangles;
        result.figures["cpu_main_ms"] = threadTime / frames;
        result.figures["cpu_all_ms"] = processTime / frames;
    }
    if (const auto& faults = Diagnostics::Current().faults; !faults.empty()) throw std::runtime_error(*faults.begin());
    return result;
}

Measurement Battle(int cells, bool drawn) {
    return Frames(Stage(cells, drawn).ReachMelee(), drawn);
}

// Frames drawn beside the yardstick of the drawn budgets, drawn at the same size in the same context: a frame of each
// in turn, so that both meet the same spells of other work on the machine. `to_bare` compares the two by the wall clock
// and `cpu_to_bare` by the processor time of all threads, which the rasteriser's own threads count in; `reference_ms`
// is what the first comes to on the machine where the yardstick took 12.5 ms.
Measurement BesideBareDraw(Player& player, engine::Int2 size) {
    constexpr double kReferenceBareMilliseconds = 12.5;
    const double before = ResidentMegabytes();
    BareDraw bare(size.x, size.y);
    const double yardstickMegabytes = ResidentMegabytes() - before;
    double bareTotal = 0;
    double bareProcessTime = 0;
    double bareThreadTime = 0;
    int bareFrames = 0;
    Measurement result = Frames(player, true, [&] {
        const double threadBefore = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        bareTotal += bare.Frame();
        bareThreadTime += MillisecondsOf(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        bareProcessTime += MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        ++bareFrames;
    });
    result.figures["bare_cpu_main_ms"] = bareThreadTime / bareFrames;
    result.figures["bare_cpu_all_ms"] = bareProcessTime / bareFrames;
    result.figures["cpu_to_bare"] = result.figures["cpu_all_ms"] / result.figures["bare_cpu_all_ms"];
    result.figures["MB"] -= yardstickMegabytes;
    result.figures["bare_ms"] = bareTotal / bareFrames;
    result.figures["to_bare"] = result.milliseconds / result.figures["bare_ms"];
    result.figures["reference_ms"] = result.figures["to_bare"] * kReferenceBareMilliseconds;
    return result;
}

Measurement DrawnBattle(engine::Int2 size) {
    Stage stage(Stage::kFullBoard, true, Stage::kBattleLevel, size);
    return BesideBareDraw(stage.ReachMelee(), size);
}

Measurement MainScreen(engine::Int2 size) {
    Stage stage(Stage::kFullBoard, true, Stage::kMainScreenLevel, size);
    return BesideBareDraw(stage.Settle(), size);
}

// By the living unit, since a small army melts away sooner; in processor time, which other work on the machine
// disturbs less than the time on the clock.
double MillisecondsPerUnit(int cells) {
    Stage stage(cells, false);
    Player& player = stage.ReachMelee();
    double living = 0;
    const int frames = RoundToInt(kMeasuredSeconds / Player::kFrameSeconds);
    double processorTime = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const double before = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        player.Frame();
        processorTime += MillisecondsOf(CLOCK_THREAD_CPUTIME_ID) - before;
        living += stage.LivingUnits();
    }
    return processorTime / frames / (living / frames);
}

Measurement UnitCost() {
    // The small battle is over in a few milliseconds, which one interruption would double: the best of several counts.
    double small = kInfinity;
    double large = kInfinity;
    for (int attempt = 0; attempt < kUnitCostAttempts; ++attempt) {
        small = std::min(small, MillisecondsPerUnit(kSmallArmy));
        large = std::min(large, MillisecondsPerUnit(Stage::kFullBoard));
    }
    return {large, {{"ratio", large / small}}};
}

Measurement FirstFrame() {
    Stage stage(Stage::kFullBoard, true);
    const auto start = std::chrono::steady_clock::now();
    stage.Start();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

// The first reloads fill the caches; growth is counted after them. Drawn, a few megabytes of the rasteriser's come and
// go from one reload to the next, so growth is the middle of the last tenth's sizes over that of the first.
Measurement Reloads(bool drawn) {
    constexpr int kTenth = kReloads / 10;
    Stage stage(Stage::kFullBoard, drawn);
    Player& player = stage.Settle();
    std::vector<double> sizes;
    const auto reload = [&](int times) {
        double total = 0;
        for (int i = 0; i < times; ++i) {
            total += stage.Reload();
            player.Frame();
            sizes.push_back(ResidentMegabytes());
        }
        return total / times;
    };
    const auto middle = [](std::vector<double> some) {
        std::ranges::nth_element(some, some.begin() + std::ssize(some) / 2);
        return some[some.size() / 2];
    };
    reload(kTenth);
    sizes.clear();
    const double mean = reload(kReloads);
    const double first = middle({sizes.begin(), sizes.begin() + kTenth});
    const double last = middle({sizes.end() - kTenth, sizes.end()});
    return {mean, {{"MB", ResidentMegabytes()}, {"growth_MB", last - first}}};
}

Measurement IdleHour() {
    Stage stage(Stage::kFullBoard, false);
    Player& player = stage.Settle();
    const auto minute = [&] {
        player.Wait(60);
        return player.TakeStats().Mean();
    };
    minute();
    const double before = ResidentMegabytes();
    double total = 0;
    for (int i = 0; i < 60; ++i) total += minute();
    return {total / 60, {{"MB", ResidentMegabytes()}, {"growth_MB", ResidentMegabytes() - before}}};
}

// A veteran's evening: level after level won from level 40, each on another battlefield and in another weather.
// Growth is counted from the end of the first.
Measurement LevelsPlayed() {
    constexpr int kLevels = 20;
    constexpr int kBattlefields = 7;
    constexpr int kWeathers = 8;
    // Each level still draws all that it shows, in a quarter of the time.
    constexpr int kDrawnOneFrameIn = 4;
    Stage stage(Stage::kFullBoard, true);
    stage.Settle().DrawOneFrameIn(kDrawnOneFrameIn);
    double first = 0;
    for (int level = 0; level < kLevels; ++level) {
        stage.WinLevel(level % kWeathers, (level + 1) % kBattlefields);
        if (level == 0) first = ResidentMegabytes();
    }
    return {0, {{"MB", ResidentMegabytes()}, {"growth_MB", ResidentMegabytes() - first}}};
}

// Ten hours of an evening not drawn, on the simulated clock: in each, a level won and then the main screen until the
// hour is over. Growth is counted from the end of the first hour.
Measurement TenHours() {
    constexpr int kHours = 10;
    constexpr float kHour = 3600;
    Stage stage(Stage::kFullBoard, false);
    Player& player = stage.Settle();
    double first = 0;
    for (int hour = 0; hour < kHours; ++hour) {
        player.Wait(kHour - stage.WinLevel(hour % 8, (hour + 1) % 7));
        player.TakeStats();
        if (hour == 0) first = ResidentMegabytes();
    }
    return {0, {{"MB", ResidentMegabytes()}, {"growth_MB", ResidentMegabytes() - first}}};
}

Measurement AssetSize() {
    double bytes = 0;
    const std::filesystem::path assets = Platform::ProgramFolder().parent_path() / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    return {0, {{"MB", bytes / kMegabyte}}};
}

[[noreturn]] void MeasureAndExit(const std::function<Measurement()>& measure, int output) {
    Log::Redirect([](Log::Level, std::string_view) {});
    try {
        const Measurement result = measure();
        dprintf(output, "%g\n", result.milliseconds);
        for (const auto& [name, value] : result.figures) dprintf(output, "%s %f\n", name.c_str(), value);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    _exit(0);
}

// Each measurement has a process of its own, so that memory and start-up are those of a fresh start.
std::string MeasureApart(const std::function<Measurement()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) MeasureAndExit(measure, ends[1]);
    close(ends[1]);

    std::string report;
    char buffer[256];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, count);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return report;
}

void Register(const std::string& name, const char* budget, std::vector<Limit> limits,
              std::function<Measurement()> measure) {
    const auto run = [name, budget, limits = std::move(limits), measure = std::move(measure)](benchmark::State& state) {
        Result& result = results.emplace_back(Result{name, limits, {}});
        for (auto _ : state) {
            std::istringstream report(MeasureApart(measure));
            double value = 0;
            if (!(report >> value)) {
                result.failed = true;
                return state.SkipWithError("the measurement failed");
            }
            state.SetIterationTime(value / 1000);
            result.measured.milliseconds = value;
            for (std::string figure; report >> figure >> value;) {
                state.counters[figure] = value;
                result.measured.figures[figure] = value;
            }
        }
        state.SetLabel(std::string("| budget: ") + budget);
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

double FigureOf(const Measurement& measured, const std::string& figure) {
    if (figure == "ms") return measured.milliseconds;
    const auto found = measured.figures.find(figure);
    return found == measured.figures.end() ? kInfinity : found->second;
}

// A line for each drawn stage, then one that gives every budget with what was measured against it, and whether it
// was met.
void PrintVerdicts() {
    if (results.empty()) return;
    for (const Result& result : results) {
        const Measurement& measured = result.measured;
        if (result.failed || !measured.figures.contains("to_bare")) continue;
        std::printf(
            "%s: %.2f times the bare draw (%.1f ms against %.1f ms); processor time of all threads %.2f times "
            "(%.1f ms against %.1f ms); %.0f triangles, %.0f draw calls\n",
            result.name.c_str(), measured.figures.at("to_bare"), measured.milliseconds, measured.figures.at("bare_ms"),
            measured.figures.at("cpu_to_bare"), measured.figures.at("cpu_all_ms"),
            measured.figures.at("bare_cpu_all_ms"), measured.figures.at("triangles"),
            measured.figures.at("draw_calls"));
    }
    std::string verdicts;
    bool allMet = true;
    for (const Result& result : results) {
        std::string budgets;
        bool met = !result.failed;
        for (const Limit& limit : result.limits) {
            const double value = FigureOf(result.measured, limit.figure);
            met = met && value <= limit.most;
            budgets += fmt::format("{}{} {} at most {:g}", budgets.empty() ? "" : ", ", limit.figure,
                                   result.failed ? "failed" : fmt::format("{:.3g}", value), limit.most);
        }
        allMet = allMet && met;
        verdicts +=
            fmt::format("{}{} {} ({})", verdicts.empty() ? "" : "; ", result.name, met ? "met" : "MISSED", budgets);
    }
    std::printf("Budgets %s: %s\n", allMet ? "all met" : "NOT all met", verdicts.c_str());
}

}  // namespace
}  // namespace tarvek

int main(int argc, char** argv) {
    using namespace tarvek;
    // Growth under a megabyte is the allocator's noise.
    constexpr double kNoGrowth = 1;
    // Drawn, the rasteriser's own allocations come and go by several megabytes.
    constexpr double kLittleGrowth = 5;
    Register("LargeBattle", "2 ms, p99 4 ms, 100 MB", {{"ms", 2}, {"p99_ms", 4}, {"MB", 100}},
             [] { return Battle(Stage::kFullBoard, false); });
    Register("UnitCost450To108", "ratio 1.2", {{"ratio", 1.2}}, UnitCost);
    // The drawn stages at a phone's sizes, each against the bare draw at the same size.
    for (const engine::Int2 size : {engine::Int2{540, 960}, engine::Int2{720, 1280}, engine::Int2{1080, 1920}}) {
        const std::string at = fmt::format("/{}x{}", size.x, size.y);
        std::vector<Limit> battle{{"to_bare", 1.1}, {"draw_calls", 80}};
        if (size == engine::Int2{540, 960}) battle.push_back({"MB", 150});
        Register("LargeBattleDrawn" + at, "1.1 times the bare draw (to_bare), 80 draw calls", std::move(battle),
                 [size] { return DrawnBattle(size); });
        Register("MainScreenDrawn" + at, "1 times the bare draw (to_bare)", {{"to_bare", 1.0}},
                 [size] { return MainScreen(size); });
    }
    Register("FirstFrameDrawn", "1000 ms", {{"ms", 1000}}, FirstFrame);
    Register("Reload", "100 ms, no growth", {{"ms", 100}, {"growth_MB", kNoGrowth}}, [] { return Reloads(false); });
    Register("ReloadDrawn", "100 ms, growth 5 MB", {{"ms", 100}, {"growth_MB", kLittleGrowth}},
             [] { return Reloads(true); });
    Register("LevelsPlayedDrawn", "growth 5 MB", {{"growth_MB", kLittleGrowth}}, LevelsPlayed);
    Register("IdleHour", "no growth", {{"growth_MB", kNoGrowth}}, IdleHour);
    Register("TenHours", "no growth", {{"growth_MB", kNoGrowth}}, TenHours);
    Register("Assets", "25 MB", {{"MB", 25}}, AssetSize);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintVerdicts();
}
