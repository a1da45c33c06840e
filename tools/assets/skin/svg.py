"""A small SVG writer that keeps to what the game's rasteriser draws: paths and gradients.

Shapes are path data, so several can be joined with + and then filled or outlined as one.
"""

import math
from contextlib import contextmanager
from functools import cache

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .palette import INK

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def number(value):
    return f"{round(value, 2):g}"


def pair(x, y):
    return f"{number(x)} {number(y)}"


def polyline(points):
    return "M" + "L".join(pair(x, y) for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def ellipse(x, y, rx, ry):
    arc = f"A{pair(rx, ry)} 0 0 1 "
    corners = ((x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y))
    return f"M{pair(x - rx, y)}" + "".join(arc + pair(*corner) for corner in corners) + "Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    right, foot, r = x + width, y + height, radius
    if not r:
        return polygon([(x, y), (right, y), (right, foot), (x, foot)])
    arc = f"A{pair(r, r)} 0 0 1 "
    return (
        f"M{pair(x + r, y)}L{pair(right - r, y)}{arc}{pair(right, y + r)}"
        f"L{pair(right, foot - r)}{arc}{pair(right - r, foot)}"
        f"L{pair(x + r, foot)}{arc}{pair(x, foot - r)}L{pair(x, y + r)}{arc}{pair(x + r, y)}Z"
    )


def polar(x, y, radius, degrees):
    """A point on a circle; 0 degrees is straight up and angles run clockwise."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, outer, inner, tips=5):
    return polygon(polar(x, y, inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips))


@cache
def _font():
    return TTFont(FONT)


def glyph(character, x, y, height):
    """The outline of one character, centred on a point and scaled to a height."""
    glyphs = _font().getGlyphSet()
    drawing = glyphs[_font().getBestCmap()[ord(character)]]
    bounds = BoundsPen(glyphs)
    drawing.draw(bounds)
    left, foot, right, top = bounds.bounds
    scale = height / (top - foot)
    pen = SVGPathPen(glyphs, ntos=number)
    shift = (x - scale * (left + right) / 2, y + scale * (top + foot) / 2)
    drawing.draw(TransformPen(pen, (scale, 0, 0, -scale, *shift)))
    return pen.getCommands()


class Picture:
    """One SVG file. A paint is a colour, a ramp of colours from top to foot, or a gradient."""

    def __init__(self, width, height, slices=None):
        self.width, self.height, self.slices = width, height, slices
        self._gradients = {}
        self._body = []

    def _gradient(self, tag, geometry, stops):
        """A stop is a colour, or (offset, colour), or (offset, colour, opacity)."""
        text = ""
        for i, stop in enumerate(stops):
            offset, colour, *rest = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            opacity = f' stop-opacity="{number(rest[0])}"' if rest else ""
            text += f'<stop offset="{number(offset)}" stop-color="{colour}"{opacity}/>'
        name = self._gradients.setdefault((tag, geometry, text), f"g{len(self._gradients)}")
        return f"url(#{name})"

    def linear(self, x1, y1, x2, y2, stops):
        ends = f'x1="{number(x1)}" y1="{number(y1)}" x2="{number(x2)}" y2="{number(y2)}"'
        return self._gradient("linearGradient", f'gradientUnits="userSpaceOnUse" {ends}', stops)

    def radial(self, x, y, radius, stops):
        disc = f'cx="{number(x)}" cy="{number(y)}" r="{number(radius)}"'
        return self._gradient("radialGradient", f'gradientUnits="userSpaceOnUse" {disc}', stops)

    def _path(self, shape, attributes, opacity):
        fade = f' opacity="{number(opacity)}"' if opacity < 1 else ""
        self._body.append(f'<path d="{shape}" {attributes}{fade}/>')

    def fill(self, shape, paint, opacity=1, holes=False):
        """With `holes`, a shape inside another is cut out of it."""
        if not isinstance(paint, str):
            paint = self._gradient("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"', paint)
        self._path(shape, f'fill="{paint}"' + (' fill-rule="evenodd"' if holes else ""), opacity)

    def line(self, shape, paint, width, opacity=1):
        pen = f'stroke-width="{number(width)}" stroke-linecap="round" stroke-linejoin="round"'
        self._path(shape, f'fill="none" stroke="{paint}" {pen}', opacity)

    def solid(self, shape, paint, edge=4, ink=INK):
        """A filled shape with an outline around its outside."""
        self.line(shape, ink, 2 * edge)
        self.fill(shape, paint)

    def cord(self, shape, paint, width, edge=4, ink=INK):
        """A line with an outline."""
        self.line(shape, ink, width + 2 * edge)
        self.line(shape, paint, width)

    @contextmanager
    def at(self, x, y, scale=1, turn=0, flip_x=False, flip_y=False):
        """Draws with the origin moved to a point. Flips apply after the turn."""
        size = pair(-scale if flip_x else scale, -scale if flip_y else scale)
        self._body.append(f'<g transform="translate({pair(x, y)}) scale({size}) rotate({number(turn)})">')
        yield
        self._body.append("</g>")

    def corners(self, inset, scale=1):
        """Runs a loop's body once for each corner, mirrored so that it draws the top left one."""
        for right in (False, True):
            for foot in (False, True):
                x = self.width - inset if right else inset
                y = self.height - inset if foot else inset
                with self.at(x, y, scale, flip_x=right, flip_y=foot):
                    yield

    def sides(self, x, y, scale=1):
        """Runs a loop's body twice, the second time mirrored about a point."""
        for mirrored in (False, True):
            with self.at(x, y, scale, flip_x=mirrored):
                yield

    def inset(self, margin, radius=0):
        """The picture's own rectangle, less a margin."""
        return box(margin, margin, self.width - 2 * margin, self.height - 2 * margin, radius)

    def text(self):
        size = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        gradients = [
            f'<{tag} id="{name}" {geometry}>{stops}</{tag}>' for (tag, geometry, stops), name in self._gradients.items()
        ]
        head = f'<svg xmlns="http://www.w3.org/2000/svg" {size}>'
        return "\n".join([head, "<defs>", *gradients, "</defs>", *self._body, "</svg>"]) + "\n"
