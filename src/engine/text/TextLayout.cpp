/*
 * Turns marked-up UTF-8 into glyphs with positions. `LayOutText` first strips colour marks and
 * decodes the rest, looking up a glyph and an advance for each character; `BreakLines` then cuts
 * the row into lines, and a last pass aligns them and places the glyphs. `TextLayout::characters`
 * and the local `characters` grow together, so one index serves both, and the lines are ranges of
 * that index.
 */
#include "engine/text/TextLayout.h"

#include <bit>

#include <linebreak.h>

#include "engine/core/Fields.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// In font sizes. The baseline is placed so that capitals and Chinese characters sit in the middle of the line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.945f;

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Character {
    std::optional<Color> color;
    FontGlyph glyph;
    float advance = 0;
};

// A half-open range of characters. The next line begins at this one's `end`, so no character is
// lost between them.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // without the blanks at its end
};

// Control characters, line ends among them, count as blanks: they get no glyph and cannot push a
// line over its width.
bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

// The leading one bits of the first byte give the sequence's length. E4 B8 AD has three, so 4 is
// kept from the first byte, and six bits from each of the others make U+4E2D. The text must not be
// empty. At least one byte is taken, so the caller's loop ends; a byte that breaks a sequence off
// stays, to be read as the next character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

// Any other text in brackets is just text.
bool TakeColorMark(std::string_view& text, std::optional<Color>& color) {
    if (!text.starts_with('[')) return false;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return false;

    const std::string_view mark = text.substr(1, close - 1);
    const std::optional<Color> named = Color::Parse(mark);
    if (!named && mark != "-") return false;
    // A mark replaces the colour before it, so marks do not nest, and "[-]" leaves none.
    color = named;
    text.remove_prefix(close + 1);
    return true;
}

// Answers with one code for each character, which tells whether a line may or must end after it.
std::string FindBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    if (!text.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

// Fills each line as far as it goes, then falls back to the last allowed break. With advances of
// 10 and a width of 35, "ab cd" overflows at "c" and returns to the break after the blank: the
// first line holds "ab " with width 20. Empty text still gives one empty line, which `LayOutText`
// needs to take a maximum.
std::vector<Line> BreakLines(TextLayout& layout, const std::vector<Character>& characters, float maxWidth) {
    const std::string breaks = FindBreaks(layout.characters);
    std::vector<Line> lines;
    do {
        const std::size_t begin = lines.empty() ? 0 : lines.back().end;
        Line line{begin, begin};
        std::optional<Line> toLastBreak;
        for (float pen = 0; line.end < characters.size();) {
            const std::size_t i = line.end;
            pen += characters[i].advance;
            if (!IsBlank(layout.characters[i])) {
                // A line keeps its first character however narrow the width, or the outer loop
                // would never advance.
                if (pen > maxWidth && i > begin) {
                    layout.splitsWord |= !toLastBreak;
                    line = toLastBreak.value_or(line);
                    break;
                }
                line.width = pen;
            }
            ++line.end;
            if (breaks[i] == LINEBREAK_MUSTBREAK) break;
            // `end` is already past the character here, so the break falls after it.
            if (breaks[i] == LINEBREAK_ALLOWBREAK) toLastBreak = line;
        }
        lines.push_back(line);
    } while (lines.back().end < characters.size());
    return lines;
}

}  // namespace

std::span<const EnumName> EnumNames(TextAlign) {
    static constexpr EnumName kNames[] = {
        {TextAlign::Left, "Left"}, {TextAlign::Center, "Center"}, {TextAlign::Right, "Right"}};
    return kNames;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, float maxWidth) {
    Fonts& fonts = Fonts::Current();
    const int face = fonts.FaceOf(style.font);

    TextLayout layout;
    std::vector<Character> characters;
    for (std::optional<Color> color; !text.empty();) {
        if (TakeColorMark(text, color)) continue;
        const char32_t character = TakeCharacter(text);
        const FontGlyph glyph = fonts.Find(face, character);
        layout.characters.push_back(character);
        characters.push_back({color, glyph, glyph.advance * style.size});
    }

    const std::vector<Line> lines = BreakLines(layout, characters, maxWidth);
    const float lineStep = style.size * kLineHeight + style.lineSpacing;
    layout.fontSize = style.size;
    layout.lineCount = static_cast<int>(lines.size());
    // Spacing goes between lines only, so the last one's is taken off. Size 36 with spacing 4
    // steps by 47.2, and two lines are 90.4 high.
    layout.size = {std::ranges::max(lines, {}, &Line::width).width, lineStep * layout.lineCount - style.lineSpacing};

    // Relies on the order of `TextAlign`: Left gives 0, Center 0.5 and Right 1 of the spare width.
    const float alignment = static_cast<float>(style.align) / 2;
    Vec2 pen{0, -style.size * kBaseline};
    for (const Line& line : lines) {
        pen.x = (layout.size.x - line.width) * alignment;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Character& character = characters[i];
            if (!IsBlank(layout.characters[i])) {
                layout.glyphs.push_back(
                    {character.glyph.face, character.glyph.index, pen, static_cast<int>(i), character.color});
            }
            pen.x += character.advance;
        }
        pen.y -= lineStep;
    }
    return layout;
}

}  // namespace engine
