/*
 * Lines up figures for an animation preview and drives them together. OnStart copies the originals
 * and collects an animator from each figure, and OnDebugGui sends the state of a pressed button to
 * that list.
 */
#include "devscenes/Test.h"

#include "engine/editor/DebugGui.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

constexpr float kSpacing = 1.5f;
// Together with the original these form a square with sides of 1.5, the original at its corner
// with the greatest x and z.
const Vec3 kCopyOffsets[] = {{-kSpacing, 0, 0}, {0, 0, -kSpacing}, {-kSpacing, 0, -kSpacing}};

struct StateButton {
    const char* caption;
    float left;
    float top;
    const char* state;
};

constexpr float kButtonWidth = 100;
constexpr float kButtonHeight = 50;
constexpr StateButton kButtons[] = {
    {"idle", 20, 40, "idle"},          {"attack1", 20, 100, "attack01"},  {"attack2", 120, 100, "attack02"},
    {"attack3", 220, 100, "attack03"}, {"attack4", 320, 100, "attack04"}, {"attack5", 420, 100, "attack05"},
    {"run", 20, 160, "run"},           {"suffer", 20, 220, "suffer"},     {"die", 20, 280, "die"},
    {"win", 20, 340, "win"},
};

}  // namespace

void Test::Describe(Fields& fields) {
    fields("playersPrefab", playersPrefab);
    fields("othersPrefab", othersPrefab);
    fields("players", players);
}

void Test::OnStart() {
    players.insert(players.end(), othersPrefab.begin(), othersPrefab.end());
    for (const Ref<Node>& original : playersPrefab) {
        players.push_back(original);
        for (const Vec3& offset : kCopyOffsets) {
            Node& copy = Instantiate(*original, &GetNode());
            // The original's local position is reused below this node, so the square lines up only
            // if the original's parent has the same transform.
            copy.SetLocalPosition(original->LocalPosition() + offset);
            players.emplace_back(copy);
        }
    }
    // Runs once the list is complete, so the copies get an entry too. One original and two others
    // make six figures.
    for (const Ref<Node>& player : players) playersActor.emplace_back(player->Get<Animator>());
}

void Test::OnDebugGui() {
    for (const StateButton& button : kButtons) {
        if (!DebugGui::Button({button.left, button.top, kButtonWidth, kButtonHeight}, button.caption)) continue;
        // Plays the state by name, which can differ from the caption: "attack1" plays "attack01".
        for (const Ref<Animator>& actor : playersActor) actor->Play(button.state);
    }
}

}  // namespace tarvek
