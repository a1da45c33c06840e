"""How finely round things are cut. A figure is also made coarse, for when it stands only a few pixels tall."""

from contextlib import contextmanager

_coarse = False


@contextmanager
def coarse():
    """Everything modelled inside comes out with fewer sides and without its fine features."""
    global _coarse
    before, _coarse = _coarse, True
    try:
        yield
    finally:
        _coarse = before


def sides(count):
    """The sides that a ring of `count` gets: about seven tenths of them when coarse, but not fewer than three."""
    return min(count, max(3, round(count * 0.7))) if _coarse else count


def fine(mesh):
    """A feature too small to see on a coarse figure, such as an eye: left out then."""
    return mesh.keep(slice(0, 0)) if _coarse else mesh


def near_or_far(near, far):
    """`near` as a rule, `far` when coarse: a simpler stand-in for a part that is only a few pixels across then."""
    return far if _coarse else near
