// What one view draws: the visible mesh renderers as instances; solid ones are grouped by mesh
// (one instanced draw each) or, for small meshes, ordered near to far to be merged into one
// stream; see-through ones are ordered far to near. Backend-neutral, so it is tested headless.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer;

// A renderer's state for this frame, gathered once and shared by every view.
struct Drawable {
    const Mesh* mesh;
    std::uint64_t meshId;  // a new mesh may take a freed one's address
    float model[16];       // column-major
    Vector3 center;        // bounding sphere in the world
    float radius;
    Color color;
    bool castShadows;
    bool receiveShadows;
    // Exact: any change, however small, means the frame's geometry must be built again.
    bool operator==(const Drawable& o) const;
};

struct DrawInstance {
    float model[16];
    Color color;
};

struct DrawBatch {
    const Mesh* mesh;
    std::uint32_t first;  // into DrawList::instances
    std::uint32_t count;
};

// Six planes (a, b, c, d with a*x + b*y + c*z + d >= 0 inside) of a view-projection matrix.
struct CullVolume {
    float planes[6][4];
    static CullVolume FromViewProjection(const float columnMajor[16]);
    bool Intersects(Vector3 center, float radius) const;
    bool Contains(Vector3 center, float radius) const;
    // Whether the sphere, swept from `center` by `sweep` (a caster's shadow along the light),
    // may touch the volume: false only when one plane leaves both ends outside.
    bool IntersectsSwept(Vector3 center, float radius, Vector3 sweep) const;
};

// How large things look in a view: how many pixels across a sphere covers.
struct ViewScale {
    float wRow[4];        // the view-projection's last row: a point's w
    float pixelsPerUnit;  // at w = 1
    static ViewScale FromViewProjection(const float columnMajor[16], float viewportHeight);
    float PixelsAcross(Vector3 center, float radius) const;
};

enum class DrawPass { View, Shadow };

struct DrawList {
    std::vector<DrawInstance> instances;
    std::vector<DrawBatch> opaque;
    // Solid ones no shadow can fall on, drawn with a shader that does not look shadows up.
    std::vector<DrawBatch> unshadowed;
    std::vector<DrawBatch> transparent;
};

// Instances of small meshes baked into one vertex stream: software renderers pay a fixed cost
// per instance, so a thousand coins drawn as one stream beat a thousand instances.
struct MergedGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};
// Meshes up to this many vertices are merged rather than instanced.
inline constexpr std::size_t kMergeVertexLimit = 300;
// The pass a merged stream is made for.
struct MergeView {
    const float* viewProj;  // column-major
    float width, height;    // of the viewport, in pixels
};
// Given the pass's view, the triangles it would not draw are left out, with the vertices only
// they use: those turned away (clockwise is the front) and those too thin to cover the centre
// of any pixel (a far coin's rim). Software renderers transform and set up every triangle they
// are given before finding that out.
void AppendMerged(const DrawList& list, const DrawBatch& batch, MergedGeometry& out,
                  const MergeView* view = nullptr);
// Where a view puts a vertex, in pixels; nothing is known of one at or behind the eye.
struct ScreenPoint {
    float x = 0, y = 0;
    bool inFront = false;
};
void ProjectToView(const std::vector<Vector3>& positions, const MergeView& view,
                   std::vector<ScreenPoint>& out);
// Appends the triangles of `indices` [first, first + count), over vertices the view put at
// `screen`, that the view draws as AppendMerged decides and that reach into its viewport.
void AppendDrawn(const std::vector<ScreenPoint>& screen, const std::vector<std::uint32_t>& indices,
                 std::size_t first, std::size_t count, const MergeView& view,
                 std::vector<std::uint32_t>& out);

// False for a renderer that draws nothing (no mesh, no triangles, fully faded).
bool MakeDrawable(const MeshRenderer& renderer, Drawable& out);
std::vector<Drawable> GatherDrawables(const std::vector<MeshRenderer*>& renderers);
// The shadow pass keeps only solid-enough casters and puts them all in `opaque`. A view given
// the shadow map's reach moves the solid ones outside it (or not receiving) to `unshadowed`.
// Given the view's scale, a mesh drawn small is replaced by its simpler looks.
void BuildDrawList(const std::vector<Drawable>& drawables, const CullVolume& volume, Vector3 eye,
                   DrawPass pass, DrawList& out, const CullVolume* shadowReach = nullptr,
                   const ViewScale* scale = nullptr);

}  // namespace engine
