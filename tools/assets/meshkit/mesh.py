"""A triangle soup with per-corner attributes. Every operation returns a new mesh, so parts can be reused freely."""

from dataclasses import dataclass, fields, replace

import numpy as np


def rgba(colour):
    """'#RRGGBB', '#RRGGBBAA' or three or four numbers in 0..1, as four sRGB floats."""
    if isinstance(colour, str):
        colour = [byte / 255 for byte in bytes.fromhex(colour.lstrip("#"))]
    return np.array([*colour, 1.0][:4], dtype=float)


def unit(vectors):
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0.0, y=0.0, z=0.0):
    """The game's Euler angles in degrees: z, then x, then y. +x tips +y towards +z; +y turns +z towards +x."""
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians([x, y, z])), np.cos(np.radians([x, y, z]))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def _area_normals(points):
    return np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])


@dataclass(frozen=True, eq=False)
class Mesh:
    """Triangles whose front is the side that cross(b - a, c - a) points to."""

    points: np.ndarray  # (n, 3, 3)
    normals: np.ndarray  # (n, 3, 3)
    colours: np.ndarray  # (n, 3, 4), sRGB
    uvs: np.ndarray  # (n, 3, 2), origin at the picture's top left
    cells: np.ndarray  # (n,) palette cell names, "" for none
    joints: np.ndarray  # (n, 3) joint names, "" for none

    @staticmethod
    def of(triangles):
        """A white, flat-shaded mesh. Triangles without area are left out."""
        points = np.asarray(triangles, dtype=float).reshape(-1, 3, 3)
        points = points[np.linalg.norm(_area_normals(points), axis=1) > 1e-10]
        count = len(points)
        normals = np.repeat(unit(_area_normals(points))[:, None], 3, axis=1)
        return Mesh(
            points,
            normals,
            np.ones((count, 3, 4)),
            np.zeros((count, 3, 2)),
            np.full(count, "", dtype=object),
            np.full((count, 3), "", dtype=object),
        )

    def __len__(self):
        return len(self.points)

    def __add__(self, other):
        return merge([self, other])

    @property
    def centres(self):
        return self.points.mean(axis=1)

    @property
    def face_normals(self):
        return unit(_area_normals(self.points))

    def keep(self, mask):
        """Only the triangles of a boolean mask, or of a function that makes one from the mesh."""
        mask = mask(self) if callable(mask) else mask
        return Mesh(*(getattr(self, field.name)[mask] for field in fields(self)))

    def paint(self, paint, where=None):
        """Gives a colour, or a palette cell's name, to all triangles or to a mask as in keep()."""
        where = slice(None) if where is None else where(self) if callable(where) else where
        if isinstance(paint, str) and not paint.startswith("#"):
            cells = self.cells.copy()
            cells[where] = paint
            return replace(self, cells=cells)
        colours = self.colours.copy()
        colours[where] = rgba(paint)
        return replace(self, colours=colours)

    def recolour(self, function):
        """Per-corner colours from function(points, normals, colours), each an array with one row a corner."""
        colours = function(self.points.reshape(-1, 3), self.normals.reshape(-1, 3), self.colours.reshape(-1, 4))
        return replace(self, colours=np.reshape(colours, (-1, 3, 4)))

    def map_uv(self, function):
        """Texture coordinates from function(points)."""
        return replace(self, uvs=np.reshape(function(self.points.reshape(-1, 3)), (-1, 3, 2)))

    def bind(self, joint, where=None):
        """Binds all corners to a joint, or those for which where(points) holds."""
        joints = self.joints.copy()
        joints[slice(None) if where is None else where(self.points.reshape(-1, 3)).reshape(-1, 3)] = joint
        return replace(self, joints=joints)

    def transform(self, matrix, offset=(0, 0, 0)):
        matrix = np.asarray(matrix, dtype=float)
        moved = replace(
            self, points=self.points @ matrix.T + offset, normals=unit(self.normals @ np.linalg.inv(matrix))
        )
        return moved._rewound() if np.linalg.det(matrix) < 0 else moved

    def move(self, x=0.0, y=0.0, z=0.0):
        return replace(self, points=self.points + (x, y, z))

    def rotate(self, x=0.0, y=0.0, z=0.0):
        return self.transform(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag([x, x if y is None else y, x if z is None else z]))

    def mirror(self):
        """The mirror image across x = 0."""
        return self.scale(-1, 1, 1)

    def both_sides(self):
        """The mesh and its mirror image."""
        return self + self.mirror()

    def flip(self):
        """The mesh inside out."""
        return replace(self._rewound(), normals=-self.normals[:, ::-1])

    def two_faced(self):
        """A sheet that can be seen from behind as well."""
        return self + self.flip()

    def warp(self, function):
        """Moves the corners to function(points); the result is flat-shaded."""
        return replace(self, points=np.reshape(function(self.points.reshape(-1, 3)), (-1, 3, 3))).flat()

    def flat(self):
        return replace(self, normals=np.repeat(self.face_normals[:, None], 3, axis=1))

    def smooth(self, crease=180.0):
        """Averages normals where faces meet at less than `crease` degrees, which also lets them share vertices."""
        faces = np.repeat(self.face_normals, 3, axis=0)
        ahead = unit(np.roll(self.points, -1, axis=1) - self.points)
        behind = unit(np.roll(self.points, 1, axis=1) - self.points)
        angles = np.arccos(np.clip((ahead * behind).sum(axis=2), -1, 1)).reshape(-1, 1)
        _, place = np.unique(np.round(self.points.reshape(-1, 3), 5) + 0.0, axis=0, return_inverse=True)
        order = np.argsort(place.ravel(), kind="stable")
        normals = faces.copy()
        for corners in np.split(order, np.flatnonzero(np.diff(place.ravel()[order])) + 1):
            near = faces[corners] @ faces[corners].T >= np.cos(np.radians(crease)) - 1e-6
            total = near @ (faces[corners] * angles[corners])
            normals[corners] = np.where(np.linalg.norm(total, axis=1, keepdims=True) > 1e-6, total, faces[corners])
        return replace(self, normals=unit(normals).reshape(-1, 3, 3))

    def _rewound(self):
        corner_fields = ("points", "normals", "colours", "uvs", "joints")
        return replace(self, **{name: getattr(self, name)[:, ::-1] for name in corner_fields})


def merge(meshes):
    meshes = list(meshes) or [Mesh.of([])]
    return Mesh(*(np.concatenate([getattr(mesh, field.name) for mesh in meshes]) for field in fields(Mesh)))
