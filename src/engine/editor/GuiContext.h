#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ImFont;
struct ImGuiContext;

namespace engine {

class Canvas;
class Image;

// Ties Dear ImGui to the engine: the pointer and keys go in, and triangles for the canvas come out.
// ImGui is started on first use, and its fonts hold only the sizes and characters that have been asked for.
class GuiContext {
public:
    GuiContext() = default;
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    static GuiContext& Current();

    // Must come before any ImGui call; further calls in the same frame do nothing.
    void Open();
    // Ends the frame, whether it was opened or not.
    void Close();

    // A size or a character that is new shows from the next frame on.
    ImFont* Font(int size);
    const char* Use(const std::string& text);

    bool Covers(Vec2 screenPoint) const;
    void Paint(Canvas& canvas) const;

private:
    void Start();
    void BuildFonts();

    ImGuiContext* context = nullptr;
    bool open = false;
    bool shown = false;

    std::map<int, ImFont*> fonts;
    std::set<char16_t> characters;
    std::vector<unsigned short> glyphRanges;
    bool fontsStale = true;
    std::shared_ptr<Image> fontImage;
};

}  // namespace engine
