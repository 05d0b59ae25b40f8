#pragma once
// A built navigation mesh and the query object that searches it. Internal to the
// navigation module: it includes Detour, so no public header may include it.
//
// The mesh is tiled (NavMeshBuilder): a later build with the same ground and settings
// replaces only the tiles whose sources changed, in place.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace bistro::platform {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "polygon references are 32-bit here");

// What the mesh is built for. Lengths in metres, angles in degrees.
struct NavBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    float sampleDistance = 2.0f;
    bool operator==(const NavBuildSettings&) const = default;
};

// The tile layout: tiles of tileCells x tileCells cells from origin (x, z), and the
// vertical range every tile shares so that their heights line up.
struct NavTileGrid {
    glm::vec3 origin{0.0f};  // y: bottom of the heightfields
    float top = 0.0f;        // top of the heightfields
    int tilesX = 0, tilesZ = 0;
    int tileCells = 0;
    bool operator==(const NavTileGrid&) const = default;
};

// A point found on the mesh.
struct NavPoint {
    glm::vec3 position{0.0f};
    dtPolyRef ref = 0;
};

class NavMeshData {
public:
    // Every walkable polygon carries this flag; the default filter walks them all.
    static constexpr unsigned short kWalkFlag = 0x01;

    NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, const NavBuildSettings& settings,
                const NavTileGrid& grid);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return filter_; }
    const NavBuildSettings& settings() const { return settings_; }
    const NavTileGrid& grid() const { return grid_; }
    // What each tile was last built from (row by row); 0 for a tile never built.
    std::vector<std::uint64_t>& tileSignatures() { return signatures_; }
    int polygonCount() const;
    Aabb bounds() const;

    // The mesh point nearest to p within the box of the given half extents; empty ref
    // when there is none.
    NavPoint Nearest(glm::vec3 p, glm::vec3 halfExtents) const;
    // Nearest within sampleDistance across and one agent height up or down: how far off
    // the mesh a destination, a warp or a placement may lie.
    NavPoint Sample(glm::vec3 p) const;
    // True when the caller's point p stands for the mesh point q: the same spot seen from
    // above and within the mesh's height precision. Then p is kept exactly as given.
    bool SameSpot(glm::vec3 p, glm::vec3 q) const;

private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    dtQueryFilter filter_;
    NavBuildSettings settings_;
    NavTileGrid grid_;
    std::vector<std::uint64_t> signatures_;
};

}  // namespace bistro::platform
