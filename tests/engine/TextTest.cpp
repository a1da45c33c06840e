/*
 * Checks text layout, glyph rendering and the Label widget against sizes worked out by hand. The
 * first tests call LayOutText and RenderGlyphs directly; the later ones build a Label from JSON
 * and read the layout it arrives at. Chinese characters are as wide as the font size, and the
 * widths expected of Chinese text rest on that.
 */
#include <gmock/gmock.h>

#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextTest = EngineTest;

// The place of each line's first visible character.
std::vector<int> LineStarts(const TextLayout& layout) {
    std::vector<int> starts;
    // Infinity makes the first glyph count as a new line; after it only a change of baseline does,
    // so a line without glyphs leaves no entry.
    float baseline = kInfinity;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y) starts.push_back(glyph.character);
    }
    return starts;
}

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
    // At size 10 a width of 40 holds four Chinese characters, so the next line starts at 4. Where
    // the fifth is a comma, the fourth moves down with it, hence 3. Width 1 has room for none, yet
    // each line still takes one.
    const struct {
        const char* text;
        float width;
        std::vector<int> starts;
        bool splitsWord;
    } cases[] = {
        {"merge two units", 55, {0, 10}, false},
        {"one\ntwo", kInfinity, {0, 4}, false},
        {"招募士兵合成", 40, {0, 4}, false},
        {"招募士兵，合成", 40, {0, 3}, false},  // a comma never begins a line
        {"mmmm", 20, {0, 2}, true},
        {"招募", 1, {0, 1}, false},
    };
    for (const auto& [text, width, starts, splitsWord] : cases) {
        const TextLayout layout = LayOutText(text, {.size = 10}, width);
        EXPECT_EQ(LineStarts(layout), starts) << text;
        EXPECT_EQ(layout.splitsWord, splitsWord) << text;
    }
}

TEST_F(TextTest, ColourMarksTakeNoRoomAndOtherBracketsStay) {
    // The byte \xFF is not valid UTF-8 and comes out as U+FFFD.
    const TextLayout layout = LayOutText("a[FF0000]b[-]c[1]\xFF", {});
    EXPECT_EQ(layout.characters, U"abc[1]\uFFFD");
    EXPECT_FALSE(layout.glyphs[0].color);
    EXPECT_EQ(layout.glyphs[1].color, kRed);
    EXPECT_FALSE(layout.glyphs[2].color);
}

TEST_F(TextTest, AnIconFontFallsBackToTheTypeface) {
    const TextLayout layout = LayOutText("a兵", {.font = FontFile("kinds")});
    const int typeface = LayOutText("a", {}).glyphs[0].face;
    EXPECT_NE(layout.glyphs[0].face, typeface);
    EXPECT_EQ(layout.glyphs[1].face, typeface);
    // Index 0 is the glyph that a font keeps for characters it lacks.
    EXPECT_NE(layout.glyphs[1].index, 0u);
}

TEST_F(TextTest, GlyphsAreRenderedPixelForPixelAndOutlinesSurroundThem) {
    const TextLayout layout = LayOutText("兵", {.size = 40});
    const GlyphQuad plain = RenderGlyphs(layout, 2).at(0);
    const Vec2 texels = plain.image.uv.Size() * Vec2{plain.image.image->Size()};
    EXPECT_NEAR(texels.x, plain.rect.Size().x * 2, 0.01f);
    EXPECT_NEAR(plain.rect.Center().y, -layout.size.y / 2, 3);

    // At scale 2 a texel is half a unit, so the tolerance of 0.6 allows for rounding to whole
    // texels.
    const GlyphQuad outline = RenderGlyphs(layout, 2, 3).at(0);
    EXPECT_NEAR(outline.rect.min.x, plain.rect.min.x - 3, 0.6f);
    EXPECT_NEAR(outline.rect.max.y, plain.rect.max.y + 3, 0.6f);
}

TEST_F(TextTest, ALabelWrapsThenShrinksThenSaysThatItDoesNotFit) {
    Label& label = Build(R"({"Label": {"size": [160, 96], "fontSize": 40}})").Get<Label>();
    // Four characters of 40 fill the width of 160, and two lines of 48 the height of 96. Ten
    // characters would need a third line, so the size drops to 32, where five fit in a line.
    label.SetText("一二三四五六七八");
    EXPECT_EQ(label.Layout().fontSize, 40);
    EXPECT_EQ(label.Layout().lineCount, 2);

    label.SetText("一二三四五六七八九十");
    EXPECT_EQ(label.Layout().fontSize, 32);
    label.SetText("Reinforcements");
    EXPECT_EQ(label.Layout().lineCount, 1);
    EXPECT_TRUE(label.Fits());

    label.SetText(std::string(300, 'm'));
    EXPECT_FALSE(label.Fits());
}

TEST_F(TextTest, AGrowingLabelKnowsItsSizeAtOnce) {
    Label& label = Build(R"({"Label": {"size": [200, 1], "fontSize": 40, "overflow": "Grow"}})").Get<Label>();
    label.SetText("一二三");
    EXPECT_EQ(label.Size(), Vec2(120, 48));
    label.style.lineSpacing = 10;
    // Five characters fill the width of 200 and the sixth wraps: 48 + 10 + 48 = 106.
    label.SetText("一二三四五六");
    EXPECT_EQ(label.Size(), Vec2(200, 106));
}

TEST_F(TextTest, TheTypewriterPausesAtLineEndsAndStartsAgainForANewText) {
    Label& label = Build(R"({"Label": {"text": "ab\ncd"},
                             "Typewriter": {"charactersPerSecond": 10, "newLinePause": 1}})")
                       .Get<Label>();
    // The line break counts as a character. After one second "ab" and the break are out and the
    // pause holds back the rest; half a second later all five are shown.
    RunSeconds(1);
    EXPECT_EQ(label.shownCharacters, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(label.shownCharacters, 5);

    label.SetText("another");
    RunSeconds(0.15f);
    EXPECT_EQ(label.shownCharacters, 2);
}

}  // namespace
}  // namespace engine
