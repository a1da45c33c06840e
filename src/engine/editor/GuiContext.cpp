/*
 * Runs one ImGui context and turns its output into canvas triangles. Open starts ImGui if needed,
 * rebuilds stale fonts, feeds the input and begins a frame; Close renders it and remembers whether
 * there was one. During the frame, Font and Use record new sizes and characters and mark the fonts
 * stale, which the next Open acts on. Covers and Paint read the closed frame through the shown
 * flag.
 */
#include "engine/editor/GuiContext.h"

#include <bit>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Panel.h"

namespace engine {
namespace {

constexpr int kDefaultFontSize = 18;

// ImGui refuses a frame of no length.
constexpr float kLeastFrameSeconds = 0.0001f;

constexpr std::pair<ImGuiKey, const char*> kEditingKeys[] = {
    {ImGuiKey_Backspace, "Backspace"}, {ImGuiKey_Delete, "Delete"},  {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Escape, "Escape"},       {ImGuiKey_LeftArrow, "Left"}, {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_Home, "Home"},           {ImGuiKey_End, "End"},        {ImGuiKey_Tab, "Tab"},
};

// ImGui measures y down from the top and the engine up from the bottom: on a screen 1000 high, y
// 200 becomes 800.
ImVec2 ToGui(Vec2 screenPoint) {
    return {screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y};
}

Vec2 ToInterface(float x, float y) {
    return WidgetRoot::FromScreen({x, static_cast<float>(Screen::Height()) - y});
}

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
    io.DeltaTime = std::max(Time::UnscaledDelta(), kLeastFrameSeconds);
    io.MousePos = ToGui(Input::PointerPosition());
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::Wheel();
    // Each key is overwritten every time, so a key that Input no longer reports counts as released
    // without an event for it.
    for (const auto& [key, name] : kEditingKeys) io.KeysDown[key] = Input::KeyDown(name);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

}  // namespace

GuiContext::~GuiContext() {
    if (context) ImGui::DestroyContext(context);
}

GuiContext& GuiContext::Current() {
    return RunLocal<GuiContext>();
}

void GuiContext::Start() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With no file names, ImGui neither loads nor saves window positions, and has no default log
    // file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Mapping each key to itself lets FeedInput index KeysDown by the ImGuiKey directly.
    for (const auto& [key, name] : kEditingKeys) io.KeyMap[key] = key;

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = style.GrabRounding = 4;
    style.IndentSpacing = 12;
    // The null entry makes BuildFonts create this size, which it then sets as the default font.
    fonts[kDefaultFontSize] = nullptr;
}

// Must run outside a frame, since ImGui locks the atlas from NewFrame to Render. Clearing the
// atlas destroys the old fonts, so every pointer in the map is replaced here.
void GuiContext::BuildFonts() {
    glyphRanges = {' ', '~'};
    // ImGui takes ranges as pairs of first and last, ended by 0. Each extra character is a range
    // of one: U+00E9 adds 0xE9, 0xE9. The list is a member because ImGui keeps the pointer and
    // does not copy the ranges.
    for (const char16_t character : characters) glyphRanges.insert(glyphRanges.end(), 2, character);
    glyphRanges.push_back(0);

    ImGuiIO& io = ImGui::GetIO();
    const std::span<const std::uint8_t> file = Fonts::Current().TypefaceFile();
    ImFontConfig config;
    config.FontDataOwnedByAtlas = true;
    io.Fonts->Clear();
    for (auto& [size, font] : fonts) {
        font = io.Fonts->AddFontFromMemoryTTF(const_cast<std::uint8_t*>(file.data()), static_cast<int>(file.size()),
                                              static_cast<float>(size), &config, glyphRanges.data());
    }
    // ImGui copies a font file unless it is told that it owns it, so it is told so just long enough.
    for (ImFontConfig& added : io.Fonts->ConfigData) added.FontDataOwnedByAtlas = false;
    io.FontDefault = fonts[kDefaultFontSize];

    unsigned char* coverage = nullptr;
    Int2 size;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    fontImage = std::make_shared<Image>(size);
    for (int y = 0; y < size.y; ++y) {
        // White pixels with the coverage as alpha let the vertex colour alone decide the colour of
        // a glyph.
        for (Pixel& pixel : fontImage->EditRow(y)) pixel = {255, 255, 255, *coverage++};
    }
    fontsStale = false;
}

void GuiContext::Open() {
    if (open) return;
    if (!context) Start();
    // Fonts are rebuilt before NewFrame because the frame starts with the default font, whose old
    // pointer a rebuild invalidates.
    if (fontsStale) BuildFonts();
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    open = true;
}

void GuiContext::Close() {
    if (open) ImGui::Render();
    // A frame that nobody opened clears this, so the triangles of an earlier frame are not painted
    // again.
    shown = open;
    open = false;
}

ImFont* GuiContext::Font(int size) {
    const auto [entry, added] = fonts.emplace(size, nullptr);
    fontsStale |= added;
    // The entry stays null until the next rebuild, so the current font serves in the meantime.
    return entry->second ? entry->second : ImGui::GetFont();
}

// Returns the text's own buffer, so the pointer lasts no longer than the string passed in.
const char* GuiContext::Use(const std::string& text) {
    for (const char* next = text.c_str(); *next != 0;) {
        unsigned character = 0;
        // Stepping at least one byte keeps the loop moving whatever the decoder returns.
        next += std::max(ImTextCharFromUtf8(&character, next, nullptr), 1);
        if (character > '~') fontsStale |= characters.insert(static_cast<char16_t>(character)).second;
    }
    return text.c_str();
}

bool GuiContext::Covers(Vec2 screenPoint) const {
    return shown && std::ranges::any_of(context->Windows, [screenPoint](const ImGuiWindow* window) {
               return window->Active && window->Rect().Contains(ToGui(screenPoint));
           });
}

void GuiContext::Paint(Canvas& canvas) const {
    if (!shown) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<CanvasVertex> corners;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        corners.clear();
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            // Corners are rebuilt for each list because its indices count from that list's own
            // vertices.
            corners.push_back({ToInterface(vertex.pos.x, vertex.pos.y),
                               {vertex.uv.x, vertex.uv.y},
                               std::bit_cast<Pixel>(vertex.col)});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // The clip rectangle holds left, top, right and bottom with y down. With y up, the
            // lower corner is therefore (x, w) and the upper one (z, y).
            canvas.SetClip({ToInterface(clip.x, clip.w), ToInterface(clip.z, clip.y)});
            canvas.AddTriangles(fontImage, corners, {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
    }
    canvas.ClearClip();
}

}  // namespace engine
