/*
 * Owns a finished Detour mesh with its query object and looks up points on them. Nearest searches
 * a box, Sample narrows its answer to a circle, and SameSpot compares two points within a small
 * tolerance. A lookup that finds nothing returns a NavPoint with ref 0, so test ref before using
 * position.
 */
#include "platform/nav/NavMeshData.h"

#include <cmath>

namespace bistro::platform {

NavMeshData::NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, const NavBuildSettings& settings,
                         const NavTileGrid& grid)
    : mesh_(mesh),
      query_(query),
      settings_(settings),
      grid_(grid),
      signatures_(static_cast<std::size_t>(grid.tilesX * grid.tilesZ), 0) {
    filter_.setIncludeFlags(kWalkFlag);
    filter_.setExcludeFlags(0);
}

// The query goes first because it points to the mesh; both come from Detour's allocator, hence its
// own free functions.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

int NavMeshData::polygonCount() const {
    // The const pointer matters: Detour's non-const getTile is private, and a call through mesh_
    // would pick it.
    const dtNavMesh* m = mesh_;
    int count = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

Aabb NavMeshData::bounds() const {
    const float side = static_cast<float>(grid_.tileCells) * settings_.cellSize;
    return {grid_.origin,
            glm::vec3(grid_.origin.x + side * static_cast<float>(grid_.tilesX), grid_.top,
                      grid_.origin.z + side * static_cast<float>(grid_.tilesZ))};
}

NavPoint NavMeshData::Nearest(glm::vec3 p, glm::vec3 halfExtents) const {
    NavPoint out;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return out;
    float nearest[3] = {p.x, p.y, p.z};
    const float center[3] = {p.x, p.y, p.z};
    const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    // Detour can report success with ref 0 when no polygon is found, so both are checked.
    if (dtStatusFailed(query_->findNearestPoly(center, ext, &filter_, &ref, nearest)) || !ref) {
        return out;
    }
    out.ref = ref;
    out.position = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return out;
}

NavPoint NavMeshData::Sample(glm::vec3 p) const {
    const float across = std::max(settings_.sampleDistance, 0.01f);
    NavPoint n = Nearest(p, glm::vec3(across, settings_.agentHeight, across));
    if (n.ref) {
        // The box reaches further at its corners: with across at 2, a point 1.9 off in both x and
        // z is about 2.69 away and is dropped.
        const glm::vec2 d(n.position.x - p.x, n.position.z - p.z);
        if (glm::dot(d, d) > across * across) n = NavPoint{};
    }
    return n;
}

bool NavMeshData::SameSpot(glm::vec3 p, glm::vec3 q) const {
    const float dx = p.x - q.x, dz = p.z - q.z;
    return dx * dx + dz * dz <= 1e-6f && std::abs(p.y - q.y) <= settings_.cellHeight + 1e-3f;
}

}  // namespace bistro::platform
