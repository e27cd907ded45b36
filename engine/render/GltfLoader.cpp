/*
 * Parses the file with tinygltf, then walks its node tree depth first, multiplying node matrices
 * on the way down, and turns each usable triangle primitive into a part with its vertices already
 * in world space. Attributes and indices come through bounds-checked accessor reads that copy them
 * into plain arrays, so the mesh building code can index those freely. Parts gather in the loader
 * and are moved out once the walk is over. A primitive that cannot be used is dropped with a
 * warning while the rest of the file still loads.
 */
#include "engine/render/GltfLoader.h"

#include <stdexcept>

#include <tiny_gltf.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/ColorSpace.h"

namespace engine {
namespace {

// Holds references only, so the model and the path must outlive it.
struct Reader {
    const tinygltf::Model& model;
    const std::string& path;

    // Copies `count` floats per element of a float accessor; false when the accessor is of
    // another kind or runs past its buffer.
    bool ReadFloats(int accessorIndex, int components, std::vector<float>& out) const {
        // A missing attribute arrives here as -1 and is refused like any other bad index.
        if (accessorIndex < 0 || accessorIndex >= int(model.accessors.size())) return false;
        const tinygltf::Accessor& accessor = model.accessors[accessorIndex];
        // Integer-encoded attributes are refused too, which makes optional ones such as UVs count
        // as absent.
        if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
            tinygltf::GetNumComponentsInType(accessor.type) != components) {
            return false;
        }
        const std::uint8_t* data = nullptr;
        int stride = 0;
        if (!Locate(accessor, components * 4, data, stride)) return false;
        out.resize(accessor.count * components);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            // Elements are copied one at a time because the stride may exceed their size when
            // attributes are interleaved; memcpy also avoids relying on the buffer's alignment.
            std::memcpy(&out[i * components], data + i * stride, components * 4);
        }
        return true;
    }

    // Widens 1, 2 or 4 byte indices to 32 bits. The values are not compared with the vertex count
    // here; AddPrimitive does that once the mesh is complete.
    bool ReadIndices(int accessorIndex, std::vector<std::uint32_t>& out) const {
        if (accessorIndex < 0 || accessorIndex >= int(model.accessors.size())) return false;
        const tinygltf::Accessor& accessor = model.accessors[accessorIndex];
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        if (accessor.type != TINYGLTF_TYPE_SCALAR || (size != 1 && size != 2 && size != 4)) return false;
        const std::uint8_t* data = nullptr;
        int stride = 0;
        if (!Locate(accessor, size, data, stride)) return false;
        out.resize(accessor.count);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            const std::uint8_t* p = data + i * stride;
            if (size == 1) out[i] = *p;
            if (size == 2) {
                std::uint16_t v;
                std::memcpy(&v, p, 2);
                out[i] = v;
            }
            if (size == 4) std::memcpy(&out[i], p, 4);
        }
        return true;
    }

    // Finds an accessor's first byte and the distance between its elements, and checks that the
    // last element ends inside both the buffer and the view. The pointer refers to the model's own
    // buffer and is valid only as long as that is.
    bool Locate(const tinygltf::Accessor& accessor, int elementSize, const std::uint8_t*& data, int& stride) const {
        if (accessor.bufferView < 0 || accessor.bufferView >= int(model.bufferViews.size())) return false;
        const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
        if (view.buffer < 0 || view.buffer >= int(model.buffers.size())) return false;
        const tinygltf::Buffer& buffer = model.buffers[view.buffer];
        // A stride of 0 means tightly packed elements.
        stride = view.byteStride ? int(view.byteStride) : elementSize;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own size, not a full stride: 3 elements of 12 bytes at
        // stride 32 from byte 12 end at 12 + 2 * 32 + 12 = 88. An empty accessor ends where it
        // starts.
        const std::size_t end = accessor.count ? start + (accessor.count - 1) * stride + elementSize : start;
        if (end > buffer.data.size() || end > view.byteOffset + view.byteLength) return false;
        data = buffer.data.data() + start;
        return true;
    }
};

// A full 16-value matrix takes precedence; otherwise the result is translation * rotation * scale,
// so scale acts on a point first. Absent parts leave the identity.
Mat4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Mat4 m;
        // Both glTF and glm store matrices column by column, so the values copy straight across.
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = float(node.matrix[i]);
        return m;
    }
    Mat4 m(1.0f);
    if (node.translation.size() == 3) {
        m = glm::translate(m, Vec3(node.translation[0], node.translation[1], node.translation[2]));
    }
    if (node.rotation.size() == 4) {  // glTF stores x, y, z, w
        m *= glm::mat4_cast(
            Quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2])));
    }
    if (node.scale.size() == 3) m = glm::scale(m, Vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

// Gives every triangle its own three vertices, since a shared vertex can hold just one normal: a
// cube of 8 vertices and 36 indices becomes 36 of each. UVs and colours survive because whole
// vertices are copied. Expects indices that are in range and already in our winding, or the
// normals would point inwards.
void MakeFlatNormals(MeshData& mesh) {
    MeshData flat;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vertex a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
               c = mesh.vertices[mesh.indices[i + 2]];
        // With clockwise front faces in left-handed coordinates, (b - a) x (c - a) points out.
        const Vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        a.normal = b.normal = c.normal = n;
        const auto base = std::uint32_t(flat.vertices.size());
        flat.vertices.insert(flat.vertices.end(), {a, b, c});
        flat.indices.insert(flat.indices.end(), {base, base + 1, base + 2});
    }
    mesh = std::move(flat);
}

// Collects the parts of one load; call AddNode for each root, then Take once.
class Loader {
public:
    Loader(const tinygltf::Model& model, const std::string& path) : m_reader{model, path} {}

    void AddNode(int nodeIndex, const Mat4& parent, int depth) {
        const auto& nodes = m_reader.model.nodes;
        // The depth limit ends the recursion when malformed child lists form a loop.
        if (nodeIndex < 0 || nodeIndex >= int(nodes.size()) || depth > 64) return;
        const tinygltf::Node& node = nodes[nodeIndex];
        // The parent stands on the left, so a point goes through the node's own transform first. A
        // mesh used by several nodes yields separate parts, one set per placement.
        const Mat4 world = parent * NodeMatrix(node);
        if (node.mesh >= 0 && node.mesh < int(m_reader.model.meshes.size())) {
            const tinygltf::Mesh& mesh = m_reader.model.meshes[node.mesh];
            for (const tinygltf::Primitive& primitive : mesh.primitives) AddPrimitive(mesh.name, primitive, world);
        }
        for (int child : node.children) AddNode(child, world, depth + 1);
    }

    ModelData Take() { return std::move(m_data); }

private:
    // Builds the part locally and appends it as the last step, so an early return leaves nothing
    // half-made in the result.
    void AddPrimitive(const std::string& name, const tinygltf::Primitive& primitive, const Mat4& world) {
        const std::string what = "glTF file '" + m_reader.path + "', mesh '" + name + "'";
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
            Log::Warning(what + ": skipped a primitive that is not a triangle list");
            return;
        }
        std::vector<float> positions, normals, uvs, colors;
        const auto attribute = [&](const char* key) {
            auto it = primitive.attributes.find(key);
            return it == primitive.attributes.end() ? -1 : it->second;
        };
        if (!m_reader.ReadFloats(attribute("POSITION"), 3, positions)) {
            Log::Warning(what + ": skipped a primitive without readable positions");
            return;
        }
        // The positions decide the vertex count. An optional attribute of a different length is
        // ignored, which keeps the per-vertex indexing below within its array.
        const std::size_t count = positions.size() / 3;
        const bool hasNormals = m_reader.ReadFloats(attribute("NORMAL"), 3, normals) &&
                                normals.size() == positions.size();
        const bool hasUvs = m_reader.ReadFloats(attribute("TEXCOORD_0"), 2, uvs) && uvs.size() == count * 2;
        // Vertex colours (float RGB or RGBA) are linear in glTF; ours are sRGB.
        int colorComponents = 4;
        // The accessor must match the component count exactly, so RGBA is tried first and RGB
        // second.
        bool hasColors = m_reader.ReadFloats(attribute("COLOR_0"), 4, colors);
        if (!hasColors) {
            colorComponents = 3;
            hasColors = m_reader.ReadFloats(attribute("COLOR_0"), 3, colors);
        }
        hasColors = hasColors && colors.size() == count * std::size_t(colorComponents);

        ModelPart part;
        part.name = name;
        // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2, 1,
        // 1), the surface direction (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0) becomes
        // (0.5, 1, 0): their dot product is still 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
        const Vec3 mirror(-1.0f, 1.0f, 1.0f);
        for (std::size_t i = 0; i < count; ++i) {
            Vertex v;
            // The mirror comes after the world matrix, so the node hierarchy is evaluated wholly
            // in glTF's own space and X is flipped exactly once.
            v.position = Vec3(world * Vec4(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2], 1.0f)) *
                         mirror;
            if (hasNormals) {
                // Flipping one axis keeps the length, so the normal needs no second normalize.
                v.normal = glm::normalize(normalMatrix * Vec3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2])) *
                           mirror;
            }
            // glTF puts V = 0 at the top of the image; our UVs have V up.
            if (hasUvs) v.uv = Vec2(uvs[i * 2], 1.0f - uvs[i * 2 + 1]);
            if (hasColors) {
                const float* c = &colors[i * colorComponents];
                // Alpha is an opacity, not a light intensity, so it is passed on unconverted.
                v.color = Color(LinearToSrgb(c[0]), LinearToSrgb(c[1]), LinearToSrgb(c[2]),
                                colorComponents == 4 ? c[3] : 1.0f);
            }
            part.mesh.vertices.push_back(v);
        }
        // A negative index means the primitive has no index list: its vertices then form triangles
        // in stored order.
        if (primitive.indices >= 0) {
            if (!m_reader.ReadIndices(primitive.indices, part.mesh.indices)) {
                Log::Warning(what + ": skipped a primitive with unreadable indices");
                return;
            }
        } else {
            for (std::uint32_t i = 0; i < count; ++i) part.mesh.indices.push_back(i);
        }
        // Mirroring X keeps the picture a viewer sees, so glTF's anticlockwise front faces
        // stay anticlockwise on screen: reverse them to our clockwise fronts.
        for (std::size_t i = 0; i + 2 < part.mesh.indices.size(); i += 3) {
            // Swapping the last two corners turns (0, 1, 2) into (0, 2, 1).
            std::swap(part.mesh.indices[i + 1], part.mesh.indices[i + 2]);
        }
        // Must come before MakeFlatNormals, which looks vertices up without checking the indices.
        if (!part.mesh.IsValid()) {
            Log::Warning(what + ": skipped a primitive whose indices are out of range");
            return;
        }
        if (!hasNormals) MakeFlatNormals(part.mesh);
        part.baseColor = BaseColor(primitive.material);
        m_data.parts.push_back(std::move(part));
    }

    // White, the neutral factor, stands in when the primitive has no material or the factor is not
    // four values.
    Color BaseColor(int materialIndex) const {
        const auto& materials = m_reader.model.materials;
        if (materialIndex < 0 || materialIndex >= int(materials.size())) return Colors::White;
        const auto& factor = materials[materialIndex].pbrMetallicRoughness.baseColorFactor;
        if (factor.size() != 4) return Colors::White;
        return Color(factor[0], factor[1], factor[2], factor[3]);
    }

    Reader m_reader;
    ModelData m_data;
};

// Compares backwards from the last character, ignoring case, so "Model.GLB" ends with ".glb". The
// size test must come first to keep the comparison inside the text.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

std::optional<ModelData> LoadGltf(const std::string& path) {
    tinygltf::TinyGLTF gltf;
    tinygltf::Model model;
    std::string error, warning;
    bool ok = false;
    try {
        // The extension alone picks the parser. If it throws, `ok` stays false and the failure
        // takes the same path as a reported error.
        ok = EndsWith(path, ".glb") ? gltf.LoadBinaryFromFile(&model, &error, &warning, path)
                                    : gltf.LoadASCIIFromFile(&model, &error, &warning, path);
    } catch (const std::exception& exception) {
        // The glTF library throws on some malformed files (an index past an empty list).
        error = exception.what();
    }
    if (!warning.empty()) Log::Warning("glTF file '" + path + "': " + warning);
    if (!ok) {
        Log::Error("Could not load glTF file '" + path + "': " + (error.empty() ? "unknown error" : error));
        return std::nullopt;
    }
    // The loader refers to `model` and `path`, which both live until this function returns.
    Loader loader(model, path);
    // An unset default scene is negative and falls back to scene 0.
    const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (scene < int(model.scenes.size())) {
        for (int node : model.scenes[scene].nodes) loader.AddNode(node, Mat4(1.0f), 0);
    } else {
        // No scene: every node that is nobody's child is a root.
        std::vector<bool> isChild(model.nodes.size(), false);
        // With node 0 listing children 1 and 2, and node 3 listing none, the roots are 0 and 3.
        for (const auto& node : model.nodes) {
            for (int child : node.children)
                if (child >= 0 && child < int(isChild.size())) isChild[child] = true;
        }
        for (int i = 0; i < int(model.nodes.size()); ++i)
            if (!isChild[i]) loader.AddNode(i, Mat4(1.0f), 0);
    }
    // A file that parses but holds no usable triangles gives an empty model, not nullopt.
    ModelData data = loader.Take();
    if (data.parts.empty()) Log::Warning("glTF file '" + path + "' has no triangle meshes");
    return data;
}

}  // namespace engine
