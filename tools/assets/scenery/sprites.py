"""The pictures that particles are drawn with. Most are white, so that an emitter can tint them."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from .canvas import smoothstep

BRUSH_FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"

# Every sprite is worked at this size over -1..1, y up, and reduced when it is saved.
_SIZE = 512
X, Y = np.meshgrid(np.linspace(-1, 1, _SIZE), np.linspace(1, -1, _SIZE))
R, TURN = np.hypot(X, Y), np.arctan2(Y, X)


def _edge(inside):
    return smoothstep(-0.012, 0.012, inside)


def _band(radius, width):
    return _edge(width / 2 - np.abs(R - radius))


def _drawn(polygons=(), lines=()):
    """A mask of polygons and of (points, width) lines."""
    image = Image.new("L", (_SIZE, _SIZE))
    draw = ImageDraw.Draw(image)

    def pixels(points):
        return [((x + 1) * _SIZE / 2, (1 - y) * _SIZE / 2) for x, y in points]

    for points in polygons:
        draw.polygon(pixels(points), fill=255)
    for points, width in lines:
        draw.line(pixels(points), fill=255, width=max(1, round(width * _SIZE / 2)), joint="curve")
    return np.asarray(image) / 255


def _mirrored(half):
    return half + [(-x, y) for x, y in reversed(half)]


def _haloed(mask, reach=12, strength=0.8):
    return np.maximum(mask, np.clip(ndimage.gaussian_filter(mask, reach) * 1.6, 0, 1) * strength) * smoothstep(
        1.0, 0.92, np.maximum(np.abs(X), np.abs(Y))
    )


def _outlined(mask, reach=14):
    """With a darker rim, which keeps a tinted shape readable on snow and sand."""
    return _haloed(mask, reach, 1.0), 0.42 + 0.58 * mask


def _jagged(rng, start, end, steps, spread):
    points = np.linspace(start, end, steps)
    points[1:-1] += rng.uniform(-spread, spread, (steps - 2, 2))
    return points


def _mottle(seed, blur):
    field = ndimage.gaussian_filter(np.random.default_rng(seed).standard_normal(X.shape), blur, mode="wrap")
    return field / field.std()


def glow():
    return smoothstep(1, 0, R) ** 1.6


def dot():
    return smoothstep(0.95, 0.6, R)


def spark():
    return np.maximum(smoothstep(1.0, 0.85, np.abs(X) ** 0.55 + np.abs(Y) ** 0.55), glow() * 0.55)


def star():
    turn = np.arange(10) * np.pi / 5
    reach = np.tile([0.8, 0.38], 5)
    return _outlined(_drawn([np.column_stack([np.sin(turn), np.cos(turn)]) * reach[:, None]]))


def burst():
    turn = np.arange(20) * np.pi / 10
    reach = np.tile([0.95, 0.28, 0.62, 0.28], 5) * np.random.default_rng(2).uniform(0.8, 1, 20)
    return _haloed(_drawn([np.column_stack([np.sin(turn), np.cos(turn)]) * reach[:, None]]), 16, 0.5)


def streak():
    return smoothstep(0.9, 0.3, np.abs(X) / np.maximum(1 - Y * Y, 1e-3))


def puff():
    lobes = [
        (0, 0, 0.6),
        (-0.45, -0.15, 0.42),
        (0.47, -0.12, 0.42),
        (-0.24, 0.4, 0.42),
        (0.28, 0.38, 0.38),
        (0.05, -0.45, 0.4),
    ]
    inside = np.max([radius - np.hypot(X - x, Y - y) for x, y, radius in lobes], axis=0)
    lit = np.max([radius - np.hypot(X - x - 0.08, Y - y - 0.14) for x, y, radius in lobes], axis=0)
    return smoothstep(-0.04, 0.06, inside), 0.8 + 0.2 * smoothstep(0.0, 0.1, lit)


def mist():
    return np.clip(smoothstep(1, 0.2, R) * (0.8 + 0.16 * _mottle(3, 28)), 0, 1)


def flame():
    """Three tongues round a yellow heart."""

    def tongue(lean, height, width):
        rise = np.clip((Y + 0.94) / height, 0, 1)
        return width * np.sqrt(rise) * (1 - rise) ** 1.2 - np.abs(
            X - lean * rise**0.5 - 0.16 * np.sin(rise * 8) * rise
        )

    body = smoothstep(0, 0.05, np.max([tongue(0, 1.9, 1.5), tongue(-0.72, 1.3, 1.0), tongue(0.66, 1.05, 1.0)], axis=0))
    heart = smoothstep(0, 0.07, np.max([tongue(0, 1.2, 1.0), tongue(-0.45, 0.75, 0.6), tongue(0.42, 0.6, 0.6)], axis=0))
    heat = 0.36 + 0.26 * smoothstep(0.8, -0.6, Y)
    return body, np.dstack([np.ones_like(X), heat + (0.95 - heat) * heart, 0.08 + 0.4 * heart])


def ring():
    return np.maximum(_band(0.9, 0.06), smoothstep(0.1, 0, np.abs(R - 0.9)) * 0.6)


def shockwave():
    rays = 0.8 + 0.2 * np.sin(TURN * 23) * np.sin(TURN * 9 + 1)
    return smoothstep(0.98, 0.94, R) * np.maximum(smoothstep(0.5, 0.95, R) ** 2 * rays, _band(0.93, 0.05))


def swirl():
    """Three jade blades chasing one another clockwise."""
    sweep = -TURN * 3 / (2 * np.pi) % 1
    outer = 0.78 + 0.2 * sweep
    blade = _edge(outer - R) * smoothstep(outer - 0.42 * sweep - 0.02, outer - 0.2 * sweep, R)
    edge = smoothstep(0.13 * sweep + 0.01, 0.05 * sweep, outer - R)[..., None]
    return blade * sweep**0.4 * smoothstep(1, 0.96, sweep), edge + (1 - edge) * np.array((0.03, 0.72, 0.5))


def beam():
    return smoothstep(1, 0.1, np.abs(X)) * smoothstep(1, -0.7, Y) * smoothstep(-1, -0.9, Y)


def rays():
    spokes = smoothstep(0.1, 0.7, np.sin(TURN * 12)) * (0.75 + 0.25 * np.sin(TURN * 5))
    return np.maximum(spokes * smoothstep(1, 0.25, R), smoothstep(0.5, 0, R))


def trigrams():
    """The eight trigrams in a double ring."""
    sector = (TURN + np.pi) / (np.pi / 4)
    angle = (sector % 1 - 0.5) * np.pi / 4
    out, side = R * np.cos(angle), np.abs(R * np.sin(angle))
    mask = _band(0.95, 0.035) + _band(0.88, 0.014) + _band(0.5, 0.02)
    for line in range(3):
        broken = (sector.astype(int) >> line) & 1
        mask += (
            _edge(0.022 - np.abs(out - 0.6 - line * 0.085)) * _edge(0.16 - side) * _edge(side - broken * 0.05 + 0.02)
        )
    return _haloed(np.clip(mask, 0, 1), 7, 0.5)


def lotus():
    mask = np.zeros_like(X)
    for reach, phase in ((0.96, 0), (0.7, 0.5), (0.42, 0)):
        across = np.abs((TURN * 8 / (2 * np.pi) + phase) % 1 - 0.5) * 2
        inside = reach * (1 - 0.36 * across**1.5) - R
        mask = np.where(inside > 0, 0.3 + 0.7 * smoothstep(0.09, 0.02, inside), mask)
    return mask


def petal():
    return _edge(0.55 * (1 - Y * Y) * (1 - 0.3 * Y) - np.abs(X) - 0.02), 0.9 + 0.1 * _edge(X)


def snowflake():
    arms = smoothstep(0.14, 0.07, R * np.abs(np.sin(TURN * 3)) / 3) * smoothstep(0.95, 0.8, R)
    return np.maximum(arms, smoothstep(0.5, 0.3, R))


def cross():
    return _outlined(_drawn(lines=[([(-0.65, 0), (0.65, 0)], 0.42), ([(0, -0.65), (0, 0.65)], 0.42)]), 20)


def chevron():
    return _outlined(
        _drawn([_mirrored([(0, y + 0.5), (0.7, y - 0.05), (0.7, y - 0.42), (0, y + 0.1)]) for y in (0.3, -0.35)])
    )


def swallow():
    half = [(0, 0.72), (0.1, 0.55), (0.12, 0.38), (0.45, 0.44), (0.74, 0.2), (0.92, -0.22), (0.55, 0.08), (0.13, 0.02)]
    return _outlined(_drawn([_mirrored(half + [(0.09, -0.25), (0.3, -0.88), (0, -0.42)])]))


def claws():
    along, across = (X + Y * 1.5) / 1.8, (X * 1.5 - Y) / 1.8
    cuts = [
        0.13 * (1 - (along / length) ** 2) - np.abs(across - at + 0.22 * along**2)
        for at, length in ((-0.32, 0.75), (0.05, 0.95), (0.42, 0.75))
    ]
    return _haloed(_edge(np.max(cuts, axis=0)))


def tiger():
    """A roaring mask in its own colours."""
    head = [(0, 0.66), (0.36, 0.62), (0.5, 0.84), (0.74, 0.8), (0.8, 0.56), (0.68, 0.4), (0.86, 0.06), (0.76, 0.02)]
    head += [(0.92, -0.26), (0.72, -0.26), (0.76, -0.5), (0.46, -0.56), (0.26, -0.86), (0, -0.9)]
    stripes = [[(0, y), (reach, y - 0.03), (0, y - 0.08)] for y, reach in ((0.6, 0.24), (0.47, 0.19), (0.34, 0.26))]
    stripes += [[(0, 0.58), (0.03, 0.58), (0.03, 0.28), (0, 0.28)], [(0.54, 0.72), (0.7, 0.7), (0.64, 0.5)]]
    stripes += [[(0.8, 0.14), (0.5, 0), (0.76, 0.02)], [(0.82, -0.14), (0.48, -0.18), (0.76, -0.26)]]
    stripes += [[(0.1, 0.08), (0.58, 0.36), (0.48, 0.04), (0.26, -0.02)], [(0, -0.1), (0.15, -0.1), (0, -0.27)]]
    coats = [
        ((1.0, 0.56, 0.1), [head]),
        ((1.0, 0.95, 0.82), [[(0, -0.06), (0.24, -0.08), (0.44, -0.32), (0.36, -0.62), (0.22, -0.84), (0, -0.88)]]),
        ((0.25, 0.06, 0.04), stripes),
        ((0.5, 0.04, 0.04), [[(0, -0.32), (0.33, -0.35), (0.2, -0.76), (0, -0.78)]]),
        (
            (1.0, 1.0, 0.85),
            [[(0.2, 0.08), (0.48, 0.22), (0.42, 0.07), (0.28, 0.03)], [(0.14, -0.33), (0.29, -0.34), (0.2, -0.62)]],
        ),
    ]
    colour = np.zeros((*X.shape, 3)) + (0.9, 0.12, 0.04)
    for paint, halves in coats:
        mask = _drawn(halves)
        colour[np.maximum(mask, mask[:, ::-1]) > 0] = paint
    return _haloed(_drawn([_mirrored(head)]), 14, 1.0), colour


def bolt():
    rng = np.random.default_rng(11)
    trunk = _jagged(rng, (0, 1), (0, -0.98), 11, 0.09) * (3, 1)
    forks = [
        (_jagged(rng, trunk[at], trunk[at] + (side, -0.45), 4, 0.08), 0.035)
        for at, side in ((2, 0.6), (4, -0.6), (7, 0.55))
    ]
    core = _drawn(lines=[(trunk, 0.085)] + forks)
    sheath = smoothstep(0.1, 0.3, ndimage.gaussian_filter(core, 7))
    colour = np.where(core[..., None] > 0, 1, np.where(sheath[..., None] > 0.5, (1, 0.88, 0.2), (0.3, 0.24, 0.9)))
    return _haloed(sheath, 18, 0.9), colour


def fissures():
    rng = np.random.default_rng(5)
    lines = []
    for angle in np.linspace(0, 2 * np.pi, 10, endpoint=False):
        path = _jagged(rng, (0, 0), np.array([np.cos(angle), np.sin(angle)]) * rng.uniform(0.7, 0.92), 7, 0.06)
        lines += [(path[step : step + 2], 0.06 - step * 0.009) for step in range(6)]
    return _haloed(_drawn(lines=lines), 9, 0.55)


def embers():
    """Burning ground in its own colours, with a bright rim."""
    veins = smoothstep(0.4, 0, np.abs(_mottle(8, 11)))
    heat = np.maximum(veins * 0.9, smoothstep(0.8, 0.95, R))[..., None]
    colour = (1 - heat) * (0.36, 0.05, 0.03) + heat * (1.0, 0.48, 0.08)
    return smoothstep(0.98, 0.93, R + 0.01 * _mottle(9, 8)) * (0.8 + 0.2 * heat[..., 0]), colour


def gust():
    """A line of wind that ends in a curl."""
    t = np.linspace(0, 1, 50)
    tail = np.column_stack([0.06 * np.sin(t * 5) * (1 - t), -0.95 + 1.55 * t])
    curl = np.column_stack([1 - np.cos(t * 7) * (1 - 0.6 * t), np.sin(t * 7) * (1 - 0.6 * t)]) * 0.26 + (0, 0.6)
    return _drawn(lines=[(np.vstack([tail, curl]), 0.075)]) * smoothstep(-1, -0.1, Y)


def bubble():
    return np.maximum(
        _edge(0.9 - R) * (0.25 + 0.75 * smoothstep(0.6, 0.88, R)), _edge(0.16 - np.hypot(X + 0.3, Y - 0.36))
    )


def _command(side):
    """The character for "order", as on a marshal's tally, in gold on a disc of the side that gives it."""
    image = Image.new("L", (_SIZE, _SIZE))
    font = ImageFont.truetype(BRUSH_FONT, 310)
    ImageDraw.Draw(image).text((_SIZE / 2, _SIZE / 2 - 8), "令", fill=255, font=font, anchor="mm", stroke_width=7)
    gold = np.maximum(np.asarray(image) / 255, _band(0.8, 0.08))[..., None]
    halo = _edge(R - 0.8)[..., None]
    disc = np.array(side)
    colour = np.maximum(gold, halo) * (np.array((1.0, 0.86, 0.4)) - disc) + disc
    return _haloed(_edge(0.84 - R), 14), colour


# The two sides' colours, azure and vermilion, a shade deeper so that the gold stands out.
def command_player():
    return _command((0.15, 0.42, 0.74))


def command_enemy():
    return _command((0.74, 0.2, 0.14))


# Painters by the size they are saved at. Each returns its opacity, or (opacity, grey or colour).
SPRITES = {
    32: [dot, streak, petal, snowflake],
    64: [glow, spark, star, puff, mist, flame, beam, cross, chevron, bubble],
    128: [burst, swallow, claws, gust, rays],
    256: [ring, shockwave, swirl, trigrams, lotus, tiger, bolt, fissures, embers, command_player, command_enemy],
}


def write(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for size, painters in SPRITES.items():
        for painter in painters:
            painted = painter()
            opacity, colour = painted if isinstance(painted, tuple) else (painted, np.ones_like(X))
            channels = np.dstack([np.broadcast_to(np.atleast_3d(colour), (*X.shape, 3)), opacity])
            step = _SIZE // size
            reduced = np.clip(channels, 0, 1).reshape(size, step, size, step, 4).mean(axis=(1, 3))
            Image.fromarray((reduced * 255 + 0.5).astype(np.uint8)).save(
                folder / f"{painter.__name__}.png", optimize=True
            )
