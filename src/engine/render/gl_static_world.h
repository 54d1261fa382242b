// The still part of the world on the GPU. A solid mesh renderer whose transform (by its change
// counter), mesh, colour and shadow flags have stayed the same since it was enabled, for
// kSettleFrames frames, is baked in world space into the chunk of the grid cell its bounds
// centre lies in (a cell is about one island tile); from then on it costs nothing per frame
// until it changes, when it leaves its chunk for the per-frame stream. One that has changed
// since it was enabled (a coin that flew and landed) must stay still for kResettleFrames before
// it is merged again, so that things that move now and then do not bake chunks again and again.
// Chunks are culled whole and drawn with the view's uniforms only, so nothing kept depends on
// where the camera is. A chunk holding meshes with simpler looks keeps a few baked looks, one
// per step of how large the chunk's nearest point is drawn (steps of a factor of the square
// root of two); each member takes the look it would take at that step's largest size, so a
// chunk is never drawn coarser than its members would be one by one, and a moving camera bakes
// a chunk again only when it crosses a step. A look keeps, for the last region or two of eyes
// around its bounds that viewed it, the index sets of the triangles those eyes can face, so a
// view hands the rasterizer few back faces yet does no work per triangle while its eye stays in
// a region. Internal to the render module.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/gl_api.h"
#include "engine/render/renderer.h"

namespace engine {
class MeshRenderer;
struct EyeRegion;
}  // namespace engine

namespace engine::gl {

class Program;

// How a view shades the chunks: the shadow map's reach (null: no shadow map), the world units a
// lookup may move off its surface, and a program for receivers wholly inside the reach, one for
// those across its edge and one for everything else.
struct ViewShading {
    const glm::mat4* shadowReach = nullptr;
    float lookupMargin = 0;
    const Program* insideReach = nullptr;
    const Program* shadowed = nullptr;
    const Program* unshadowed = nullptr;
};

class StaticWorld {
public:
    static constexpr int kSettleFrames = kStillFramesToMerge;
    static constexpr int kResettleFrames = 900;
    static constexpr float kChunkSize = 20;

    StaticWorld();
    ~StaticWorld();
    StaticWorld(const StaticWorld&) = delete;
    StaticWorld& operator=(const StaticWorld&) = delete;

    // Sorts the frame's renderers: the drawables of those not merged (moving, see-through,
    // not yet settled) go to `moving`; chunks that gained or lost a member are baked again
    // when they are next drawn.
    void Gather(const std::vector<MeshRenderer*>& renderers, std::vector<Drawable>& moving);
    // Drops every chunk and what was remembered of every renderer.
    void Forget();
    // Changes whenever a chunk gains or loses a member, so a shadow map of the chunks knows it
    // is old.
    std::uint64_t Version() const { return version_; }

    // Chunks the view (of `pixels` across and up) sees, their receivers with the program for
    // where they lie against the shadow map's reach.
    void DrawView(const glm::mat4& viewProj, glm::vec2 pixels, Vector3 eye,
                  const ViewShading& shading, FrameStats& stats);
    // The shadow casters of the chunks the light's volume holds, with the bound program.
    void DrawCasters(const glm::mat4& lightViewProj, float mapSize, FrameStats& stats);

private:
    struct Chunk;
    struct Look;
    struct Range {
        std::size_t first = 0, count = 0;  // indices
    };
    struct Facing;
    struct Exact;
    enum class Reach { Outside, Edge, Inside };  // of the chunk against the shadow map's
    struct Visible {
        const Look* look;
        Range receivers, others;  // as the view draws them
        float distance;
        Reach reach;
        bool large;
    };
    using VisibleIt = std::vector<Visible>::const_iterator;
    int ChunkFor(const Drawable& d);
    void Sort(MeshRenderer& r, std::vector<Drawable>& moving);
    void Enlist(Chunk& chunk, int index);
    // The chunk's look for the step the view draws it at, baked now if it is not kept.
    Look& LookFor(Chunk& chunk, int index, const ViewScale& scale);
    void Bake(Look& look, int index, int step);
    // The look's triangles that the eyes of `region` can face, picked out again when they are
    // not kept.
    const Facing& FacingFor(Look& look, const EyeRegion& region);
    // The look's triangles that a still view draws, picked out again when it is another view.
    const Exact& ExactFor(Look& look, const glm::mat4& viewProj, glm::vec2 pixels);
    // Whether one of the last two views drawn was this one; remembers it.
    bool SeenBefore(const glm::mat4& viewProj);
    // Receivers in reach first, those inside it, then those across its edge, then the rest.
    void DrawVisible(VisibleIt begin, VisibleIt end, const ViewShading& shading, FrameStats& stats);
    void DrawReceivers(VisibleIt begin, VisibleIt end, Reach reach, const Program& program,
                       FrameStats& stats);
    void DrawRange(const Look& look, Range range, FrameStats& stats);

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::map<std::tuple<int, int, int>, int> chunkAt_;
    std::vector<MeshRenderer*> members_;  // this frame's members of every chunk
    std::vector<Visible> visible_;
    DrawList scratch_;
    MergedGeometry baked_;
    std::vector<std::uint32_t> facing_;
    std::vector<ScreenPoint> screen_;
    std::array<glm::mat4, 2> recentViews_{glm::mat4(0), glm::mat4(0)};
    std::vector<std::array<std::uint32_t, 3>> triangles_;  // while a member is ordered
    std::uint64_t keeper_;
    std::uint64_t version_ = 1;
    std::uint64_t frame_ = 0;
    std::size_t unflushed_ = 0;
};

}  // namespace engine::gl
