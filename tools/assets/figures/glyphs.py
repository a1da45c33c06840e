"""The icon font of the five soldier kinds. It holds nothing else, so other characters fall back to the text font."""

import math

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.transform import Transform
from fontTools.pens.areaPen import AreaPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import parse_path

EM, ASCENT, DESCENT = 1000, 880, -120
FIXED_DATE = 3_850_000_000  # so that the file does not change from run to run

# letter: (name, clockwise turn in degrees, solid outlines, holes), as SVG paths in a square from -50 to 50.
KINDS = {
    "a": (
        "shield",
        0,
        ["M0-48Q18-36 38-36L38 4Q36 32 0 48Q-36 32-38 4L-38-36Q-18-36 0-48Z", "M0-13L9-2L0 9L-9-2Z"],
        ["M0-27L21-2L0 25L-21-2Z"],
    ),
    "b": (
        "bow",
        45,
        [
            "M0-56L15-30L4-33L4-22Q30-22 42 4L56 8L52 16L4 22L4 32L12 40L12 54L0 46L-12 54L-12 40L-4 32L-4 22L-52 16L-56 8L-42 4Q-30-22-4-22L-4-33L-15-30Z"
        ],
        ["M4-10Q24-10 33 12L4 16Z", "M-4-10Q-24-10-33 12L-4 16Z"],
    ),
    "c": (
        "staff",
        35,
        [
            "M0-54Q16-53 16-38Q16-22 0-22Q-16-22-16-38Q-16-53 0-54Z",
            "M-24-44Q-24-16 0-15Q24-16 24-44Q38-14 6-3L6 54L-6 54L-6-3Q-38-14-24-44Z",
        ],
        [],
    ),
    "d": (
        "sword",
        45,
        ["M0-64L12-46L10 16L25 14L25 26L5 29L5 44L10 51L0 61L-10 51L-5 44L-5 29L-25 26L-25 14L-10 16L-12-46Z"],
        ["M0-42L2 10L-2 10Z"],
    ),
    "e": (
        "horse",
        0,
        ["M-8-50L2-36Q44-30 42 46L-22 46Q-20 24-2 10Q-4 4-10 4Q-18 6-28 16Q-42 16-46 2Q-34-16-20-30L-22-46L-12-37Z"],
        ["M-14-22L-7-17L-13-11L-19-15Z"],
    ),
}


def _glyph(turn, solids, holes):
    pen = TTGlyphPen(None)
    into_em = (
        Transform().translate(EM / 2, (ASCENT + DESCENT) / 2).scale(EM / 104, -EM / 104).rotate(math.radians(turn))
    )
    for path in solids + holes:
        outline, area = RecordingPen(), AreaPen()
        parse_path(path, TransformPen(outline, into_em))
        outline.replay(area)
        # TrueType fills clockwise contours, whose area is negative.
        outline.replay(pen if (area.value < 0) == (path in solids) else ReverseContourPen(pen))
    return pen.glyph()


def write_font(path):
    glyphs = {".notdef": TTGlyphPen(None).glyph()} | {name: _glyph(*drawing) for name, *drawing in KINDS.values()}
    builder = FontBuilder(EM, isTTF=True)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap({ord(letter): kind[0] for letter, kind in KINDS.items()})
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (EM, getattr(glyph, "xMin", 0)) for name, glyph in glyphs.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    builder.setupNameTable({"familyName": "Tarvek Kinds", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, usWinAscent=ASCENT, usWinDescent=-DESCENT)
    builder.setupPost()
    builder.updateHead(created=FIXED_DATE, modified=FIXED_DATE)
    builder.save(path)
