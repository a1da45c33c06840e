/*
 * Shows one window with the scene's node tree on the left and the chosen node's fields on the
 * right. ShowTree writes a click into the Selection kept through RunLocal, which is how the choice
 * lasts from frame to frame and reaches Inspect. Inspect returns actions, and these run after the
 * window has ended.
 */
#include "engine/editor/Editor.h"

#include <imgui.h>

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"
#include "engine/editor/GuiContext.h"
#include "engine/editor/Inspector.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Shares of the screen's height and of the window's width.
constexpr float kWindowHeight = 0.42f;
constexpr float kTreeWidth = 0.33f;

struct Selection {
    Ref<Node> node;
};

void ShowTree(Node& node, Ref<Node>& selected) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (node.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected.Get() == &node) flags |= ImGuiTreeNodeFlags_Selected;

    const ImGuiCol ink = node.IsActiveInTree() ? ImGuiCol_Text : ImGuiCol_TextDisabled;
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ink));
    // The node's address is the ImGui ID, so siblings of the same name open and close separately.
    const bool open = ImGui::TreeNodeEx(&node, flags, "%s", GuiContext::Current().Use(node.Name()));
    ImGui::PopStyleColor();
    // This asks about the last item, so it must come before the children are shown.
    if (ImGui::IsItemClicked()) selected = node;
    if (!open) return;
    for (Node* child : node.Children()) ShowTree(*child, selected);
    ImGui::TreePop();
}

}  // namespace

void ShowEditor() {
    GuiContext::Current().Open();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Set once, so the window can be moved afterwards. A screen 1000 high puts its top at 580.
    ImGui::SetNextWindowPos({0, screen.y * (1 - kWindowHeight)}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({screen.x, screen.y * kWindowHeight}, ImGuiCond_Once);

    std::vector<Action> actions;
    if (ImGui::Begin("Scene")) {
        Ref<Node>& selected = RunLocal<Selection>().node;
        ImGui::BeginChild("tree", {ImGui::GetContentRegionAvail().x * kTreeWidth, 0}, false,
                          ImGuiWindowFlags_HorizontalScrollbar);
        for (Node* root : Scene::Roots()) ShowTree(*root, selected);
        ImGui::EndChild();

        ImGui::SameLine();
        ImGui::BeginChild("fields");
        if (selected) actions = Inspect(*selected);
        ImGui::EndChild();
    }
    // ImGui wants End even when Begin returned false, hence its place outside the block.
    ImGui::End();

    // The actions hold plain references to the node and its components, so they are run at once
    // and not kept for a later frame.
    for (const Action& action : actions) Guarded(action);
}

}  // namespace engine
