"""What every general shares: a finer body than a soldier's, a larger size and the same five clips."""

from meshkit import merge

from .. import moves
from ..horse import mounted
from ..rig import Build, Figure

SIZE = 1.7


def hero_build(width, **options):
    return Build(width, sides=10, head=0.92, elbows=True, **options)


def general(number, build, parts, colours, stance, attack, skill, size=SIZE, running=None):
    travel, die = (moves.gallop, moves.die_mounted) if build.mounted else (moves.run, moves.die)
    motions = {
        "idle": moves.idle(stance, 2.4),
        "run": travel(stance | (running or {}), 0.7),
        "attack": attack(stance),
        "die": die(stance, 1.4),
        "skill": skill(stance),
    }
    mesh = mounted(merge(parts), fine=True) if build.mounted else merge(parts)
    return Figure(f"Hero{number}", build, mesh, motions, size, colours)
