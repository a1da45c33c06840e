"""The seven battlefields: each paints its ground, places its landmarks, then scatters its growth."""

from . import city, desert, forest, gorge, grass, icefield, muddy

BATTLEFIELDS = {
    "Grass": grass.build,
    "Gorge": gorge.build,
    "Muddy": muddy.build,
    "Forest": forest.build,
    "Desert": desert.build,
    "Icefield": icefield.build,
    "City": city.build,
}
