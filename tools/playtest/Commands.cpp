/*
 * Turns one line of text into an action of the simulated player or a report on the running game,
 * and answers in JSON. RunCommand cuts off the first word, finds its handler in kCommands and
 * passes on the trimmed rest together with an answer that already says ok. Handlers either drive
 * the Player or add fields to that answer, and they refuse by throwing, which RunCommand turns
 * into an error answer. The helpers at the top read the arguments, so the handlers get numbers
 * that are finite and bounded.
 */
#include "playtest/Commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ads/AdsControl.h"
#include "battle/EnvironmentControl.h"
#include "battle/FightControl.h"
#include "battle/Hero.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/GameTime.h"
#include "data/HerosConfig.h"
#include "data/RolesConfig.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "playtest/KillSwitch.h"
#include "playtest/Player.h"
#include "tutorial/TutorialControl.h"
#include "ui/DailyCoinUI.h"
#include "ui/DailyUI.h"
#include "ui/MissionUI.h"

namespace tarvek {
namespace {

using Json = nlohmann::ordered_json;

// Beyond any screen and any absence, and well within what a float counts exactly.
constexpr double kLargestArgument = 1e10;

// Text of blanks alone gives an empty view: the first search finds nothing, so min() drops the
// whole text, and then the second search returns npos, which wraps to 0 when 1 is added.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Gives nothing, rather than throwing, when a word is not a number or the count differs, so that
// Tap can go on to read its argument as a path. Several spaces in a row count as one, because
// empty words are skipped.
std::optional<std::vector<double>> TryNumbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    for (const std::string& word : Split(text, ' ')) {
        if (word.empty()) continue;
        double& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be used up: "12px" stops at the p and is refused. Reading *end at
        // the end of the word is valid because a std::string closes with a null character. The
        // comparison is negated so that NaN, which from_chars accepts, fails it too, as infinity
        // does.
        if (error != std::errc{} || *end || !(std::abs(number) < kLargestArgument)) return std::nullopt;
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

// For commands whose argument can be nothing but numbers; the exception's text becomes the error
// in the answer.
std::vector<double> Numbers(std::string_view text, std::size_t count) {
    if (auto numbers = TryNumbers(text, count)) return *numbers;
    throw std::invalid_argument(count == 1 ? "expected a number" : "expected " + std::to_string(count) + " numbers");
}

Vec2 Point(std::string_view text) {
    const std::vector<double> numbers = Numbers(text, 2);
    return Vec2(numbers[0], numbers[1]);
}

// The second argument completes the message: "a path" gives "expected a path".
std::string Required(std::string_view text, const std::string& what) {
    if (text.empty()) throw std::invalid_argument("expected " + what);
    return std::string(text);
}

// To four places, without the noise that a float gains on becoming a double.
double Rounded(float value) {
    // For example, 0.1f becomes the double 0.10000000149 and comes out as 0.1. Adding 0.0 turns a
    // negative zero into a plain one: -0.00001 would otherwise be shown as -0.0.
    return std::round(value * 1e4) / 1e4 + 0.0;
}

Json Pixel(Vec2 point) {
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

// Zero is accepted; only negative times are refused.
void Wait(Player& player, std::string_view argument, Json&) {
    const double seconds = Numbers(argument, 1)[0];
    if (seconds < 0) throw std::invalid_argument("time does not run backwards");
    player.Wait(static_cast<float>(seconds));
}

// Exactly two numbers are a position; anything else is taken whole as a path, so a path may
// contain spaces. An inactive node is refused here instead of being tapped where it would stand.
void Tap(Player& player, std::string_view argument, Json&) {
    if (TryNumbers(argument, 2)) return player.Tap(Point(argument));
    Node& node = Scene::Get(Required(argument, "a position or a path"));
    if (!node.IsActiveInTree()) throw std::invalid_argument(node.Path() + " is inactive");
    player.Tap(player.At(node));
}

// The four numbers are the x and y of the start, then the x and y of the end.
void Drag(Player& player, std::string_view argument, Json&) {
    const std::vector<double> numbers = Numbers(argument, 4);
    player.Drag(Vec2(numbers[0], numbers[1]), Vec2(numbers[2], numbers[3]));
}

void ListInterface(Player&, std::string_view, Json& answer) {
    Json& controls = answer["controls"] = Json::array();
    for (const ReachableControl& control : ReachableControls()) {
        controls.push_back({{"path", control.node->Path()}, {"at", Pixel(Screen::ToWindow(control.at))}});
    }
    Json& labels = answer["labels"] = Json::array();
    for (const VisibleLabel& label : VisibleLabels()) {
        // The corner is that of the least x and the greatest y. Corner and size are rounded apart,
        // so their sum can miss the rounded far edge by one: a left edge at 10.4 and a width of
        // 20.4 give 10 and 20, though 30.8 rounds to 31.
        const Json corner = Pixel(Screen::ToWindow({label.rect.min.x, label.rect.max.y}));
        const Json size = Pixel(label.rect.Size());
        labels.push_back({{"path", label.node->Path()},
                          {"text", label.text},
                          {"rect", {corner[0], corner[1], size[0], size[1]}},
                          {"fits", label.fits}});
    }
}

// A Label wins over a TextMesh when a node has both; a node with neither gives empty text.
std::string TextOf(const Node& node) {
    if (const Label* label = node.Find<Label>()) return label->Text();
    const TextMesh* mesh = node.Find<TextMesh>();
    return mesh ? mesh->text : "";
}

// Unlike Tap, this takes inactive nodes as well and says so in "active". The position is the one
// that Tap would use for the same path. Only the names of the direct children are listed, enough
// to build the next path from.
void DescribeNode(Player& player, std::string_view argument, Json& answer) {
    Node& node = Scene::Get(Required(argument, "a path"));
    const Vec3 local = node.LocalPosition();
    answer["active"] = node.IsActiveInTree();
    answer["local"] = {Rounded(local.x), Rounded(local.y), Rounded(local.z)};
    answer["at"] = Pixel(player.At(node));
    answer["alpha"] = Rounded(EffectiveAlpha(node));
    answer["text"] = TextOf(node);
    Json& children = answer["children"] = Json::array();
    for (const Node* child : node.Children()) children.push_back(child->Name());
}

// Refuses in a scene without a GameControl, before the answer gets any field. The wave, the board
// and the units are read from the game as they are at this moment.
void DescribeState(Player& player, std::string_view, Json& answer) {
    const Ref<GameControl> game = GameControl::Instance();
    if (!game) throw std::invalid_argument("this scene has no game in it");
    const FightControl& fight = *game->fightControl;
    const auto alive = [&](TeamEnum team) {
        return std::ranges::count_if(fight.rolesLive, [team](const auto& unit) { return unit->roleTeam == team; });
    };

    // Indexed by the number of the status, so the names must keep the order of the enum, and a new
    // status needs its name here at the same place.
    constexpr const char* kStatusNames[] = {"Wait", "Fight", "NextWaiting", "Finish"};
    answer["status"] = kStatusNames[static_cast<int>(game->Statu())];
    answer["wave"] = game->wave;
    answer["flow"] = TutorialControl::Instance()->flow;
    answer["scene"] = EnvironmentControl::Instance()->sceneIndex;
    answer["weather"] = EnvironmentControl::Instance()->weatherIndex;
    answer["timeScale"] = Rounded(Time::Scale());
    answer["adShowing"] = player.AdShowing();
    answer["alive"] = {{"player", alive(TeamEnum::Player)}, {"enemy", alive(TeamEnum::Enemy)}};
    answer["power"] = {{"player", fight.playerPower}, {"enemy", game->leftEnemyPower}};

    Json& cells = answer["cells"] = Json::array();
    // Closed cells are listed too, with "open" false, so a reader must look at that before
    // dragging to "at".
    for (const GridMessage& cell : game->matrixMaker->gridList_Player) {
        cells.push_back({{"id", cell.id},
                         {"type", cell.type},
                         {"level", cell.level},
                         {"open", cell.gridObj->IsActive()},
                         {"at", Pixel(player.CellAt(cell.id))}});
    }
    answer["clearAt"] = Pixel(player.ClearAreaAt());

    Json& heroes = answer["heroes"] = Json::array();
    for (const Ref<Soldier>& unit : fight.roles) {
        // Plain soldiers fail the cast and are skipped. The list comes from roles and covers both
        // teams, whereas "alive" counts rolesLive, so the two need not agree.
        const auto* hero = dynamic_cast<const Hero*>(unit.Get());
        if (!hero) continue;
        heroes.push_back({{"type", hero->roleType},
                          {"team", hero->roleTeam},
                          {"hp", hero->hp},
                          {"energy", hero->energy},
                          {"energyNeed", hero->energyNeed},
                          {"skillFlag", hero->skillFlag}});
    }
}

// A value that is not JSON is shown as its text.
void ListSaved(Player&, std::string_view, Json& answer) {
    // Set to an object first, so that an empty store shows as {}. A saved text of 12 appears as
    // the number 12, while hello, which is not JSON, appears as a string.
    Json& prefs = answer["prefs"] = Json::object();
    for (const auto& [key, text] : Provided<PreferenceStore>().All()) {
        try {
            prefs[key] = ParseJson(text, kDeepestContent);
        } catch (const ContentError&) {
            prefs[key] = text;
        }
    }
}

void ReportStats(Player& player, std::string_view, Json& answer) {
    const Player::FrameStats stats = player.TakeStats();
    // Read without being cleared here, so a fault that was reported once can appear again in the
    // next answer.
    const Diagnostics& diagnostics = Diagnostics::Current();
    answer["frames"] = stats.milliseconds.size();
    answer["meanMs"] = Rounded(stats.Mean());
    answer["p99Ms"] = Rounded(stats.Percentile99());
    answer["drawCalls"] = stats.mostDrawCalls;
    answer["objects"] = Scene::NodeCount();
    answer["missingTexts"] = diagnostics.missingTexts;
    answer["missingAssets"] = diagnostics.missingAssets;
    answer["faults"] = diagnostics.faults;
}

// What the player owns as the game holds it now, with the price of a card that waits to be placed as coins.
void DescribeHoldings(Player&, std::string_view, Json& answer) {
    const DataManager& data = *DataManager::Instance();
    // May be null, as this command also works in scenes without a game; no card is then waiting.
    const GameControl* game = GameControl::Instance().Get();
    // With a balance of 900 and a card of 100 waiting to be placed, this gives 1000, so the figure
    // does not dip between buying and placing.
    answer["coins"] = data.Coin() + (game ? game->PendingCardPrice() : 0);
    answer["gems"] = data.Gem();
    answer["chips"] = data.Chip();
    answer["tokens"] = data.ShopToken();
    answer["level"] = data.SceneLevel();
    answer["helpers"] = data.HelperMatrixCount();
    answer["speedUp"] = data.CoinEarnSpeedUpTimeLeft();
    answer["cells"] = data.GridOpenNumTotal();
    Json& board = answer["board"] = Json::array();
    for (const MatrixDate& cell : data.MatrixDateList()) board.push_back({cell.type, cell.level});
    Json& kinds = answer["kinds"] = Json::array();
    // The place in the array is the number of the kind, so the order must not change; the heroes
    // below are likewise listed by their index.
    for (int kind = 0; kind < RolesConfig::Instance().TypeNum(); ++kind) {
        kinds.push_back(data.GetRoleUnlockLevel(static_cast<RoleType>(kind)));
    }
    Json& heroes = answer["heroes"] = Json::array();
    for (int hero = 0; hero < HerosConfig::Instance().TypeNum(); ++hero) {
        const auto card = data.GetHeroCardMessage(HerosConfig::GetRoleTypeByHeroIndex(hero));
        heroes.push_back({card.isUnlock, card.level});
    }
    Json& shop = answer["shop"] = Json::array();
    for (const auto& item : data.ShopItemMessageList()) shop.push_back(item.buyFlag);

    const GameTime& time = *GameTime::Instance();
    answer["day"] = time.DailyData().day;
    answer["away"] = time.AwayTime();
    // This field and the three below are left out when their component is not found. A reader must
    // therefore tell a missing field from a zero.
    if (const Ref<AdsControl> ads = AdsControl::Instance()) answer["videos"] = ads->WatchVideoTime();
    if (const auto* signIn = Scene::FindComponent<DailyUI>()) {
        answer["signIn"] = {signIn->SignIns(), signIn->SignInDay()};
    }
    if (const auto* bounty = Scene::FindComponent<DailyCoinUI>()) {
        answer["bounty"] = {bounty->Claims()[0], bounty->Claims()[1], bounty->ClaimDays()};
    }
    if (const auto* missions = Scene::FindComponent<MissionUI>()) {
        Json& rows = answer["missions"] = Json::array();
        for (const auto& row : missions->Progress()) rows.push_back({row.completeTime, row.statu});
    }
}

void CountWrites(Player&, std::string_view, Json& answer) {
    answer["writes"] = KillSwitch::Writes();
}

// The number counts from now: with 7 writes done, 3 sets the kill at write 10. Without the
// counting file system the count would stay at 0 and the kill would never come, hence the refusal.
// The cast is exact, as Numbers keeps the value below 1e10 and fractions are refused.
void KillAtWrite(Player&, std::string_view number, Json&) {
    const double nth = Numbers(number, 1)[0];
    if (!KillSwitch::Installed()) throw std::invalid_argument("only build/playtest counts its writes");
    if (nth < 1 || nth != std::floor(nth)) throw std::invalid_argument("expected a whole number from 1");
    KillSwitch::KillAtWrite(KillSwitch::Writes() + static_cast<std::int64_t>(nth));
}

using Command = void (*)(Player& player, std::string_view argument, Json& answer);

// Handlers share one signature, so the lambdas here must capture nothing in order to become plain
// function pointers. The keys view string literals, which outlive the map. The entry for quit only
// answers ok; a caller recognises that line by IsQuitCommand.
const std::map<std::string_view, Command> kCommands = {
    {"wait", &Wait},
    {"tap", &Tap},
    {"press", [](Player& player, std::string_view at, Json&) { player.Press(Point(at)); }},
    {"move", [](Player& player, std::string_view to, Json&) { player.Move(Point(to)); }},
    {"release", [](Player& player, std::string_view, Json&) { player.Release(); }},
    {"drag", &Drag},
    {"key", [](Player& player, std::string_view name, Json&) { player.Key(Required(name, "a key")); }},
    {"away", [](Player& player, std::string_view seconds, Json&) { player.Away(Numbers(seconds, 1)[0]); }},
    {"ui", &ListInterface},
    {"node", &DescribeNode},
    {"state", &DescribeState},
    {"saved", &ListSaved},
    {"holdings", &DescribeHoldings},
    {"writes", &CountWrites},
    {"killat", &KillAtWrite},
    {"stats", &ReportStats},
    {"shot", [](Player& player, std::string_view file, Json&) { player.Screenshot(Required(file, "a file")); }},
    {"quit", [](Player&, std::string_view, Json&) {}},
};

}  // namespace

// Only a space ends the command word; a line without one is the word as a whole, and the handler
// then gets an empty argument.
std::string RunCommand(Player& player, std::string_view line) {
    line = Trim(line);
    const std::string_view word = line.substr(0, line.find(' '));
    Json answer{{"ok", true}};
    try {
        const auto command = kCommands.find(word);
        if (command == kCommands.end()) throw std::invalid_argument("unknown command \"" + std::string(word) + "\"");
        command->second(player, Trim(line.substr(word.size())), answer);
    } catch (const std::exception& refusal) {
        // Replaces the answer as a whole, so fields that a handler had filled in before it threw
        // do not appear beside the error.
        answer = {{"ok", false}, {"error", refusal.what()}};
    }
    // An indent of -1 keeps the answer on one line, and line breaks inside texts are escaped.
    // Bytes that are not valid UTF-8 are replaced; the default would throw, and here that would be
    // outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Trimmed as in RunCommand, so blanks or a line ending around the word make no difference.
bool IsQuitCommand(std::string_view line) {
    return Trim(line) == "quit";
}

}  // namespace tarvek
