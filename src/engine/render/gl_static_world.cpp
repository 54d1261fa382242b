// Sorting renderers into still and moving, baking chunks, drawing them.
#include "engine/render/gl_static_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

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
// the receivers (first two), the casters (middle two), the rest (last two).
enum class Group { ReceiveOnly, ReceiveAndCast, CastOnly, Neither };

Group GroupOf(const MeshRenderer& r) {
    if (r.receiveShadows) return r.castShadows ? Group::ReceiveAndCast : Group::ReceiveOnly;
    return r.castShadows ? Group::CastOnly : Group::Neither;
}

}  // namespace

struct StaticWorld::Chunk {
    Chunk() {
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        SetMeshVertexAttributes();
        glBindVertexArray(0);
    }
    ~Chunk() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizeiptr vertexCapacity = 0, indexCapacity = 0;
    Range receivers, casters, others, all;
    Vector3 center;
    float radius = 0;
    std::uint64_t generation = 1;
    int members = 0, seen = 0;
    bool dirty = false;
};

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
        Bake(chunk, static_cast<int>(i));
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
        m = {keeper_, version, meshId, r.color, r.castShadows, r.receiveShadows, 0, mine, 0, -1, 0};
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
    int index = static_cast<int>(chunks_.size() - 1);
    chunkAt_.emplace(key, index);
    return index;
}

void StaticWorld::Bake(Chunk& chunk, int index) {
    baked_.Clear();
    scratch_.instances.clear();
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    std::size_t ends[4] = {};
    int members = 0;
    for (int g = 0; g < 4; ++g) {
        for (MeshRenderer* r : members_) {
            MeshRenderer::DrawMemory& m = r->drawMemory;
            Drawable d;
            if (m.chunk != index || static_cast<int>(GroupOf(*r)) != g || !MakeDrawable(*r, d))
                continue;
            m.chunkGeneration = chunk.generation + 1;
            ++members;
            DrawInstance inst;
            std::memcpy(inst.model, d.model, sizeof inst.model);
            inst.color = d.color;
            auto at = static_cast<std::uint32_t>(scratch_.instances.size());
            scratch_.instances.push_back(inst);
            AppendMerged(scratch_, {d.mesh, at, 1}, baked_);
            glm::vec3 c(d.center.x, d.center.y, d.center.z);
            lo = glm::min(lo, c - d.radius);
            hi = glm::max(hi, c + d.radius);
        }
        ends[g] = baked_.indices.size();
    }
    ++chunk.generation;
    chunk.members = members;
    chunk.dirty = false;
    chunk.receivers = {0, ends[1]};
    chunk.casters = {ends[0], ends[2] - ends[0]};
    chunk.others = {ends[1], ends[3] - ends[1]};
    chunk.all = {0, ends[3]};
    glm::vec3 c = (lo + hi) * 0.5f;
    chunk.center = {c.x, c.y, c.z};
    chunk.radius = members > 0 ? glm::length(hi - lo) * 0.5f : 0;
    glBindVertexArray(chunk.vao);
    UploadBuffer(GL_ARRAY_BUFFER, chunk.vertices, Bytes(baked_.vertices), baked_.vertices.data(),
                 chunk.vertexCapacity);
    UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, chunk.indices, Bytes(baked_.indices),
                 baked_.indices.data(), chunk.indexCapacity);
    glBindVertexArray(0);
}

void StaticWorld::DrawView(const glm::mat4& viewProj, Vector3 eye, const glm::mat4* shadowViewProj,
                           const Program& shadowed, const Program& unshadowed, FrameStats& stats) {
    const CullVolume view = CullVolume::FromViewProjection(glm::value_ptr(viewProj));
    CullVolume reach{};
    if (shadowViewProj) reach = CullVolume::FromViewProjection(glm::value_ptr(*shadowViewProj));
    visible_.clear();
    for (auto& chunk : chunks_) {
        if (chunk->all.count == 0 || !view.Intersects(chunk->center, chunk->radius)) continue;
        bool inReach = shadowViewProj && reach.Intersects(chunk->center, chunk->radius);
        float distance = Vector3::Distance(chunk->center, eye) - chunk->radius;
        visible_.push_back({chunk.get(), distance, inReach});
    }
    // Near to far, so that hidden pixels fail the depth test before they are shaded.
    std::sort(visible_.begin(), visible_.end(),
              [](const Visible& a, const Visible& b) { return a.distance < b.distance; });
    shadowed.Use();
    for (const Visible& v : visible_) {
        if (v.shadowed) DrawRange(*v.chunk, v.chunk->receivers, stats);
    }
    unshadowed.Use();
    for (const Visible& v : visible_)
        DrawRange(*v.chunk, v.shadowed ? v.chunk->others : v.chunk->all, stats);
    glBindVertexArray(0);
}

void StaticWorld::DrawCasters(const glm::mat4& lightViewProj, FrameStats& stats) {
    const CullVolume light = CullVolume::FromViewProjection(glm::value_ptr(lightViewProj));
    for (auto& chunk : chunks_) {
        if (light.Intersects(chunk->center, chunk->radius))
            DrawRange(*chunk, chunk->casters, stats);
    }
    glBindVertexArray(0);
}

void StaticWorld::DrawRange(const Chunk& chunk, Range range, FrameStats& stats) {
    if (range.count == 0) return;
    glBindVertexArray(chunk.vao);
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
