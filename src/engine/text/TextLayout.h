#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

struct EnumName;

enum class TextAlign { Left, Center, Right };

std::span<const EnumName> EnumNames(TextAlign);

// How a text is set. Lengths are in whatever unit the caller draws in.
struct TextStyle {
    FontFile font;  // asked first for every character; what it lacks comes from the game's typeface
    float size = 36;
    float lineSpacing = 0;  // added between lines
    TextAlign align = TextAlign::Center;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    int face = 0;
    std::uint32_t index = 0;
    Vec2 origin{0};              // on the baseline, from the top left of the text's box, y up
    int character = 0;           // its place in TextLayout::characters
    std::optional<Color> color;  // set inside a colour mark
};

// A text broken into lines. It needs no screen and does not depend on the size of a pixel.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // blanks and line ends have none
    std::u32string characters;        // without the colour marks
    Vec2 size{0};
    float fontSize = 0;
    int lineCount = 0;
    bool splitsWord = false;  // a word too long for any line was cut
};

// Sets UTF-8 text, wrapping it at `maxWidth`. "[RRGGBB]" starts a colour and "[-]" ends it.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float maxWidth = kInfinity);

}  // namespace engine
