/*
 * Sets up one run of the game and takes it down again. The constructor works out the host
 * settings, opens the save and the logs, starts the engine, wires and checks the game's content,
 * and only then loads the first scene. Draw paints into one canvas that is reset for each frame.
 * Quit ends the engine before the last attempt to store, and its flag makes sure that this happens
 * once, whether the caller or the destructor gets there first.
 */
#include "app/Application.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include <fmt/core.h>

#include "ads/LocalAdKit.h"
#include "app/Wiring.h"
#include "data/DataSave.h"
#include "engine/core/WallClock.h"
#include "engine/editor/DebugGui.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Panel.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

// A folder given on the command line is created with its parents. A failure is thrown as a
// StorageError that names the folder.
fs::path MakeDataFolder(const Options& options) {
    if (options.dataDir.empty()) return Platform::UserDataFolder(Application::kName);
    std::error_code failure;
    fs::create_directories(options.dataDir, failure);
    if (failure)
        throw StorageError("cannot write the data folder " + options.dataDir.string() + ": " + failure.message());
    return options.dataDir;
}

// The command line holds over host.json, and that over the system's language.
Host MakeHost(const Options& options) {
    Host host(MakeDataFolder(options));
    host.openLink = &Platform::OpenLink;
    const auto setChinese = [&host](bool chinese) { host.SetField("LanguageZh", chinese ? "true" : "false"); };

    // Later calls overwrite earlier ones, so this order is the precedence. On a Chinese system, a
    // host.json with LanguageZh=false gives English, and --lang zh turns it back, even over a
    // --host LanguageZh=false.
    setChinese(Platform::Language() == "zh");
    if (const fs::path file = host.DataFolder() / "host.json"; fs::exists(file)) host.ReadFields(file);
    for (const auto& [name, value] : options.hostFields) host.SetField(name, value);
    if (options.chinese) setChinese(*options.chinese);
    return host;
}

}  // namespace

// The members are built in the order the header declares them: host must come first, since the
// save and both logs take their paths from its folder.
Application::Application(const Options& options, WallClock& clock, AudioDevice& audio, Int2 windowSize)
    : host(MakeHost(options)),
      preferences(host.DataFolder() / "save.db"),
      debugLog(host.DataFolder() / "debug.log", options.verbose),
      analytics(host.DataFolder() / "analytics.jsonl"),
      engine({.assets = Platform::ProgramFolder().parent_path() / "assets",
              .clock = clock,
              .preferences = preferences,
              .host = host,
              .audio = audio,
              .seed = options.seed.value_or(clock.UnixMicroseconds()),
              .windowSize = windowSize,
              .editor = options.editor}) {
    // Comes before anything that opens a prefab, because the registry must know the component
    // types by then.
    WireGame();
    CheckContent();

    adKit = Instantiate(Prefab("systems/LocalAdKit")).Get<LocalAdKit>();
    adKit->mode = options.ads;
    // Both kits are provided before the scene loads, so that its components can already find them.
    Provide<AdKit>(*adKit);
    Provide<AnalyticsKit>(analytics);

    Scene::Load(options.scene);
}

Application::~Application() {
    if (quit) return;
    if (const std::string lost = Quit(); !lost.empty()) std::cerr << kName << ": " << lost << '\n';
}

std::string Application::Quit() {
    // The flag is set before the work starts, so a second call answers nothing and stores nothing
    // again.
    if (std::exchange(quit, true)) return "";
    engine.Quit();
    const std::vector<std::string> lost = DataSave::StoreBeforeTheEnd();
    if (lost.empty()) return "";
    std::string names;
    for (const std::string& name : lost) names += (names.empty() ? "" : ", ") + name;
    return fmt::format("{} could not be written, and the last changes of this game are lost: {}",
                       (host.DataFolder() / "save.db").string(), names);
}

bool Application::IsAdShowing() const {
    return adKit->IsShowing();
}

void Application::Draw(Renderer& renderer) {
    canvas.Reset(WidgetRoot::ScreenRect().Size());
    PaintInterface(canvas);
    DebugGui::Paint(canvas);
    renderer.Draw(canvas);
}

int RunProgram(std::string_view program, const std::function<void()>& work) {
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << program << ": " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace tarvek
