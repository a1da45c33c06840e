/*
 * Turns binary glTF files into Models and keeps them in a cache that belongs to the run. On a
 * miss, ShareModel reads the file, and Parse checks its JSON, lets tinygltf read it and has a
 * Converter build the Model. The Converter walks the nodes first, since parts and clips both need
 * the finished list of joints. A failure while parsing leaves as a ContentError, and nothing is
 * cached for that path.
 */
#include <cstring>
#include <map>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Diagnostics.h"
#include "engine/core/JsonReader.h"
#include "engine/core/RunState.h"
#include "engine/render/Model.h"

// glTF is right-handed, so everything read here is mirrored in x.
namespace engine {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr float kLongestClip = 600;
const Vec3 kMirror{-1, 1, 1};

using Rows = std::vector<Vec4>;

// Mirroring in x keeps the x and w of a rotation and negates y and z, so a turn about y runs the
// other way. The file stores w last, and Quat takes it first.
Quat MirrorRotation(const Vec4& xyzw) {
    return glm::normalize(Quat{xyzw.w, xyzw.x, -xyzw.y, -xyzw.z});
}

// The mirror is its own inverse, so the product of two mirrored matrices is the mirror of their
// product. That lets AddNode chain mirrored node matrices from parent to child.
Mat4 MirrorMatrix(const Mat4& matrix) {
    const Mat4 mirror = ComposeMatrix(Vec3{0}, kNoRotation, kMirror);
    return mirror * matrix * mirror;
}

// Files hold linear colours, and shading is done on display colours.
Pixel DisplayColor(const Vec4& linear) {
    // A linear 0.5 becomes about 0.735, byte 188. Alpha is no light value and passes as it is.
    const auto encode = [](float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return Pixel::Of({encode(linear.r), encode(linear.g), encode(linear.b), linear.a});
}

// Components that the file leaves out keep their value from `absent`, and those past the fourth
// are dropped.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 absent) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) {
        absent[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return absent;
}

// Scale needs no mirroring: a stretch along the axes is the same seen from either side.
JointPose PlacementOf(const tinygltf::Node& node) {
    return {Vec3{ToVector(node.translation, Vec4{0})} * kMirror, MirrorRotation(ToVector(node.rotation, {0, 0, 0, 1})),
            Vec3{ToVector(node.scale, Vec4{1})}};
}

Mat4 MatrixOf(const tinygltf::Node& node) {
    // A full matrix takes precedence over separate translation, rotation and scale. glTF and glm
    // both store it column by column.
    if (node.matrix.size() == 16) return MirrorMatrix(Mat4{glm::make_mat4(node.matrix.data())});
    const JointPose placement = PlacementOf(node);
    return ComposeMatrix(placement.position, placement.rotation, placement.scale);
}

template <class Number>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    // Copied out, because the bytes of an accessor need not be aligned for Number.
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    const auto value = static_cast<float>(number);
    // Normalized integers are fractions of their type's greatest value: an unsigned byte of 255
    // reads as 1, and otherwise as 255.
    return normalized ? value / static_cast<float>(std::numeric_limits<Number>::max()) : value;
}

// Every index from the file that picks from a list should pass through here. tinygltf writes -1
// for an absent reference, which is refused like one past the end.
template <class T>
const T& Element(const std::vector<T>& list, std::int64_t index, const char* what) {
    if (index < 0 || index >= std::ssize(list)) throw ContentError(std::string("it refers to a missing ") + what);
    return list[index];
}

// Turns a parsed file into a Model, trusting none of its numbers.
class Converter {
public:
    Converter(const tinygltf::Model& file, Model& model) : file(file), model(model) {}

    void Run() {
        // defaultScene is -1 when the file names none; the first scene then serves.
        const tinygltf::Scene& scene = Element(file.scenes, std::max(file.defaultScene, 0), "scene");
        for (const int root : scene.nodes) AddNode(root, Mat4{1}, -1);
        // Only now, with all nodes walked, is it settled whether the model is a figure. In a model
        // without joints a ".far" mesh counts as an ordinary part.
        for (const auto& [node, placement] : meshNodes) {
            const bool far = model.IsFigure() && node->name.ends_with(".far");
            for (const tinygltf::Primitive& primitive : Element(file.meshes, node->mesh, "mesh").primitives) {
                AddPart(primitive, placement, far ? model.farParts : model.parts);
            }
        }
        for (const tinygltf::Animation& animation : file.animations) AddClip(animation);
    }

private:
    // Each element as one row, or as four for a matrix. Absent components are 1.
    Rows Read(int index) const {
        const tinygltf::Accessor& accessor = Element(file.accessors, index, "accessor");
        const tinygltf::BufferView& view = Element(file.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& data = Element(file.buffers, view.buffer, "buffer").data;
        static const std::map<int, float (*)(const unsigned char*, bool)> kReaders = {
            {TINYGLTF_COMPONENT_TYPE_BYTE, ReadNumber<std::int8_t>},
            {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, ReadNumber<std::uint8_t>},
            {TINYGLTF_COMPONENT_TYPE_SHORT, ReadNumber<std::int16_t>},
            {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, ReadNumber<std::uint16_t>},
            {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, ReadNumber<std::uint32_t>},
            {TINYGLTF_COMPONENT_TYPE_FLOAT, ReadNumber<float>},
        };
        const auto reader = kReaders.find(accessor.componentType);
        // ByteStride answers -1 for a layout it finds invalid, so it is tested before it is
        // converted to an unsigned size.
        if (reader == kReaders.end() || accessor.ByteStride(view) <= 0) throw ContentError("an accessor is malformed");

        const std::size_t stride = accessor.ByteStride(view);
        const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The count and both offsets are held to the data's size first, so that the sums below
        // cannot wrap round, and a count of 0 is refused before 1 is taken from it. The last
        // element needs only its own width, not a whole stride: three tightly packed float triples
        // need 2 * 12 + 12 = 36 bytes. A successful Read therefore has at least one row.
        if (accessor.count == 0 || std::max({accessor.count, view.byteOffset, accessor.byteOffset}) > data.size() ||
            start + (accessor.count - 1) * stride + width * size > data.size()) {
            throw ContentError("an accessor runs past its data");
        }

        // Rounded up to whole rows: three components take one row and a 4x4 matrix takes four.
        // Component 6 of a matrix lands in row 1, place 2. A colour without alpha keeps the 1
        // filled in here and is opaque.
        const std::size_t rowsEach = (width + 3) / 4;
        Rows rows(accessor.count * rowsEach, Vec4{1});
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (std::size_t c = 0; c < width; ++c) {
                rows[i * rowsEach + c / 4][static_cast<int>(c % 4)] =
                    reader->second(&data[start + i * stride + c * size], accessor.normalized);
            }
        }
        return rows;
    }

    // Empty when the primitive does not have it.
    Rows Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto attribute = primitive.attributes.find(name);
        return attribute == primitive.attributes.end() ? Rows{} : Read(attribute->second);
    }

    void AddNode(int index, const Mat4& above, int parentJoint) {
        const tinygltf::Node& node = Element(file.nodes, index, "node");
        // In a tree each node is reached at most once. More visits than nodes mean a loop or a
        // shared child, and stopping here also ends a recursion that would otherwise not return.
        if (++nodeCount > file.nodes.size()) throw ContentError("its nodes are not a tree");
        // Only the first skin makes joints, and BindToJoints reads the same one.
        if (!file.skins.empty() && std::ranges::count(file.skins[0].joints, index) > 0) {
            if (model.joints.size() == Model::kMostJoints) throw ContentError("it has too many joints");
            model.joints.push_back({node.name, parentJoint, PlacementOf(node)});
            // The children get this joint as their parent. A node that is no joint passes on the
            // one it was given, so joints stay linked across it. As a joint is added before its
            // children are visited, its parent always has the lower number.
            jointOfNode[index] = parentJoint = static_cast<int>(model.joints.size()) - 1;
        }
        const Mat4 placement = above * MatrixOf(node);
        // The pointer stays good because the parsed file outlives the Converter's run and is not
        // changed.
        if (node.mesh >= 0) meshNodes.emplace_back(&node, placement);
        for (const int child : node.children) AddNode(child, placement, parentJoint);
    }

    // Answers the material's colour.
    Vec4 ReadMaterial(int index, ModelPart& part) const {
        // A primitive without a material is white, and its part keeps the default flags.
        if (index < 0) return Vec4{1};
        const tinygltf::Material& material = Element(file.materials, index, "material");
        part.unlit = material.extensions.contains("KHR_materials_unlit");
        part.transparent = material.alphaMode == "BLEND";
        part.doubleSided = material.doubleSided;
        if (const int used = material.pbrMetallicRoughness.baseColorTexture.index; used >= 0) {
            const tinygltf::Texture& texture = Element(file.textures, used, "texture");
            const std::vector<unsigned char>& bytes = Element(file.images, texture.source, "image").image;
            // These are the still encoded bytes that KeepEncoded put there, not pixels.
            part.texture.assign(bytes.begin(), bytes.end());
            // Without a sampler glTF repeats the texture. Only the horizontal wrap is consulted,
            // and it stands for both directions.
            part.repeatTexture = texture.sampler < 0 || Element(file.samplers, texture.sampler, "sampler").wrapS ==
                                                            TINYGLTF_TEXTURE_WRAP_REPEAT;
        }
        return ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4{1});
    }

    void AddPart(const tinygltf::Primitive& primitive, const Mat4& placement, std::vector<ModelPart>& parts) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("a mesh is not made of triangles");
        // The reference holds only while `parts` does not grow, so nothing called below may add a
        // part to it.
        ModelPart& part = parts.emplace_back();
        const Vec4 baseColor = ReadMaterial(primitive.material, part);
        const Rows positions = Attribute(primitive, "POSITION");
        const Rows normals = Attribute(primitive, "NORMAL");
        const Rows uvs = Attribute(primitive, "TEXCOORD_0");
        const Rows colors = Attribute(primitive, "COLOR_0");

        part.vertices.resize(positions.size());
        for (std::int64_t i = 0; i < std::ssize(positions); ++i) {
            ModelVertex& vertex = part.vertices[i];
            vertex.position = Vec3{positions[i]} * kMirror;
            // An attribute may be missing as a whole, which leaves the default, but a list shorter
            // than the positions is refused.
            if (!normals.empty()) vertex.normal = Vec3{Element(normals, i, "normal")} * kMirror;
            if (!uvs.empty()) vertex.uv = Vec2{Element(uvs, i, "texture coordinate")};
            // The colours are multiplied while still linear, and only the product is encoded for
            // display.
            vertex.color = DisplayColor(colors.empty() ? baseColor : baseColor * Element(colors, i, "colour"));
            // For a figure the mesh node's own placement is left out, as glTF asks for skinned
            // meshes; its joints place the vertices instead.
            if (!model.IsFigure()) Transform(vertex, placement);
            // Bounds are taken before BindToJoints moves a figure's vertices into joint space, so
            // these boxes are in the space of the mesh.
            part.bounds.Grow(vertex.position);
            model.bounds.Grow(vertex.position);
        }
        if (model.IsFigure()) BindToJoints(Attribute(primitive, "JOINTS_0"), part);
        ReadTriangles(primitive, part);
    }

    static void Transform(ModelVertex& vertex, const Mat4& matrix) {
        vertex.position = Vec3{matrix * Vec4{vertex.position, 1}};
        // The 0 keeps translation out of the normal, and scale may have changed its length.
        vertex.normal = Normalize(Vec3{matrix * Vec4{vertex.normal, 0}});
    }

    void BindToJoints(const Rows& bindings, ModelPart& part) {
        const tinygltf::Skin& skin = file.skins[0];
        const Rows inverseBinds = Read(skin.inverseBindMatrices);
        for (std::int64_t i = 0; i < std::ssize(part.vertices); ++i) {
            // Only the first joint of each binding is used, and weights are not read, since a
            // vertex follows a single joint.
            const std::int64_t slot = Saturate<int>(Element(bindings, i, "joint binding").x);
            // Three numberings meet here. If slot 2 of the skin names node 7, and node 7 was the
            // first joint reached, the vertex gets joint 0.
            const auto joint = jointOfNode.find(Element(skin.joints, slot, "joint"));
            if (joint == jointOfNode.end()) throw ContentError("a joint is outside the scene");
            Mat4 inverseBind;
            // Read gives four rows to a matrix, so slot 2 has rows 8 to 11.
            for (int c = 0; c < 4; ++c) inverseBind[c] = Element(inverseBinds, slot * 4 + c, "bind matrix");

            ModelVertex& vertex = part.vertices[i];
            // The vertex is mirrored already, so the matrix has to be mirrored as well.
            Transform(vertex, MirrorMatrix(inverseBind));
            vertex.joint = static_cast<float>(joint->second);
            model.joints[joint->second].bounds.Grow(vertex.position);
        }
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, ModelPart& part) const {
        if (primitive.indices < 0) {
            part.indices.resize(part.vertices.size());
            std::iota(part.indices.begin(), part.indices.end(), 0);
        } else {
            for (const Vec4& row : Read(primitive.indices)) {
                part.indices.push_back(Saturate<std::uint32_t>(row.x));
                // Called only for its check: an index beyond the vertices throws.
                Element(part.vertices, part.indices.back(), "vertex");
            }
        }
        if (part.indices.size() % 3 != 0) throw ContentError("a mesh ends in half a triangle");
        // Reverses the winding, 0 1 2 to 2 1 0: glTF winds fronts counter-clockwise and a
        // ModelPart clockwise.
        for (std::size_t i = 0; i < part.indices.size(); i += 3) std::swap(part.indices[i], part.indices[i + 2]);
    }

    void AddClip(const tinygltf::Animation& animation) {
        Clip& clip = model.clips.emplace_back();
        clip.name = animation.name;
        for (const tinygltf::AnimationSampler& sampler : animation.samplers) {
            // The clip lasts until the latest final key of its samplers. Read never answers with
            // no rows, so back() is valid.
            clip.length = std::max(clip.length, Read(sampler.input).back().x);
        }
        // The upper limit also bounds the memory: 600 seconds make 18001 frames of every joint.
        if (!(clip.length > 0 && clip.length <= kLongestClip)) throw ContentError(clip.name + " has no usable length");

        // The last 1 counts the frame at the very end: half a second is 15 steps and 16 frames.
        // Even the shortest clip has two, so Bake never divides by zero when it works out a
        // frame's time.
        clip.frameCount = std::max(RoundToInt(clip.length * kFramesPerSecond), 1) + 1;
        // Every frame starts at rest, with its joints side by side, so what no channel moves stays
        // at rest.
        for (int frame = 0; frame < clip.frameCount; ++frame) {
            for (const Joint& joint : model.joints) clip.frames.push_back(joint.rest);
        }
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Channels that move nodes other than joints are passed over.
            if (const auto joint = jointOfNode.find(channel.target_node); joint != jointOfNode.end()) {
                Bake(Element(animation.samplers, channel.sampler, "sampler"), channel.target_path, joint->second, clip);
            }
        }
        ReadExtras(animation.extras, clip);
    }

    void Bake(const tinygltf::AnimationSampler& sampler, const std::string& path, int joint, Clip& clip) const {
        const Rows times = Read(sampler.input);
        const Rows values = Read(sampler.output);
        // Cubic splines store three values for each key, so their counts differ and they are
        // refused.
        if (values.size() != times.size()) throw ContentError(clip.name + " is not linear");

        // Frame times only rise, so `key` carries over from frame to frame and the keys are walked
        // once.
        std::size_t key = 0;
        for (int frame = 0; frame < clip.frameCount; ++frame) {
            const float time = clip.length * static_cast<float>(frame) / static_cast<float>(clip.frameCount - 1);
            while (key + 1 < times.size() && times[key + 1].x <= time) ++key;
            const std::size_t next = std::min(key + 1, times.size() - 1);
            // On the last key there is no next one, and 0 holds its value. With keys at 0, 0.5 and
            // 1, time 0.7 lies between the second and third, and t is 0.4.
            const float t = next == key ? 0 : (time - times[key].x) / (times[next].x - times[key].x);

            JointPose& pose = clip.frames[frame * model.joints.size() + joint];
            const Vec3 value{Lerp(values[key], values[next], t)};
            // Each channel writes one part of the pose, so several can fill the same joint in
            // turn. A path not named here changes nothing.
            if (path == "translation") pose.position = value * kMirror;
            if (path == "scale") pose.scale = value;
            if (path == "rotation") pose.rotation = Slerp(MirrorRotation(values[key]), MirrorRotation(values[next]), t);
        }
    }

    // {"loop": true, "events": [{"time": 0.4, "name": "Strike"}]}
    static void ReadExtras(const tinygltf::Value& extras, Clip& clip) {
        clip.loop = extras.Has("loop") && extras.Get("loop").Get<bool>();
        if (!extras.Has("events")) return;
        for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
            if (!event.Has("time") || !event.Has("name")) throw ContentError(clip.name + " has an incomplete event");
            const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
            // Times outside the clip are moved to its nearer end.
            clip.events.push_back({std::clamp(time, 0.0f, clip.length), event.Get("name").Get<std::string>()});
        }
        // Stable, so that events at the same time keep the file's order.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    }

    const tinygltf::Model& file;
    Model& model;
    std::map<int, int> jointOfNode;
    std::vector<std::pair<const tinygltf::Node*, Mat4>> meshNodes;
    std::size_t nodeCount = 0;
};

// Stands in for tinygltf's own decoder and stores the picture file as it came, because a ModelPart
// keeps encoded bytes. Answering true reports success.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// The glTF loader reads the extras of nodes and clips recursively, so its JSON must first pass our own check of depth.
void CheckJsonChunk(std::string_view bytes) {
    // A binary glTF file has a header of 12 bytes, then the first chunk's length and type in four
    // bytes each, and its data from byte 20.
    constexpr std::size_t kChunkStart = 12;
    constexpr std::size_t kChunkData = 20;
    // What does not look like this is left for the parser to judge.
    if (bytes.size() < kChunkData || bytes.substr(kChunkStart + 4, 4) != "JSON") return;
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + kChunkStart, sizeof length);
    // The length comes from the file, so it is cut to the bytes that are there. The parsed result
    // is dropped; only a throw matters.
    ParseJson(bytes.substr(kChunkData, std::min<std::size_t>(length, bytes.size() - kChunkData)));
}

Model Parse(const std::string& bytes, const std::string& name) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    Model model{name};
    try {
        // Has to come before the parser sees the bytes.
        CheckJsonChunk(bytes);
        if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            // Only the first line of the parser's report goes into the message.
            throw ContentError(error.substr(0, error.find('\n')));
        }
        Converter(file, model).Run();
    } catch (const std::exception& failure) {
        // Catches every standard exception, so a wrong type in a clip's extras also ends as a
        // ContentError with the model's name.
        throw ContentError(name + " is not a usable model: " + failure.what());
    }
    return model;
}

// `serials` holds the numbers of just the models in `models`, so the two must change together.
// lastSerial only grows, and no number is given twice in a run.
struct ModelCache {
    std::unordered_map<std::string, std::shared_ptr<const Model>> models;
    std::unordered_set<std::uint64_t> serials;
    std::uint64_t lastSerial = 0;
};

}  // namespace

std::shared_ptr<const Model> ShareModel(const ModelFile& file) {
    ModelCache& cache = RunLocal<ModelCache>();
    if (const auto known = cache.models.find(file.path); known != cache.models.end()) return known->second;
    Assets::ThrowIfDamaged(AssetKind::Model, file.path);
    const std::string bytes = Assets::ReadFile(Assets::Locate(AssetKind::Model, file.path));
    std::shared_ptr<Model> model;
    try {
        // Only a failure to parse is noted as damage; an error from reading the file passes
        // straight through.
        model = std::make_shared<Model>(Parse(bytes, Assets::DisplayName(AssetKind::Model, file.path)));
    } catch (const ContentError& failure) {
        throw Assets::NoteDamaged(AssetKind::Model, file.path, failure.what());
    }
    // Counted up before use, so the first model gets 1 and 0 stays free for the shapes made in
    // code.
    model->serial = ++cache.lastSerial;
    cache.serials.insert(model->serial);
    return cache.models[file.path] = std::move(model);
}

const Model& LoadModel(const ModelFile& file) {
    // The temporary pointer goes at once, but the cache's own keeps the model alive behind the
    // reference.
    return *ShareModel(file);
}

void ForgetUnheldModels(const std::unordered_set<std::string>& named) {
    ModelCache& cache = RunLocal<ModelCache>();
    std::erase_if(cache.models, [&](const auto& entry) {
        // A count of 1 is the cache's own hold; more means that someone else shares the model.
        if (entry.second.use_count() > 1 || named.contains(entry.first)) return false;
        // Must come before the entry goes, as the serial is read from its model.
        cache.serials.erase(entry.second->serial);
        return true;
    });
}

bool IsModelLoaded(std::uint64_t serial) {
    return serial == 0 || RunLocal<ModelCache>().serials.contains(serial);
}

}  // namespace engine
