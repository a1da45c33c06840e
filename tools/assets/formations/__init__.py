"""Writes the authored enemy formations of the early campaign into assets/tables/MatrixEnemyNew.

Each level is drawn here as a shape: which kind stands where, one or two waves. The levels of the cells are then
raised, mirrored pairs together and the front first, until the level's power meets its place on the difficulty
curve. The curve starts at a handful of shields and ends at the power with which the generated levels go on, so that
the seam cannot be felt.
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
TABLES = ROOT / "assets" / "tables"
OUT = TABLES / "MatrixEnemyNew"

# The last authored level; the generated ones follow.
LAST_LEVEL = 49

# The power of a level's strongest wave, at a few levels; the curve between them is geometric. From level 14 to 25
# it climbs slowly, as slowly as the power of a player who recruits whatever he can pay for: by then a card costs him
# hours of income, and what he has on entering level 14 is most of what he will have at 25. Through the forties a
# player's card on offer often costs more than he has, and the helpers carry him: the anchor of level 40 stays low, so
# that he comes to the climb of levels 44 to 50 with tries and coins to spare.
ANCHORS = [(1, 18), (2, 24), (3, 36), (4, 52), (6, 110), (10, 700), (12, 1400), (13, 2500), (14, 3400),
           (20, 3800), (25, 4300), (30, 5300), (40, 7000), (LAST_LEVEL, None)]
# From here on a two-wave level is split as the generator splits it; before, its first wave is a lighter vanguard.
GENERATED_SPLIT_FROM = 44

# Levels that stand above or below the curve, by this factor. Level 13 stops a player who has stopped building after
# the tutorial: its four horsemen ride for the archers that such a player keeps, well arranged, in his back row, and
# he stands at two thirds of the power of one who went on recruiting. The one-wave levels after it stand lower, each
# where a newcomer who never rearranges his rows was held longest.
HARDER = {13: 1.1, 15: 0.9, 16: 0.85, 17: 0.9, 19: 0.9, 21: 0.85, 22: 0.9, 24: 0.85, 25: 0.9}
# Before the generated split, a one-wave level stands at this part of the curve, and a two-wave level sends this part
# ahead as a vanguard.
ONE_WAVE = 0.9
VANGUARD = 0.3
# The highest level an enemy hero may reach on a level where his guard, not he, should be the test: at 14 the player's
# own heroes stand at level 4 or 5.
HERO_AT_MOST = {14: 5}
# The highest level of a cell, and of a hero.
TOP_LEVEL = 10

# When the enemy first shows a kind: shortly before the player may recruit it.
KIND_FROM = {"Sh": 1, "Ar": 2, "Ca": 6, "Sw": 22, "St": 37}
# When the enemy first fields a hero: a level or two before the player may have him.
HERO_FROM = [5, 9, 13, 17, 21, 27, 32, 36, 42, 47]


def generated_power(level):
    """The target with which the generator builds a one-wave level."""
    return math.floor(1.015 ** (level - 50) * 10000)


def target(level):
    anchors = [(lv, generated_power(LAST_LEVEL) if p is None else p) for lv, p in ANCHORS]
    for (l0, p0), (l1, p1) in zip(anchors, anchors[1:]):
        if l0 <= level <= l1:
            return p0 * (p1 / p0) ** ((level - l0) / (l1 - l0))
    raise ValueError(level)


def load(name):
    return json.loads((TABLES / "Config" / name).read_text())


ROLES = {row["type"][:2]: row for row in load("RolesConfig.json")["rolesConfig"]}
HEROES = load("HerosConfig.json")["herosConfig"]


def cell_power(kind, level):
    if kind.startswith("H"):
        attack = HEROES[int(kind[1:]) - 1]["attack"]
        return math.floor(attack[0] + level * attack[1])
    x, y, z = ROLES[kind]["attack"]
    return math.floor(x + y * z ** (level - 1)) * min(max(level, 1), 9)


# Shapes. Rows from the back (y 0) to the front (y 6), seven cells each: Sh shield, Ar archer, Ca cavalry, Sw sword,
# St staff, H a hero. A trailing + marks a cell that stands one level above its neighbours.
SHAPES = {
    "pair": [". . . . . . .", ". . Sh . Sh . ."],
    "line3": [". . . Ar . . .", ". . Sh Sh Sh . ."],
    "wall": [". . Ar . Ar . .", ". Sh Sh Sh Sh Sh ."],
    # The first enemy hero, in the tutorial: he alone is worth far more than his power figure.
    "escort": [". . . H . . .", ". . Sh Sh Sh . ."],
    "guard": [". . Ar H Ar . .", ". . Sh Sh+ Sh . ."],
    "wall_volley": [". Ar Ar . Ar Ar .", ". . Sh+ Sh+ Sh+ . ."],
    "bastion": [". . Ar . Ar . .", ". Ar . H . Ar .", "Sh Sh Sh+ Sh+ Sh+ Sh Sh"],
    "wings": [". . Ar H Ar . .", "Ca . Sh Sh Sh . Ca"],
    "horns": [". . Ar . Ar . .", "Ca+ Ca . H . Ca Ca+", ". Sh Sh Sh Sh Sh ."],
    "screen": ["Ar . Ar . Ar . Ar", ". . . H . . .", ". Sh+ Sh Sh Sh Sh+ ."],
    "wedge": [". . . H . . .", ". . Sh+ Ar Sh+ . .", ". Sh Ca . Ca Sh .", "Sh . . . . . Sh"],
    "deep": [". Ar Ar H Ar Ar .", ". . Sh Sh Sh . .", ". Sh Sh+ Sh+ Sh+ Sh ."],
    "raid": [". . . H . . .", "Ca Ca . Ar . Ca Ca", ". . Sh Sh Sh . ."],
    "swords": [". . Ar H Ar . .", "Ca Sw . . . Sw Ca", ". Sh Sh Sh+ Sh Sh ."],
    "duel": [". Ar . H . Ar .", ". Sw+ Sh . Sh Sw+ .", "Ca . Sh Sh Sh . Ca"],
    "staves": [". St . H . St .", ". Ar Ar . Ar Ar .", "Ca Sh Sw Sh+ Sw Sh Ca"],
    "host": [". Ar St H St Ar .", "Ca . Sw . Sw . Ca", ". Sh Sh+ Sh Sh+ Sh ."],
    "rearguard": [". . . H . . .", ". Ar . St . Ar .", "Sw . Sh Sh Sh . Sw", "Ca . . . . . Ca"],
}

# What each level shows: one shape per wave. Kinds and heroes come in as the player is about to meet them. Until
# the player has swords, which alone counter horsemen, no wave brings more than a pair of them but the walls of levels
# 13 and 14, whose raids are what a player without new cards cannot meet.
PLAN = {
    1: ["pair"], 2: ["line3"], 3: ["wall"], 4: ["line3"], 5: ["escort", "wall_volley"], 6: ["wings"],
    7: ["guard"], 8: ["wall", "wings"], 9: ["bastion"], 10: ["wall_volley", "wings"], 11: ["screen"],
    12: ["wings", "bastion"], 13: ["raid"], 14: ["wall", "raid"], 15: ["wings", "deep"], 16: ["bastion"],
    17: ["wedge"], 18: ["wall", "deep"], 19: ["screen"], 20: ["wings", "bastion"], 21: ["deep"],
    22: ["swords"], 23: ["wall_volley", "duel"], 24: ["wedge"], 25: ["swords"],
    # Swords are the answer to horsemen; from here on the player has them.
    26: ["raid", "duel"],
    27: ["horns"], 28: ["deep", "swords"], 29: ["duel"], 30: ["screen", "raid"], 31: ["swords"],
    32: ["wings", "duel"], 33: ["wedge"], 34: ["horns", "swords"], 35: ["duel"], 36: ["raid", "bastion"],
    37: ["staves"], 38: ["swords", "host"], 39: ["rearguard"], 40: ["duel", "staves"], 41: ["host"],
    42: ["raid", "rearguard"], 43: ["staves"], 44: ["wedge", "host"], 45: ["rearguard"],
    46: ["duel", "staves"], 47: ["host"], 48: ["swords", "rearguard"], 49: ["staves"],
}


def heroes_at(level):
    """Heroes the enemy may field at a level, the newest first."""
    return [index + 1 for index in reversed(range(10)) if HERO_FROM[index] <= level]


def parse(shape):
    rows = [". . . . . . ."] * (7 - len(SHAPES[shape])) + SHAPES[shape]
    return [row.split() for row in rows]


def build_wave(level, shape, goal, hero):
    grid = parse(shape)
    cells = []  # (x, y, kind, elite)
    for y, row in enumerate(grid):
        assert len(row) == 7, (shape, row)
        for x, token in enumerate(row):
            if token == ".":
                continue
            kind = token.rstrip("+")
            if kind == "H":
                kind = f"H{hero}"
            else:
                assert KIND_FROM[kind] <= level, (level, shape, kind)
            cells.append((x, y, kind, token.endswith("+")))

    # Mirrored pairs rise together; the front first, and within a row from the middle out.
    groups = {}
    for x, y, kind, elite in cells:
        groups.setdefault((y, min(x, 6 - x)), []).append((x, y, kind, elite))
    order = sorted(groups, key=lambda key: (-key[0], -key[1]))

    def power(levels):
        return sum(cell_power(cell[2], levels[key]) for key in order for cell in groups[key])

    def highest(key):
        return HERO_AT_MOST.get(level, TOP_LEVEL) if groups[key][0][2].startswith("H") else TOP_LEVEL

    levels = {key: 1 + (1 if groups[key][0][3] else 0) for key in order}
    # Raise everyone while a whole step stays below the goal, then one group at a time.
    while True:
        raised = {key: min(highest(key), lv + 1) for key, lv in levels.items()}
        if raised == levels or power(raised) > goal:
            break
        levels = raised
    while power(levels) < goal:
        candidates = [key for key in order if levels[key] < highest(key)]
        if not candidates:
            break
        low = min(levels[key] - (1 if groups[key][0][3] else 0) for key in candidates)
        key = next(k for k in candidates if levels[k] - (1 if groups[k][0][3] else 0) == low)
        trial = {**levels, key: levels[key] + 1}
        if power(trial) - goal > goal - power(levels):
            break
        levels = trial

    out = [["." for _ in range(7)] for _ in range(7)]
    for key in order:
        for x, y, kind, _ in groups[key]:
            out[y][x] = f"{kind}{levels[key]}" if kind[0] != "H" else f"H{kind[1:]}:{levels[key]}"
    return out, power(levels)


def write(level, sub, grid):
    width = 6
    rows = ["".join(cell.ljust(width) for cell in row) for row in grid]
    text = json.dumps({"level": level, "subLevel": sub, "rows": rows}, indent=2, ensure_ascii=False)
    (OUT / f"MatrixEnemyConfig_Level{level}_{sub}.json").write_text(text + "\n")


def main():
    for old in OUT.glob("MatrixEnemyConfig_Level*_*.json"):
        old.unlink()
    report = []
    for level in range(1, LAST_LEVEL + 1):
        shapes = PLAN[level]
        heroes = heroes_at(level)
        strongest = target(level) * HARDER.get(level, 1)
        if level >= GENERATED_SPLIT_FROM:
            goals = [strongest] if len(shapes) == 1 else [strongest / 2, strongest]
        elif len(shapes) == 1:
            # As hard as a vanguard and a main body together.
            goals = [strongest * ONE_WAVE]
        else:
            goals = [strongest * VANGUARD, strongest * (1 - VANGUARD)]
        powers = []
        for sub, (shape, goal) in enumerate(zip(shapes, goals), start=1):
            hero = heroes[(level + sub) % min(len(heroes), 2)] if heroes else None
            assert hero or "H" not in " ".join(SHAPES[shape]).split(), (level, shape)
            grid, power = build_wave(level, shape, goal, hero)
            write(level, sub, grid)
            powers.append(power)
        report.append(f"{level:3} {'+'.join(str(p) for p in powers)}")
    print("\n".join(report))


if __name__ == "__main__":
    main()
