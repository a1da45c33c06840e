"""Writes glTF 2.0 binaries. glTF is right-handed, so x is negated and the winding reversed on the way out."""

import io
import json
import struct
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image

from .mesh import Mesh

_MIRROR = np.array([-1.0, 1.0, 1.0])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963
_NEAREST, _LINEAR, _MIPMAPPED = 9728, 9729, 9987
_CLAMP, _REPEAT = 33071, 10497


@dataclass
class Part:
    """One mesh of a static model, with its material."""

    mesh: Mesh
    name: str = "part"
    texture: Image.Image = None
    jpeg_quality: int = None  # the texture is a PNG unless this is given
    repeat: bool = False
    unlit: bool = False
    blend: bool = False
    double_sided: bool = False


@dataclass
class Joint:
    name: str
    parent: str  # None for the root; parents are listed before their children
    position: tuple  # in model space; no joint is turned in the bind pose


@dataclass
class Clip:
    name: str
    times: np.ndarray
    tracks: dict  # joint name -> {"translation" | "rotation" (xyzw) | "scale": one row a time}, relative to the parent
    loop: bool = False
    events: list = field(default_factory=list)  # (seconds, name)


class _Document:
    def __init__(self):
        self.tree = {"asset": {"version": "2.0", "generator": "Tarvek meshkit"}, "scene": 0}
        self.data = bytearray()

    def add(self, kind, entry):
        self.tree.setdefault(kind, []).append(entry)
        return len(self.tree[kind]) - 1

    def view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data)}
        self.data += data + bytes(-len(data) % 4)
        return self.add("bufferViews", entry | ({"target": target} if target else {}))

    def accessor(self, rows, dtype="float32", target=None, bounds=False, normalized=False):
        rows = np.asarray(rows).astype(dtype).reshape(len(rows), -1)
        entry = {
            "bufferView": self.view(rows.tobytes(), target),
            "componentType": _COMPONENT_TYPES[dtype],
            "count": len(rows),
            "type": _SHAPES[rows.shape[1]],
        }
        if bounds:
            entry |= {"min": rows.min(axis=0).tolist(), "max": rows.max(axis=0).tolist()}
        return self.add("accessors", entry | ({"normalized": True} if normalized else {}))

    def material(self, part, sampling=(_LINEAR, _MIPMAPPED)):
        entry = {"name": part.name, "pbrMetallicRoughness": {"metallicFactor": 0}, "doubleSided": part.double_sided}
        if part.texture:
            stream, kind = io.BytesIO(), "jpeg" if part.jpeg_quality else "png"
            part.texture.save(stream, kind, **({"quality": part.jpeg_quality} if part.jpeg_quality else {}))
            image = self.add("images", {"bufferView": self.view(stream.getvalue()), "mimeType": f"image/{kind}"})
            wrap = _REPEAT if part.repeat else _CLAMP
            sampler = self.add(
                "samplers", {"magFilter": sampling[0], "minFilter": sampling[1], "wrapS": wrap, "wrapT": wrap}
            )
            texture = self.add("textures", {"source": image, "sampler": sampler})
            entry["pbrMetallicRoughness"]["baseColorTexture"] = {"index": texture}
        if part.unlit:
            entry["extensions"] = {"KHR_materials_unlit": {}}
            self.tree["extensionsUsed"] = ["KHR_materials_unlit"]
        if part.blend:
            entry["alphaMode"] = "BLEND"
        return self.add("materials", entry)

    def mesh(self, name, corners, material):
        """Welds per-corner attributes, {name: ((n, 3, k) values, type)}. Returns the mesh and its vertex count."""
        columns = {key: values[:, ::-1].reshape(-1, values.shape[2]) for key, (values, _) in corners.items()}
        keys = np.round(np.hstack(list(columns.values())).astype(float), 4) + 0.0
        _, first, inverse = np.unique(keys, axis=0, return_index=True, return_inverse=True)
        # Vertices are stored in order of first use, which is what a vertex cache likes.
        order = np.argsort(first)
        attributes = {
            key: self.accessor(columns[key][first[order]], dtype, _VERTEX_BUFFER, key == "POSITION", key == "COLOR_0")
            for key, (_, dtype) in corners.items()
        }
        index_type = "uint16" if len(first) < 65535 else "uint32"
        indices = self.accessor(np.argsort(order)[inverse.ravel()], index_type, _INDEX_BUFFER)
        primitive = {"attributes": attributes, "indices": indices, "material": material}
        return self.add("meshes", {"name": name, "primitives": [primitive]}), len(first)

    def animation(self, clip, node_of):
        times = self.accessor(clip.times, bounds=True)
        signs = {"translation": _MIRROR, "rotation": (1, -1, -1, 1), "scale": 1}
        samplers, channels = [], []
        for joint, track in clip.tracks.items():
            for path, rows in track.items():
                channels.append({"sampler": len(samplers), "target": {"node": node_of[joint], "path": path}})
                samplers.append({"input": times, "output": self.accessor(np.asarray(rows) * signs[path])})
        extras = {"loop": clip.loop, "events": [{"time": round(time, 4), "name": name} for time, name in clip.events]}
        self.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels, "extras": extras})

    def save(self, path, roots):
        self.tree |= {"scenes": [{"nodes": roots}], "buffers": [{"byteLength": len(self.data)}]}
        text = json.dumps(self.tree, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        )
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def _linear_colours(colours):
    colours = np.clip(colours, 0, 1)
    rgb = colours[..., :3]
    linear = np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    return np.round(np.concatenate([linear, colours[..., 3:]], axis=-1) * 65535)


def write_static(path, parts):
    """Writes a Mesh, a Part or a list of them, and returns the number of vertices. Unlit parts carry no normals."""
    document, roots, total = _Document(), [], 0
    for part in parts if isinstance(parts, list) else [parts]:
        part = part if isinstance(part, Part) else Part(part)
        corners = {"POSITION": (part.mesh.points * _MIRROR, "float32")}
        if not part.unlit:
            corners["NORMAL"] = (part.mesh.normals * _MIRROR, "float32")
        if part.texture:
            corners["TEXCOORD_0"] = (part.mesh.uvs, "float32")
        if not part.texture or (part.mesh.colours != 1).any():
            corners["COLOR_0"] = (_linear_colours(part.mesh.colours), "uint16")
        mesh, count = document.mesh(part.name, corners, document.material(part))
        roots.append(document.add("nodes", {"name": part.name, "mesh": mesh}))
        total += count
    document.save(path, roots)
    return total


def write_skinned(path, mesh, joints, clips, palette, cell_uvs, far=None):
    """Writes a figure whose every corner follows one joint, and returns the number of vertices.

    `palette` is the picture to embed and `cell_uvs` maps the mesh's cell names into it. `far` is a coarser mesh of
    the same figure, for when it is small on screen; it goes in a node of the figure's name and ".far".
    """
    document = _Document()
    node_of = {joint.name: index for index, joint in enumerate(joints)}
    positions = {joint.name: np.asarray(joint.position) * _MIRROR for joint in joints}
    inverse_binds = np.tile(np.eye(4), (len(joints), 1, 1))
    for joint, inverse_bind in zip(joints, inverse_binds):
        offset = positions[joint.name] - positions.get(joint.parent, 0)
        document.add("nodes", {"name": joint.name, "translation": np.round(offset, 5).tolist()})
        if joint.parent:
            document.tree["nodes"][node_of[joint.parent]].setdefault("children", []).append(node_of[joint.name])
        inverse_bind[3, :3] = -positions[joint.name]
    skin = document.add(
        "skins", {"joints": list(node_of.values()), "inverseBindMatrices": document.accessor(inverse_binds)}
    )
    name = Path(path).stem
    material = document.material(Part(mesh, name, palette), (_NEAREST, _NEAREST))

    def add_figure(node_name, shape):
        first_only = np.tile([1, 0, 0, 0], (len(shape), 3, 1))
        corners = {
            "POSITION": (shape.points * _MIRROR, "float32"),
            "NORMAL": (shape.normals * _MIRROR, "float32"),
            "TEXCOORD_0": (np.array([[cell_uvs[cell]] * 3 for cell in shape.cells]), "float32"),
            "JOINTS_0": (np.vectorize(node_of.__getitem__)(shape.joints)[..., None] * first_only, "uint8"),
            "WEIGHTS_0": (first_only, "float32"),
        }
        index, count = document.mesh(node_name, corners, material)
        return document.add("nodes", {"name": node_name, "mesh": index, "skin": skin}), count

    figure, count = add_figure(name, mesh)
    roots = [0, figure] + ([add_figure(f"{name}.far", far)[0]] if far is not None else [])
    for clip in clips:
        document.animation(clip, node_of)
    document.save(path, roots)
    return count
