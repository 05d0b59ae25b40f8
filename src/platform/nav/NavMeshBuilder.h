#pragma once
// Builds a tiled navigation mesh with Recast from world shapes: walkable ground is
// rasterised (its faces up to the slope limit become floor), then each obstacle carves
// its outline seen from above out of the floor it stands on or hangs over, then the
// floor shrinks by the agent radius. Internal to the navigation module.
//
// Tiles are kTileCells cells a side. Each remembers a signature of the shapes that reach
// it, so that Update rebuilds only the tiles a change touches: unlocking a table redoes
// a few tiles instead of the whole restaurant.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Result.h"
#include "platform/nav/NavMeshData.h"

namespace bistro::platform {

struct NavBuildSource {
    WorldShape shape;
    bool walkable = false;
};

class NavMeshBuilder {
public:
    static constexpr int kTileCells = 64;
    // Walkable ground wider than this many cells is refused (raise cellSize).
    static constexpr int kMaxCellsPerSide = 4096;

    static Result<std::shared_ptr<NavMeshData>> Build(const std::vector<NavBuildSource>& sources,
                                                      const NavBuildSettings& settings);
    // Rebuilds in place the tiles whose shapes changed; the number of tiles rebuilt.
    // Empty when only a full Build will do: other settings, ground of another extent, a
    // mesh left without any walkable polygon, or a failure.
    static std::optional<int> Update(NavMeshData& mesh, const std::vector<NavBuildSource>& sources,
                                     const NavBuildSettings& settings);
};

}  // namespace bistro::platform
