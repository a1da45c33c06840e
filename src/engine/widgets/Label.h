#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class Overflow {
    Shrink,      // keeps its size; the text wraps, then shrinks until it fits
    Grow,        // takes the size of the text, which wraps at the authored width
    GrowHeight,  // keeps its width and takes the height of the text
};

enum class VerticalAlign { Top, Middle, Bottom };

std::span<const EnumName> EnumNames(Overflow);
std::span<const EnumName> EnumNames(VerticalAlign);

// Chinese or Latin text. "[RRGGBB]" in it starts a colour and "[-]" ends it. A line is 1.2 times the font size high.
// Width() and Height() are right as soon as the text is set.
//
// Fields: Widget's ("color" is the text's), and "text": "", "fontSize": 36, "font": "kinds" (an icon font; optional),
// "align": "Left" | "Center" | "Right" (Center), "verticalAlign": "Top" | "Middle" | "Bottom" (Middle),
// "overflow": "Shrink" | "Grow" | "GrowHeight" (Shrink), "lineSpacing": 0, "outline": 0 (width),
// "outlineColor": "#000000", "shadow": [0, 0] (offset), "shadowColor": "#00000080".
class Label : public Widget {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    TextStyle style;
    Overflow overflow = Overflow::Shrink;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.5f};
    // Only this many characters are drawn, each where it stands in the whole text.
    int shownCharacters = kAllCharacters;

    Label();
    ~Label() override;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    const TextLayout& Layout() const;
    // The box of the text itself, in the node's own space.
    Rect TextRect() const;
    // False when the text overflows even at the smallest size it may shrink to.
    bool Fits() const;

    Vec2 Size() const override;
    void Paint(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    struct Cache;

    Cache& Refreshed() const;
    float Fineness(const Painter& painter) const;

    std::string text;
    mutable std::unique_ptr<Cache> cache;
    mutable float lastPixelsPerUnit = 0;
};

}  // namespace engine
