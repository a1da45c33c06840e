#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowTest, KeepsTheAskedSizeWhereItFitsAndOtherwiseShrinksToFitInShape) {
    struct Case {
        Int2 usable, expected;
    };
    const Case cases[] = {
        {{540, 960}, {540, 960}},    // a display just as large, with no panels: the whole of it
        {{1920, 1040}, {540, 960}},  // a common desktop
        {{1366, 728}, {376, 669}},   // too low: 0.92 of the height, the same shape
        {{400, 1200}, {368, 654}},   // too narrow: 0.92 of the width
    };
    for (const Case& c : cases) {
        const Int2 fitted = FitDisplay({540, 960}, c.usable);
        EXPECT_EQ(fitted.x, c.expected.x) << c.usable.x << "x" << c.usable.y;
        EXPECT_EQ(fitted.y, c.expected.y) << c.usable.x << "x" << c.usable.y;
    }
}

}  // namespace
}  // namespace engine
