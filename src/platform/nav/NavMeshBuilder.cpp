/*
 * Turns walkable ground and obstacle shapes into a tiled Detour navigation mesh. Build and Update
 * both start from MakePlan, which fixes the Recast settings and the tile grid. Build then fills
 * every tile of a new mesh, while Update compares each tile's signature with the one stored in the
 * mesh and rebuilds those that differ. A tile goes from solid spans through obstacle marking,
 * erosion, regions and contours to polygons, and the order of these steps matters. Ground enters
 * as solid spans, whereas obstacles just cut area out of it.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace bistro::platform {

namespace {

constexpr float kPi = 3.14159265f;

// Recast's messages go to our log; its timers stay off.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(false) { enableLog(true); }
    std::string lastError;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // A negative length is read as empty text, since the cast to size_t would turn it into a
        // huge one.
        const std::string text(msg, static_cast<std::size_t>(std::max(len, 0)));
        if (category == RC_LOG_ERROR) {
            // Kept so that BuildTile can append Recast's own reason to the name of the step that
            // failed.
            lastError = text;
            Log::Error("navigation build: {}", text);
        } else if (category == RC_LOG_WARNING) {
            Log::Warning("navigation build: {}", text);
        }
    }
};

// These deleters let unique_ptr release Recast's objects through their matching free functions,
// whichever early return BuildTile takes.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// An oriented box: the box itself, or the box around a sphere or capsule.
struct Obb {
    glm::vec3 center{0.0f};
    glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0.0f};
};

// For a sphere or capsule, axis 0 runs along the segment a to b and the other two are built at
// right angles to it. Example: a (0,0,0), b (0,2,0), radius 0.5 give centre (0,1,0), axis 0
// (0,1,0) and half sizes (1.5, 0.5, 0.5).
Obb BoxOf(const WorldShape& s) {
    Obb o;
    if (s.kind == ShapeKind::Box) {
        o.center = s.center;
        for (int i = 0; i < 3; ++i) o.axes[i] = s.axes[i];
        o.half = s.halfExtents;
        return o;
    }
    const glm::vec3 seg = s.b - s.a;
    const float len = glm::length(seg);
    o.center = (s.a + s.b) * 0.5f;
    o.half = glm::vec3(s.radius);
    // A segment without length has no direction to divide out, so the shape keeps the world axes
    // and becomes a cube around the sphere.
    if (len < 1e-6f) return o;
    const glm::vec3 u = seg / len;
    // The cross product shrinks to nothing when both vectors are nearly parallel, so a steep
    // segment takes the x axis as its helper.
    const glm::vec3 helper = std::abs(u.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 v = glm::normalize(glm::cross(helper, u));
    o.axes[0] = u;
    o.axes[1] = v;
    o.axes[2] = glm::cross(u, v);
    o.half.x = len * 0.5f + s.radius;
    return o;
}

// Bit i of bits picks the plus or minus side along axis i: 5 is binary 101, so plus on axis 0,
// minus on axis 1, plus on axis 2.
glm::vec3 Corner(const Obb& o, int bits) {
    glm::vec3 p = o.center;
    for (int i = 0; i < 3; ++i) p += o.axes[i] * (((bits >> i) & 1) ? o.half[i] : -o.half[i]);
    return p;
}

// An infinite or NaN bound would spoil the grid extents and the float to int conversions, so
// callers skip such shapes.
bool Finite(const WorldShape& s) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(s.bounds.min[i]) || !std::isfinite(s.bounds.max[i])) return false;
    }
    return true;
}

// Seen from above, does the shape's bounding box reach into [lo, hi]?
bool Reaches(const WorldShape& s, glm::vec2 lo, glm::vec2 hi) {
    // The y of lo and hi holds world z. Touching edges count as reaching.
    return s.bounds.max.x >= lo.x && s.bounds.min.x <= hi.x && s.bounds.max.z >= lo.y &&
           s.bounds.min.z <= hi.y;
}

// The twelve triangles of a box, each wound so that its normal points out of the box,
// with the walkable area on those facing up within the slope limit.
void AppendBoxTriangles(const Obb& o, float cosSlope, std::vector<float>& verts,
                        std::vector<unsigned char>& areas) {
    // k is the axis the face looks along, i and j span the face. Three axes, two sides and two
    // triangles give the twelve.
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            const glm::vec3 outward = o.axes[k] * (side ? 1.0f : -1.0f);
            std::array<glm::vec3, 4> quad;
            const int ring[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int c = 0; c < 4; ++c) {
                // The ring walks round the face so that neighbours in quad share an edge. For k =
                // 0 and side = 1 the corners are 1, 3, 7, 5.
                quad[c] = Corner(o, (side << k) | (ring[c][0] << i) | (ring[c][1] << j));
            }
            const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (const auto& t : tris) {
                glm::vec3 a = quad[t[0]], b = quad[t[1]], c = quad[t[2]];
                glm::vec3 n = glm::cross(b - a, c - a);
                // The ring's direction differs between the two sides and with the handedness of
                // the axes, so the winding is tested instead of assumed. A wrong sign would make
                // undersides walkable and tops not.
                if (glm::dot(n, outward) < 0.0f) {
                    std::swap(b, c);
                    n = -n;
                }
                const float len = glm::length(n);
                // A box with no thickness has faces without area, which have no normal. Skipping
                // before both inserts keeps nine floats in verts for each entry in areas.
                if (len < 1e-12f) continue;
                for (const glm::vec3& v : {a, b, c}) verts.insert(verts.end(), {v.x, v.y, v.z});
                // n.y / len is the cosine of the face's slope. With a 45 degree limit (0.707), a
                // face at 30 degrees (0.866) is walkable and one at 60 degrees (0.5) is not.
                areas.push_back(n.y / len > cosSlope ? RC_WALKABLE_AREA : RC_NULL_AREA);
            }
        }
    }
}

// A box standing upright (its up axis is the world's) is a column of solid from its
// bottom to its walkable top over every cell whose centre it covers. Adding those spans
// directly is what rasterising its faces would give, many times faster for a big floor.
bool FillUprightBox(rcContext* ctx, const Obb& o, const rcConfig& cfg, rcHeightfield& hf) {
    // Whichever axis is vertical will do, pointing up or down. When none is, false tells the
    // caller to rasterise the faces instead.
    int up = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(o.axes[k].y) > 0.99999f) up = k;
    }
    if (up < 0) return false;
    const int u = (up + 1) % 3, w = (up + 2) % 3;
    const glm::vec2 c(o.center.x, o.center.z);
    const glm::vec2 au(o.axes[u].x, o.axes[u].z), aw(o.axes[w].x, o.axes[w].z);
    const float hu = o.half[u], hw = o.half[w];
    // Span heights count from the bottom of the heightfield, so both ends are taken relative to
    // bmin.
    const float bottom = o.center.y - o.half[up] - cfg.bmin[1];
    const float top = o.center.y + o.half[up] - cfg.bmin[1];
    // The box lies wholly below the heightfield. It counts as handled, with no span to add.
    if (top < 0.0f) return true;
    const float ich = 1.0f / cfg.ch;
    // The top rounds up and the bottom down, and the clamps keep at least one cell between them,
    // so even a flat floor leaves a span. With ch 0.2, bottom 0.3 and top 0.9 become cells 1 and
    // 5.
    const int smax = std::clamp(static_cast<int>(std::ceil(top * ich)), 1, RC_SPAN_MAX_HEIGHT);
    const int smin =
        std::clamp(static_cast<int>(std::floor(std::max(bottom, 0.0f) * ich)), 0, smax - 1);
    // Half the width of the turned rectangle along world x and z, which bounds the cells to visit.
    // A square of half size 1 turned by 45 degrees reaches 1.414 each way.
    const float reachX = std::abs(au.x) * hu + std::abs(aw.x) * hw;
    const float reachZ = std::abs(au.y) * hu + std::abs(aw.y) * hw;
    const int x0 = std::max(0, static_cast<int>(std::floor((c.x - reachX - cfg.bmin[0]) / cfg.cs)));
    const int x1 = std::min(cfg.width - 1,
                            static_cast<int>(std::floor((c.x + reachX - cfg.bmin[0]) / cfg.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((c.y - reachZ - cfg.bmin[2]) / cfg.cs)));
    const int z1 = std::min(cfg.height - 1,
                            static_cast<int>(std::floor((c.y + reachZ - cfg.bmin[2]) / cfg.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(cfg.bmin[0] + (static_cast<float>(x) + 0.5f) * cfg.cs,
                              cfg.bmin[2] + (static_cast<float>(z) + 0.5f) * cfg.cs);
            const glm::vec2 d = p - c;
            // The loop covers the bounding rectangle, so cell centres in its corners can lie
            // outside a turned box. Projecting onto the box's own axes sorts them out.
            if (std::abs(glm::dot(d, au)) > hu || std::abs(glm::dot(d, aw)) > hw) continue;
            if (!rcAddSpan(ctx, hf, x, z, static_cast<unsigned short>(smin),
                           static_cast<unsigned short>(smax), RC_WALKABLE_AREA,
                           cfg.walkableClimb)) {
                return true;  // out of memory; Recast has said so
            }
        }
    }
    return true;
}

// Convex hull of points on the ground plane (x, z), counter-clockwise.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> pts) {
    // Both passes below rely on this order, by x and then z, and unique needs it to bring equal
    // points together.
    std::sort(pts.begin(), pts.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    // Too few distinct points for an area are returned as they are, so callers must check the
    // size.
    if (pts.size() < 3) return pts;
    // Positive when o, a, b turn left. The loops drop a point at zero too, which removes points in
    // the middle of a straight edge.
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> h(pts.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The second pass walks back along the other side. The limit t stops it from popping points of
    // the finished first chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped: a square
    // leaves k at 5 and a hull of 4.
    h.resize(k - 1);
    return h;
}

// The outline of a shape seen from above: the box's corners, or octagons around the ends
// of a sphere or capsule (drawn just outside the circle so that they cover it).
std::vector<glm::vec2> Footprint(const WorldShape& s) {
    std::vector<glm::vec2> pts;
    if (s.kind == ShapeKind::Box) {
        const Obb o = BoxOf(s);
        // All eight corners go in because a tilted box can show any of them in its outline. Hull
        // removes doubles and inner points.
        for (int bits = 0; bits < 8; ++bits) {
            const glm::vec3 c = Corner(o, bits);
            pts.emplace_back(c.x, c.z);
        }
    } else {
        // Dividing by cos(22.5 degrees) makes the octagon's edges touch the circle instead of
        // cutting it: radius 0.5 gives corners at 0.541.
        const float r = s.radius / std::cos(kPi / 8.0f);
        for (const glm::vec3& end : {s.a, s.b}) {
            for (int i = 0; i < 8; ++i) {
                const float angle = (static_cast<float>(i) + 0.5f) * kPi / 4.0f;
                pts.emplace_back(end.x + r * std::cos(angle), end.z + r * std::sin(angle));
            }
        }
    }
    return Hull(std::move(pts));
}

// What a source contributes to a tile, in 64 bits: its shape and its role.
std::uint64_t SourceHash(const NavBuildSource& src) {
    // Fields are mixed one at a time, so padding between them cannot change the result. The
    // comparison is by bits: the smallest movement of a shape gives another hash and a rebuild of
    // the tiles it reaches.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    const WorldShape& s = src.shape;
    const int kind = static_cast<int>(s.kind);
    mix(&kind, sizeof(kind));
    mix(&s.center, sizeof(s.center));
    mix(s.axes, sizeof(s.axes));
    mix(&s.halfExtents, sizeof(s.halfExtents));
    mix(&s.a, sizeof(s.a));
    mix(&s.b, sizeof(s.b));
    mix(&s.radius, sizeof(s.radius));
    mix(&src.walkable, sizeof(src.walkable));
    return h;
}

// Everything a build needs besides the shapes: Recast's settings and the tile layout.
struct Plan {
    rcConfig cfg;  // per tile: width, height and bmin x/z are set for each tile
    NavTileGrid grid;
    int border = 0;  // cells around each tile that it sees but does not keep
};

Result<Plan> MakePlan(const std::vector<NavBuildSource>& sources, const NavBuildSettings& s) {
    // Written as negated comparisons so that NaN is refused as well.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f)) {
        return Error{"cell size, cell height and agent height must be above 0"};
    }
    // The tiles cover the walkable ground; obstacles elsewhere change nothing.
    Aabb bounds;
    const NavBuildSource* reference = nullptr;
    float referenceArea = -1.0f;
    for (const NavBuildSource& src : sources) {
        if (!src.walkable || !Finite(src.shape)) continue;
        const Aabb& b = src.shape.bounds;
        // reference also tells whether bounds holds anything yet. The first source always sets it,
        // as its area is at least 0 and referenceArea starts at -1.
        bounds = reference ? Aabb{glm::min(bounds.min, b.min), glm::max(bounds.max, b.max)} : b;
        const float area = (b.max.x - b.min.x) * (b.max.z - b.min.z);
        // On equal areas the earlier source wins, so the order of the sources can decide which
        // floor the grid's height is fitted to.
        if (area > referenceArea) {
            referenceArea = area;
            reference = &src;
        }
    }
    if (!reference) return Error{"no walkable ground"};

    Plan plan;
    rcConfig& cfg = plan.cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.9f);
    // Height and radius round up and climb rounds down, so that rounding does not let an agent
    // through where it does not fit. With cells of 0.3, height 2.0 becomes 7 cells, radius 0.4
    // becomes 2 and climb 0.4 becomes 1.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / cfg.ch)));
    cfg.walkableRadius =
        std::clamp(static_cast<int>(std::ceil(std::max(s.agentRadius, 0.0f) / cfg.cs)), 0, 254);
    // Recast wants this length in cells, hence the division.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Both areas are counted in cells, so their size on the ground follows cellSize: at 0.25, 64
    // cells are 4 square metres.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = NavMeshBuilder::kTileCells;
    // Erosion near a tile's edge depends on what stands up to one radius beyond it, so the border
    // must be wider than the radius or neighbouring tiles would not agree. A radius of 2 cells
    // gives 5, and 10 more cells per side length.
    plan.border = cfg.walkableRadius + 3;
    cfg.borderSize = plan.border;
    cfg.width = cfg.height = cfg.tileSize + 2 * plan.border;

    const float wide = bounds.max.x - bounds.min.x, deep = bounds.max.z - bounds.min.z;
    // Tested as floats, before the tile counts are cast to int.
    if (wide / cfg.cs > NavMeshBuilder::kMaxCellsPerSide ||
        deep / cfg.cs > NavMeshBuilder::kMaxCellsPerSide) {
        return Error{"the walkable ground is too large for cellSize " + std::to_string(cfg.cs)};
    }
    // Heights are whole cells above the bottom. Putting the top of the largest floor on a
    // cell boundary (a hair above it, so that rounding cannot push it a cell up) makes
    // the mesh lie on that floor rather than up to a cell above it.
    const float top = reference->shape.bounds.max.y;
    // Example: floor top 1.0, lowest ground 0 and ch 0.3 give below = 5 and an origin at -0.4997.
    // The top is then 4.999 cells up, rounds to 5 and comes back as 1.0003.
    const float below = std::ceil((top - bounds.min.y) / cfg.ch) + 1.0f;
    NavTileGrid& grid = plan.grid;
    grid.origin = glm::vec3(bounds.min.x, top - below * cfg.ch + 1e-3f * cfg.ch, bounds.min.z);
    grid.top = bounds.max.y + cfg.ch;
    grid.tileCells = cfg.tileSize;
    const float tileSide = static_cast<float>(cfg.tileSize) * cfg.cs;
    // Ground narrower than a tile, or without any width, still gets one.
    grid.tilesX = std::max(1, static_cast<int>(std::ceil(wide / tileSide)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil(deep / tileSide)));
    cfg.bmin[1] = grid.origin.y;
    cfg.bmax[1] = grid.top;
    return plan;
}

// What a tile sees: its own cells and the border around them, seen from above.
void TileArea(const Plan& plan, int tx, int tz, glm::vec2& lo, glm::vec2& hi) {
    // Areas of neighbouring tiles overlap by twice the pad. With side 16 and pad 1.25, tile 1 sees
    // from 14.75 to 33.25 past the origin.
    const float side = static_cast<float>(plan.grid.tileCells) * plan.cfg.cs;
    const float pad = static_cast<float>(plan.border) * plan.cfg.cs;
    lo = glm::vec2(plan.grid.origin.x + static_cast<float>(tx) * side - pad,
                   plan.grid.origin.z + static_cast<float>(tz) * side - pad);
    hi = lo + glm::vec2(side + 2 * pad);
}

std::uint64_t TileSignature(const Plan& plan, const std::vector<NavBuildSource>& sources,
                            const std::vector<std::uint64_t>& hashes, int tx, int tz) {
    // The filter matches the one in BuildTile, so a tile's signature follows the shapes that can
    // affect it, including those in its border. Settings are not part of it, which is why Update
    // compares them separately.
    glm::vec2 lo, hi;
    TileArea(plan, tx, tz, lo, hi);
    // A sum does not depend on the order the shapes were found in.
    std::uint64_t sum = 0, count = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!Finite(sources[i].shape) || !Reaches(sources[i].shape, lo, hi)) continue;
        // Overflow just wraps round, which unsigned arithmetic defines, and the sum stays
        // independent of order.
        sum += hashes[i];
        ++count;
    }
    return (sum * 0x9E3779B97F4A7C15ull + count) | 1u;  // never 0, the "not built" mark
}

struct TileData {
    unsigned char* data = nullptr;  // owned until handed to the mesh
    int size = 0;
    // dtFree accepts null, so this also suits a tile that came out empty or was handed over.
    ~TileData() { dtFree(data); }
};

// Builds one tile. An empty result (no data) means the tile has no walkable polygon.
Status BuildTile(const Plan& plan, const NavBuildSettings& s,
                 const std::vector<NavBuildSource>& sources, int tx, int tz, TileData& out) {
    // A copy, because the plan is shared by all tiles and the bounds below belong to this one.
    rcConfig cfg = plan.cfg;
    glm::vec2 lo, hi;
    TileArea(plan, tx, tz, lo, hi);
    cfg.bmin[0] = lo.x;
    cfg.bmin[2] = lo.y;
    cfg.bmax[0] = hi.x;
    cfg.bmax[2] = hi.y;

    BuildContext ctx;
    auto fail = [&ctx](const char* step) {
        return Error{std::string(step) + (ctx.lastError.empty() ? "" : ": " + ctx.lastError)};
    };
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return fail("heightfield");
    }
    std::vector<float> verts;
    std::vector<unsigned char> areas;
    const float cosSlope = std::cos(cfg.walkableSlopeAngle * kPi / 180.0f);
    bool anyGround = false;
    // Ground alone goes into the heightfield. Obstacles are left for the marking step, so their
    // tops never become places to walk.
    for (const NavBuildSource& src : sources) {
        if (!src.walkable || !Finite(src.shape) || !Reaches(src.shape, lo, hi)) continue;
        anyGround = true;
        const Obb box = BoxOf(src.shape);
        // Upright boxes are added at once. Triangles of the others are collected and rasterised in
        // one call after the loop.
        if (!FillUprightBox(&ctx, box, cfg, *solid))
            AppendBoxTriangles(box, cosSlope, verts, areas);
    }
    // No ground is a valid outcome: out stays empty, and ReplaceTile then just clears the tile's
    // place.
    if (!anyGround) return Status::Ok();
    if (!areas.empty() &&
        !rcRasterizeTriangles(&ctx, verts.data(), areas.data(), static_cast<int>(areas.size()),
                              *solid, cfg.walkableClimb)) {
        return fail("rasterising");
    }
    // No ledge filter: it would take a further cell off every floor's edge, which the
    // erosion by the agent radius already keeps agents away from.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Removes floors with too little headroom under the next span. It works on the solid spans, so
    // it must run before the compact heightfield is made from them.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        return fail("compact heightfield");
    }
    // The steps below read the compact heightfield, so the memory of the solid one can go now.
    solid.reset();

    // An obstacle blocks any floor whose surface lies below its top and less than one
    // agent height below its bottom: an agent standing there would touch it.
    std::vector<float> outline;
    for (const NavBuildSource& src : sources) {
        if (src.walkable || !Finite(src.shape) || !Reaches(src.shape, lo, hi)) continue;
        const std::vector<glm::vec2> hull = Footprint(src.shape);
        // A shape seen edge-on collapses to a line or point and covers no ground.
        if (hull.size() < 3) continue;
        outline.clear();
        for (glm::vec2 p : hull) outline.insert(outline.end(), {p.x, 0.0f, p.y});
        // Heights come from the two limits, which is why the outline carries 0 for y. For an agent
        // 2 high and an obstacle from 2.5 to 3, floors between 0.5 and 3 are blocked: one at 0
        // stays open, one at 1 does not.
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(hull.size()),
                             src.shape.bounds.min.y - s.agentHeight, src.shape.bounds.max.y,
                             RC_NULL_AREA, *chf);
    }
    // Must follow the marking, so that agents keep their radius away from obstacles as well as
    // from the edges of the ground.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        return fail("eroding by the agent radius");
    }
    // The regions grow along the distance field, so it has to exist first. Passing the border size
    // keeps the border cells out of the finished tile.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return fail("regions");
    }
    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return fail("contours");
    }
    // Ground can vanish entirely under obstacles and erosion, so an empty result here, as with no
    // polygons below, is success.
    if (contours->nconts == 0) return Status::Ok();
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) {
        return fail("polygons");
    }
    if (pmesh->npolys == 0) return Status::Ok();
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh)) {
        return fail("height detail");
    }
    // Detour's query filter passes a polygon when its flags share a bit with the filter's, so one
    // left at 0 could not be walked on.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? NavMeshData::kWalkFlag : 0;
    }

    dtNavMeshCreateParams params;
    // Zeroing leaves the off-mesh connections, which are not used here, at a count of none.
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tx;
    // Detour calls the second ground axis y, while it is z in this code.
    params.tileY = tz;
    params.tileLayer = 0;
    // Vertices are stored relative to the polygon mesh's bounds, which exclude the border. The
    // bounds in cfg include it and would shift the tile.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        return Error{"a tile does not fit a navigation mesh (too many vertices?)"};
    }
    return Status::Ok();
}

// Builds tile (tx, tz) and puts it in place of the one there.
Status ReplaceTile(NavMeshData& mesh, const Plan& plan, const NavBuildSettings& s,
                   const std::vector<NavBuildSource>& sources, int tx, int tz,
                   std::uint64_t signature) {
    // Built before the old tile is touched, so a failed build leaves the mesh as it was.
    TileData tile;
    Status built = BuildTile(plan, s, sources, tx, tz, tile);
    if (!built) return built;
    dtNavMesh* nav = mesh.mesh();
    // Detour refuses a tile where one already stands, so the old one goes first. Its data needs no
    // collecting, because tiles are added with DT_TILE_FREE_DATA.
    if (const dtTileRef old = nav->getTileRefAt(tx, tz, 0)) nav->removeTile(old, nullptr, nullptr);
    if (tile.data) {
        // Ownership passes to the mesh only on success. After a failure tile still holds the data
        // and frees it.
        if (dtStatusFailed(nav->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            return Error{"a tile could not be added to the navigation mesh"};
        }
        tile.data = nullptr;  // the mesh owns it now
    }
    // Tiles are indexed row by row: with tilesX 4, tile (1, 2) is entry 9. An empty tile gets its
    // signature too, so Update does not build it again each time.
    mesh.tileSignatures()[static_cast<std::size_t>(tz * plan.grid.tilesX + tx)] = signature;
    return Status::Ok();
}

// Computed once per source, as a shape may reach several tiles. Entry i must belong to sources[i],
// which TileSignature relies on.
std::vector<std::uint64_t> Hashes(const std::vector<NavBuildSource>& sources) {
    std::vector<std::uint64_t> out;
    out.reserve(sources.size());
    for (const NavBuildSource& src : sources) out.push_back(SourceHash(src));
    return out;
}

}  // namespace

Result<std::shared_ptr<NavMeshData>> NavMeshBuilder::Build(
    const std::vector<NavBuildSource>& sources, const NavBuildSettings& s) {
    Result<Plan> plan = MakePlan(sources, s);
    if (!plan) return Error{plan.error()};
    const NavTileGrid& grid = plan->grid;
    const int tiles = grid.tilesX * grid.tilesZ;
    // Counts the bits needed to number the tiles, rounding up: 1 tile needs 0, 5 tiles need 3.
    int tileBits = 0;
    while ((1 << tileBits) < tiles) ++tileBits;
    // 32-bit polygon references: tile, polygon and salt bits share them, salt needs 10.
    if (tileBits > 12) return Error{"the walkable ground needs too many tiles; raise cellSize"};

    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    // Origin and tile size must equal those of the plan, because Detour finds the tile under a
    // point from these values.
    params.orig[0] = grid.origin.x;
    params.orig[1] = grid.origin.y;
    params.orig[2] = grid.origin.z;
    params.tileWidth = params.tileHeight = static_cast<float>(grid.tileCells) * s.cellSize;
    params.maxTiles = tiles;
    // What remains of 32 bits after 10 for salt and tileBits for tiles numbers the polygons. With
    // 3 tile bits that is 524288 per tile, and at the limit of 12 it is 1024.
    params.maxPolys = 1 << (22 - tileBits);
    dtNavMesh* nav = dtAllocNavMesh();
    if (!nav || dtStatusFailed(nav->init(&params))) {
        // nav may be null here, which dtFreeNavMesh accepts.
        dtFreeNavMesh(nav);
        return Error{"navigation mesh init"};
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(nav, 2048))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(nav);
        return Error{"navigation query init"};
    }
    auto mesh = std::make_shared<NavMeshData>(nav, query, s, grid);
    const std::vector<std::uint64_t> hashes = Hashes(sources);
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            Status st = ReplaceTile(*mesh, *plan, s, sources, tx, tz,
                                    TileSignature(*plan, sources, hashes, tx, tz));
            // One failed tile gives up the whole build, so callers do not receive a mesh with
            // holes.
            if (!st) return Error{st.error()};
        }
    }
    // Single tiles may be empty, but a mesh without any polygon is reported as an error.
    if (mesh->polygonCount() == 0) {
        return Error{"no walkable area is left after obstacles and the agent radius"};
    }
    return mesh;
}

std::optional<int> NavMeshBuilder::Update(NavMeshData& mesh,
                                          const std::vector<NavBuildSource>& sources,
                                          const NavBuildSettings& s) {
    // Settings shape every tile, and the signatures would not show a change in them, so nothing
    // can be kept.
    if (!(s == mesh.settings())) return std::nullopt;
    Result<Plan> plan = MakePlan(sources, s);
    // The grid moves when the ground's extent changes or its largest floor gets another height.
    // Tile numbers would then mean other places, so the stored signatures could not be compared.
    if (!plan || !(plan->grid == mesh.grid())) return std::nullopt;
    const std::vector<std::uint64_t> hashes = Hashes(sources);
    int rebuilt = 0;
    for (int tz = 0; tz < plan->grid.tilesZ; ++tz) {
        for (int tx = 0; tx < plan->grid.tilesX; ++tx) {
            const std::uint64_t signature = TileSignature(*plan, sources, hashes, tx, tz);
            if (signature ==
                mesh.tileSignatures()[static_cast<std::size_t>(tz * plan->grid.tilesX + tx)]) {
                continue;
            }
            // Tiles replaced earlier in the loop stay replaced, so nullopt from here on does not
            // mean that the mesh is unchanged.
            if (!ReplaceTile(mesh, *plan, s, sources, tx, tz, signature)) return std::nullopt;
            ++rebuilt;
        }
    }
    if (mesh.polygonCount() == 0) return std::nullopt;
    // 0 says that each signature matched and the mesh was left alone.
    return rebuilt;
}

}  // namespace bistro::platform
