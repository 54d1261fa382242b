// Sorting renderers into still and moving, baking chunks, drawing them.
#include "engine/render/gl_static_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/facing.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_vertex_layout.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine::gl {
namespace {

// Larger things (the sea) go to a coarser grid, so that a tile's chunk keeps tile-sized bounds.
constexpr float kLargeChunkSize = StaticWorld::kChunkSize * 10;

std::uint64_t NewKeeper() {
    static std::uint64_t next = 0;
    return ++next;
}

// Members are baked in this order, so that each of the three sets a pass draws is one range:
// the rest (first two), the casters (middle two), the receivers (last two). The ground neither
// casts nor has anything below it, so it comes after what stands on it, whose pixels then hide
// the ground's before they are shaded.
enum class Group { Neither, CastOnly, ReceiveAndCast, ReceiveOnly };

Group GroupOf(const MeshRenderer& r) {
    if (r.receiveShadows) return r.castShadows ? Group::ReceiveAndCast : Group::ReceiveOnly;
    return r.castShadows ? Group::CastOnly : Group::Neither;
}

}  // namespace

// The triangles of a look that the eyes of one region can face: the look's rest and receivers,
// each in its order, after the look's own indices in its index buffer.
struct StaticWorld::Facing {
    EyeRegion region;  // the eyes these sets are for; side 0 until a set is made
    Range receivers, others;
    std::uint64_t lastUsed = 0;
};

// The triangles of a look that one still view draws (facing its eye, covering a pixel centre
// inside its viewport), in the index buffer after the regions' sets.
struct StaticWorld::Exact {
    glm::mat4 viewProj{0};
    glm::vec2 pixels{0};
    Range receivers, others;
    bool made = false;
};

// One baked look of a chunk: its buffers and the three ranges the passes draw.
struct StaticWorld::Look {
    MeshStream stream;
    Range receivers, casters, others;
    // What the index sets of regions and views are picked from.
    std::vector<std::uint32_t> indices;
    std::vector<glm::vec4> planes;  // a triangle's each
    std::vector<Vector3> positions;
    FacingBox bounds;
    // A view and one more (an extra camera, or the eye going back and forth over a bound).
    std::array<Facing, 2> facing;
    Exact exact;
    int step = 0;
    std::uint64_t generation = 0;  // of the chunk it was baked for
    std::uint64_t lastUsed = 0;
    const struct Chunk* chunk = nullptr;
};

struct StaticWorld::Chunk {
    // A view and the shadow map may want two steps at once; a third spares baking back and forth
    // at a step's edge.
    std::array<Look, 3> looks;
    Vector3 center;
    float radius = 0;
    std::uint64_t generation = 1;
    int members = 0, seen = 0;
    bool dirty = false;
    bool simplifies = false;  // some member has a simpler look
    bool large = false;       // of the coarse grid (the sea)
};

namespace {

// Steps of how large a chunk's nearest point is drawn, in pixels per world unit; meshes without
// simpler looks need only this one.
constexpr int kFullDetail = 1000;

int StepFor(const ViewScale& scale, Vector3 center, float radius) {
    float reach = std::sqrt(scale.wRow[0] * scale.wRow[0] + scale.wRow[1] * scale.wRow[1] +
                            scale.wRow[2] * scale.wRow[2]);
    float w = scale.wRow[0] * center.x + scale.wRow[1] * center.y + scale.wRow[2] * center.z +
              scale.wRow[3] - radius * reach;
    if (w <= 1e-3f) return kFullDetail;
    float perUnit = scale.pixelsPerUnit / w;
    return std::clamp(static_cast<int>(std::floor(2 * std::log2(perUnit))), -60, kFullDetail - 1);
}

// The largest size a step stands for.
float PixelsPerUnitAt(int step) {
    return step >= kFullDetail ? INFINITY : std::exp2(static_cast<float>(step + 1) / 2);
}

const Mesh* LookAt(const Mesh* mesh, float pixelsAcross) {
    while (mesh->lod && pixelsAcross < mesh->lodBelowPixels)
        mesh = mesh->lod.get();
    return mesh;
}

// Orders the triangles from `first` on by the height of their centres, the highest first: the
// camera looks down, so of the layers a mesh stacks (the ground's roads over its grass over its
// sand) the top one is drawn first and hides the others' pixels before they are shaded. Equal
// heights keep their order.
void HighestFirst(MergedGeometry& g, std::size_t first,
                  std::vector<std::array<std::uint32_t, 3>>& triangles) {
    triangles.clear();
    for (std::size_t i = first; i + 2 < g.indices.size(); i += 3)
        triangles.push_back({g.indices[i], g.indices[i + 1], g.indices[i + 2]});
    auto height = [&g](const std::array<std::uint32_t, 3>& t) {
        return g.vertices[t[0]].position.y + g.vertices[t[1]].position.y +
               g.vertices[t[2]].position.y;
    };
    std::stable_sort(triangles.begin(), triangles.end(),
                     [&](const auto& a, const auto& b) { return height(a) > height(b); });
    for (std::size_t t = 0; t < triangles.size(); ++t)
        std::copy(triangles[t].begin(), triangles[t].end(),
                  g.indices.begin() + static_cast<std::ptrdiff_t>(first + 3 * t));
}

}  // namespace

StaticWorld::StaticWorld() : keeper_(NewKeeper()) {}

StaticWorld::~StaticWorld() = default;

void StaticWorld::Forget() {
    chunks_.clear();
    chunkAt_.clear();
    keeper_ = NewKeeper();
    ++version_;
}

void StaticWorld::Gather(const std::vector<MeshRenderer*>& renderers,
                         std::vector<Drawable>& moving) {
    moving.clear();
    members_.clear();
    for (auto& chunk : chunks_)
        chunk->seen = 0;
    for (MeshRenderer* r : renderers)
        Sort(*r, moving);
    bool sorted = false;
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        Chunk& chunk = *chunks_[i];
        // A member that was disabled or destroyed is simply not seen.
        if (!chunk.dirty && chunk.seen == chunk.members) continue;
        if (!sorted) {
            // Small things first: they stand on the large ones (props on the ground), so the
            // ground's hidden pixels fail the depth test instead of being shaded, then covered.
            std::stable_sort(members_.begin(), members_.end(), [](const auto* a, const auto* b) {
                return a->drawMemory.radius < b->drawMemory.radius;
            });
            sorted = true;
            ++version_;
        }
        Enlist(chunk, static_cast<int>(i));
    }
}

void StaticWorld::Sort(MeshRenderer& r, std::vector<Drawable>& moving) {
    MeshRenderer::DrawMemory& m = r.drawMemory;
    const std::uint64_t meshId = r.mesh ? r.mesh->Id() : 0;
    const std::uint32_t version = r.transform().Version();
    const bool mine = m.keeper == keeper_;
    const bool inChunk =
        mine && m.chunk >= 0 &&
        chunks_[static_cast<std::size_t>(m.chunk)]->generation == m.chunkGeneration;
    const bool same = mine && m.transformVersion == version && m.meshId == meshId &&
                      m.color == r.color && m.castShadows == r.castShadows &&
                      m.receiveShadows == r.receiveShadows;
    if (!same) {
        if (inChunk) chunks_[static_cast<std::size_t>(m.chunk)]->dirty = true;
        m = {keeper_, version, meshId, r.color, r.castShadows, r.receiveShadows, 0, mine,
             {},      0,       -1,     0};
    } else if (inChunk) {
        ++chunks_[static_cast<std::size_t>(m.chunk)]->seen;
        members_.push_back(&r);
        return;
    } else {
        m.stillFrames = std::min(m.stillFrames + 1, kResettleFrames);
    }
    Drawable d;
    if (!MakeDrawable(r, d)) return;
    if (m.stillFrames >= (m.moved ? kResettleFrames : kSettleFrames) && r.color.a >= 1) {
        m.chunk = ChunkFor(d);
        m.radius = d.radius;
        m.center = d.center;
        chunks_[static_cast<std::size_t>(m.chunk)]->dirty = true;
        members_.push_back(&r);
        return;
    }
    moving.push_back(d);
}

int StaticWorld::ChunkFor(const Drawable& d) {
    const bool large = d.radius > kChunkSize;
    const float size = large ? kLargeChunkSize : kChunkSize;
    auto cell = [size](float v) { return static_cast<int>(std::floor(v / size + 0.5f)); };
    auto key = std::make_tuple(large ? 1 : 0, cell(d.center.x), cell(d.center.z));
    auto found = chunkAt_.find(key);
    if (found != chunkAt_.end()) return found->second;
    chunks_.push_back(std::make_unique<Chunk>());
    chunks_.back()->large = large;
    int index = static_cast<int>(chunks_.size() - 1);
    chunkAt_.emplace(key, index);
    return index;
}

void StaticWorld::Enlist(Chunk& chunk, int index) {
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    int members = 0;
    bool simplifies = false;
    for (MeshRenderer* r : members_) {
        MeshRenderer::DrawMemory& m = r->drawMemory;
        if (m.chunk != index) continue;
        m.chunkGeneration = chunk.generation + 1;
        ++members;
        simplifies = simplifies || r->mesh->lod;
        glm::vec3 c(m.center.x, m.center.y, m.center.z);
        lo = glm::min(lo, c - m.radius);
        hi = glm::max(hi, c + m.radius);
    }
    ++chunk.generation;
    chunk.members = members;
    chunk.dirty = false;
    chunk.simplifies = simplifies;
    glm::vec3 c = (lo + hi) * 0.5f;
    chunk.center = {c.x, c.y, c.z};
    chunk.radius = members > 0 ? glm::length(hi - lo) * 0.5f : 0;
}

StaticWorld::Look& StaticWorld::LookFor(Chunk& chunk, int index, const ViewScale& scale) {
    int step = chunk.simplifies ? StepFor(scale, chunk.center, chunk.radius) : kFullDetail;
    Look* pick = &chunk.looks[0];
    for (Look& look : chunk.looks) {
        if (look.generation == chunk.generation && look.step == step) {
            look.lastUsed = frame_;
            return look;
        }
        // Else the oldest, one of another generation before all.
        auto age = [&](const Look& l) {
            return l.generation == chunk.generation ? l.lastUsed + 1 : 0;
        };
        if (age(look) < age(*pick)) pick = &look;
    }
    pick->generation = chunk.generation;
    pick->step = step;
    pick->lastUsed = frame_;
    Bake(*pick, index, step);
    return *pick;
}

void StaticWorld::Bake(Look& look, int index, int step) {
    baked_.Clear();
    scratch_.instances.clear();
    const float perUnit = PixelsPerUnitAt(step);
    std::size_t ends[4] = {};
    for (int g = 0; g < 4; ++g) {
        for (MeshRenderer* r : members_) {
            Drawable d;
            if (r->drawMemory.chunk != index || static_cast<int>(GroupOf(*r)) != g ||
                !MakeDrawable(*r, d)) {
                continue;
            }
            DrawInstance inst;
            std::memcpy(inst.model, d.model, sizeof inst.model);
            inst.color = d.color;
            auto at = static_cast<std::uint32_t>(scratch_.instances.size());
            scratch_.instances.push_back(inst);
            const std::size_t first = baked_.indices.size();
            AppendMerged(scratch_, {LookAt(d.mesh, 2 * d.radius * perUnit), at, 1}, baked_);
            HighestFirst(baked_, first, triangles_);
        }
        ends[g] = baked_.indices.size();
    }
    look.others = {0, ends[1]};
    look.casters = {ends[0], ends[2] - ends[0]};
    look.receivers = {ends[1], ends[3] - ends[1]};
    look.indices = baked_.indices;
    TrianglePlanes(baked_.vertices, baked_.indices, look.planes);
    look.bounds = FacingBox::Around(baked_.vertices);
    look.positions.clear();
    for (const MeshVertex& v : baked_.vertices)
        look.positions.push_back(v.position);
    for (Facing& f : look.facing)
        f = {};
    look.exact = {};
    look.stream.Upload(baked_.vertices, baked_.indices,
                       (2 + look.facing.size()) * baked_.indices.size());
}

const StaticWorld::Facing& StaticWorld::FacingFor(Look& look, const EyeRegion& region) {
    Facing* pick = &look.facing[0];
    for (Facing& f : look.facing) {
        if (f.region == region) {
            f.lastUsed = frame_;
            return f;
        }
        if (f.lastUsed < pick->lastUsed) pick = &f;
    }
    facing_.clear();
    AppendFacing(look.indices, look.planes, 0, look.others.count, region, facing_);
    const std::size_t others = facing_.size();
    AppendFacing(look.indices, look.planes, look.receivers.first, look.receivers.count, region,
                 facing_);
    const auto slot = static_cast<std::size_t>(pick - look.facing.data());
    const std::size_t first = (1 + slot) * look.indices.size();
    look.stream.UploadIndicesAt(first, facing_);
    *pick = {region, {first + others, facing_.size() - others}, {first, others}, frame_};
    return *pick;
}

const StaticWorld::Exact& StaticWorld::ExactFor(Look& look, const glm::mat4& viewProj,
                                                glm::vec2 pixels) {
    Exact& e = look.exact;
    if (e.made && e.viewProj == viewProj && e.pixels == pixels) return e;
    const MergeView view{glm::value_ptr(viewProj), pixels.x, pixels.y};
    ProjectToView(look.positions, view, screen_);
    facing_.clear();
    AppendDrawn(screen_, look.indices, look.others.first, look.others.count, view, facing_);
    const std::size_t others = facing_.size();
    AppendDrawn(screen_, look.indices, look.receivers.first, look.receivers.count, view, facing_);
    const std::size_t first = (1 + look.facing.size()) * look.indices.size();
    look.stream.UploadIndicesAt(first, facing_);
    e = {viewProj, pixels, {first + others, facing_.size() - others}, {first, others}, true};
    return e;
}

bool StaticWorld::SeenBefore(const glm::mat4& viewProj) {
    const bool seen =
        std::find(recentViews_.begin(), recentViews_.end(), viewProj) != recentViews_.end();
    std::rotate(recentViews_.rbegin(), recentViews_.rbegin() + 1, recentViews_.rend());
    recentViews_[0] = viewProj;
    return seen;
}

void StaticWorld::DrawView(const glm::mat4& viewProj, glm::vec2 pixels, Vector3 eye,
                           const ViewShading& shading, FrameStats& stats) {
    ++frame_;
    // A view that stood still since the last frame is likely to stand on: each chunk's
    // triangles it draws are picked out exactly, once.
    const bool still = SeenBefore(viewProj);
    const CullVolume view = CullVolume::FromViewProjection(glm::value_ptr(viewProj));
    const ViewScale scale = ViewScale::FromViewProjection(glm::value_ptr(viewProj), pixels.y);
    CullVolume reach{};
    if (shading.shadowReach)
        reach = CullVolume::FromViewProjection(glm::value_ptr(*shading.shadowReach));
    auto reachOf = [&](const Chunk& c) {
        if (!shading.shadowReach || !reach.Intersects(c.center, c.radius)) return Reach::Outside;
        return reach.Contains(c.center, c.radius + shading.lookupMargin) ? Reach::Inside
                                                                         : Reach::Edge;
    };
    const ViewEye viewEye = ViewEye::FromViewProjection(viewProj);
    visible_.clear();
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        Chunk& chunk = *chunks_[i];
        if (chunk.members == 0 || !view.Intersects(chunk.center, chunk.radius)) continue;
        float distance = Vector3::Distance(chunk.center, eye) - chunk.radius;
        Look& look = LookFor(chunk, static_cast<int>(i), scale);
        Range receivers = look.receivers, others = look.others;
        if (still) {
            const Exact& e = ExactFor(look, viewProj, pixels);
            receivers = e.receivers;
            others = e.others;
        } else if (EyeRegion region = EyeRegion::Of(viewEye, look.bounds); region.side != 0) {
            const Facing& f = FacingFor(look, region);
            receivers = f.receivers;
            others = f.others;
        }
        visible_.push_back({&look, receivers, others, distance, reachOf(chunk), chunk.large});
    }
    // Near to far, so that hidden pixels fail the depth test before they are shaded; the coarse
    // chunks (the sea, the largest surface and mostly covered) after all the others, as their
    // bounds reach the camera and would put them first.
    std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
        return std::tie(a.large, a.distance) < std::tie(b.large, b.distance);
    });
    auto firstLarge =
        std::find_if(visible_.begin(), visible_.end(), [](const Visible& v) { return v.large; });
    DrawVisible(visible_.begin(), firstLarge, shading, stats);
    DrawVisible(firstLarge, visible_.end(), shading, stats);
    glBindVertexArray(0);
}

void StaticWorld::DrawVisible(VisibleIt begin, VisibleIt end, const ViewShading& shading,
                              FrameStats& stats) {
    if (begin == end) return;
    DrawReceivers(begin, end, Reach::Inside, *shading.insideReach, stats);
    DrawReceivers(begin, end, Reach::Edge, *shading.shadowed, stats);
    shading.unshadowed->Use();
    for (auto v = begin; v != end; ++v) {
        // The rest and the receivers are one range after the other.
        Range all{v->others.first, v->others.count + v->receivers.count};
        DrawRange(*v->look, v->reach != Reach::Outside ? v->others : all, stats);
    }
}

void StaticWorld::DrawReceivers(VisibleIt begin, VisibleIt end, Reach reach, const Program& program,
                                FrameStats& stats) {
    if (std::none_of(begin, end, [reach](const Visible& v) { return v.reach == reach; })) return;
    program.Use();
    for (auto v = begin; v != end; ++v) {
        if (v->reach == reach) DrawRange(*v->look, v->receivers, stats);
    }
}

void StaticWorld::DrawCasters(const glm::mat4& lightViewProj, float mapSize, FrameStats& stats) {
    ++frame_;
    const CullVolume light = CullVolume::FromViewProjection(glm::value_ptr(lightViewProj));
    const ViewScale scale = ViewScale::FromViewProjection(glm::value_ptr(lightViewProj), mapSize);
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        Chunk& chunk = *chunks_[i];
        if (chunk.members == 0 || !light.Intersects(chunk.center, chunk.radius)) continue;
        const Look& look = LookFor(chunk, static_cast<int>(i), scale);
        DrawRange(look, look.casters, stats);
    }
    glBindVertexArray(0);
}

void StaticWorld::DrawRange(const Look& look, Range range, FrameStats& stats) {
    if (range.count == 0) return;
    glBindVertexArray(look.stream.vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   BufferOffset(range.first * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(range.count / 3);
    unflushed_ += range.count;
    if (unflushed_ >= kPieceIndices) {
        glFlush();
        unflushed_ = 0;
    }
}

}  // namespace engine::gl
