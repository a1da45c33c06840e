"""Low-poly modelling in game space (left-handed, y up, +z forward), with glTF output and a preview renderer."""

from .detail import coarse, fine, near_or_far
from .glb import Clip, Joint, Part, write_skinned, write_static
from .mesh import Mesh, merge, rgba, rotation, unit
from .preview import Camera, contact_sheet, rasterise, render
from .shapes import box, cone, cylinder, extrude, lathe, loft, polygon, prism, sphere, tube

__all__ = [
    "Camera",
    "Clip",
    "Joint",
    "Mesh",
    "Part",
    "box",
    "coarse",
    "near_or_far",
    "cone",
    "contact_sheet",
    "cylinder",
    "extrude",
    "fine",
    "lathe",
    "loft",
    "merge",
    "polygon",
    "prism",
    "rasterise",
    "render",
    "rgba",
    "rotation",
    "sphere",
    "tube",
    "unit",
    "write_skinned",
    "write_static",
]
