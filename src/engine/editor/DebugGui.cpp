/*
 * Draws immediate-mode buttons and labels through ImGui. RunFrame resets the tint, runs the
 * scheduler's DebugGui phase, adds the editor when it is on, and closes the ImGui frame last.
 * Button and Label open that frame themselves on first use, so there is no separate call to begin
 * it. Covers and Paint work from the frame that was last closed.
 */
#include "engine/editor/DebugGui.h"

#include <fmt/core.h>
#include <imgui.h>

#include "engine/Engine.h"
#include "engine/editor/Editor.h"
#include "engine/editor/GuiContext.h"
#include "engine/scene/Scheduler.h"

namespace engine::DebugGui {
namespace {

struct Tint {
    Color color = kWhite;
};

constexpr std::pair<ImGuiCol, Color> kButtonColors[] = {
    {ImGuiCol_Button, {0.13f, 0.15f, 0.2f, 0.85f}},
    {ImGuiCol_ButtonHovered, {0.2f, 0.3f, 0.45f, 0.9f}},
    {ImGuiCol_ButtonActive, {0.18f, 0.5f, 0.82f, 1}},
    {ImGuiCol_Border, {1, 1, 1, 0.45f}},
    {ImGuiCol_Text, kWhite},
};

// The tint multiplies alpha as well: a tint with alpha 0.5 turns a button's 0.85 into 0.425.
ImU32 Tinted(const Color& color) {
    const Color tinted = color * RunLocal<Tint>().color;
    return ImGui::ColorConvertFloat4ToU32({tinted.r, tinted.g, tinted.b, tinted.a});
}

}  // namespace

void SetTint(const Color& tint) {
    RunLocal<Tint>().color = tint;
}

// Each button is a window of its own, so that the pointer is the debug GUI's only where there is one.
bool Button(const Area& area, const std::string& caption) {
    GuiContext& gui = GuiContext::Current();
    gui.Open();
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    // Padding and border size are read by Begin, so they have to be pushed before it.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    for (const auto& [part, color] : kButtonColors) ImGui::PushStyleColor(part, Tinted(color));

    ImGui::Begin(fmt::format("##{} {}", area.x, area.y).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus);
    const bool clicked = ImGui::Button(gui.Use(caption), {area.width, area.height});
    ImGui::End();

    // The counts must match the pushes above, or the styles would leak into whatever is drawn
    // next.
    ImGui::PopStyleColor(std::size(kButtonColors));
    ImGui::PopStyleVar(3);
    return clicked;
}

void Label(const Area& area, const std::string& text, const LabelStyle& style) {
    if (style.fontSize <= 0) return;
    GuiContext& gui = GuiContext::Current();
    gui.Open();
    // For a size not yet built this is the font in current use. Measuring and drawing with the
    // same font and size keeps the alignment right even then.
    const ImFont* font = gui.Font(style.fontSize);
    const auto size = static_cast<float>(style.fontSize);
    const float width = font->CalcTextSizeA(size, kInfinity, 0, gui.Use(text)).x;
    // The align value counts halves of the free space: in an area 200 wide, text 80 wide with a
    // value of 1 starts 60 in.
    const float x = area.x + (area.width - width) * static_cast<float>(style.align) / 2;
    ImGui::GetBackgroundDrawList()->AddText(font, size, {x, area.y}, Tinted(style.color), text.c_str());
}

void RunFrame() {
    SetTint(kWhite);
    Scheduler::Current().Run(Phase::DebugGui);
    if (Engine::Current().IsEditor()) ShowEditor();
    GuiContext::Current().Close();
}

bool Covers(Vec2 screenPoint) {
    return GuiContext::Current().Covers(screenPoint);
}

void Paint(Canvas& canvas) {
    GuiContext::Current().Paint(canvas);
}

}  // namespace engine::DebugGui
