#pragma once
// A navigation surface: builds the navigation mesh of its scene with Recast from the
// colliders marked by NavMeshSourceTag (the rule is in NavMeshSourceTag.h). The agents
// of the application walk on the mesh of the surface enabled last that has one.
//
// BuildNavMesh() builds at once. RequestBuild() asks for one build at the end of the
// frame, after the late hooks and the frame's destroys, however many requests came.
// The mesh is made of square tiles (64 cells a side); when only obstacles changed since
// the last build, only the tiles they reach are built again. A build keeps every agent
// where it stands (moved onto the mesh when its spot was carved away), keeps their
// destinations and re-plans the paths of those walking.
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/physics/WorldShape.h"

namespace bistro::platform {

class NavMeshData;
class NavigationSystem;

class NavMeshSurface : public Component {
public:
    static constexpr const char* kClassName = "NavMeshSurface";

    // The agent the mesh is built for. Metres and degrees.
    float agentRadius = 0.4f;  // the floor keeps this far from obstacles and edges; m [Limit: >= 0]
    float agentHeight = 2.0f;  // clearance needed above the floor; m [Limit: > 0]
    float agentClimb = 0.4f;   // steps up to this height are walkable; m [Limit: >= 0]
    float agentSlope = 45.0f;  // steepest walkable ground; degrees [Limit: 0..89]
    // Voxel size of the build, metres: smaller is more precise and slower to build.
    // Keep cellSize at or below a third of agentRadius for gaps to come out right.
    float cellSize = 0.1f;    // m [Limit: >= 0.01]
    float cellHeight = 0.1f;  // m [Limit: >= 0.01]
    // How far off the mesh (across, metres) a destination, a warp target or an agent's
    // starting spot may be and still be taken to the nearest point of the mesh.
    float sampleDistance = 2.0f;  // m [Limit: >= 0]
    // Build when the surface is first activated.
    bool buildOnStart = true;

    NavMeshSurface();
    ~NavMeshSurface() override;

    // Builds now from the colliders as they stand. False when there is no walkable ground
    // (or none left) or Recast fails; the surface then has no mesh (the log says why).
    bool BuildNavMesh();
    void RequestBuild() { buildRequested_ = true; }
    bool buildRequested() const { return buildRequested_; }

    bool hasNavMesh() const { return mesh_ != nullptr; }
    int buildCount() const { return buildCount_; }  // builds run so far
    int polygonCount() const;
    std::optional<Aabb> meshBounds() const;

    void OnEnabled() override;
    void OnFirstActivated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("agentRadius", &NavMeshSurface::agentRadius);
        b.Field("agentHeight", &NavMeshSurface::agentHeight);
        b.Field("agentClimb", &NavMeshSurface::agentClimb);
        b.Field("agentSlope", &NavMeshSurface::agentSlope);
        b.Field("cellSize", &NavMeshSurface::cellSize);
        b.Field("cellHeight", &NavMeshSurface::cellHeight);
        b.Field("sampleDistance", &NavMeshSurface::sampleDistance);
        b.Field("buildOnStart", &NavMeshSurface::buildOnStart);
        b.Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
        b.Method("RequestBuild", &NavMeshSurface::RequestBuild);
        b.Rule("agentRadius", "agentRadius must be 0 or more",
               [](const NavMeshSurface& s) { return s.agentRadius >= 0.0f; });
        b.Rule("agentHeight", "agentHeight must be above 0",
               [](const NavMeshSurface& s) { return s.agentHeight > 0.0f; });
        b.Rule("agentClimb", "agentClimb must be 0 or more",
               [](const NavMeshSurface& s) { return s.agentClimb >= 0.0f; });
        b.Rule("agentSlope", "agentSlope must be 0 to 89 degrees", [](const NavMeshSurface& s) {
            return s.agentSlope >= 0.0f && s.agentSlope <= 89.0f;
        });
        b.Rule("cellSize", "cellSize must be at least 0.01",
               [](const NavMeshSurface& s) { return s.cellSize >= 0.01f; });
        b.Rule("cellHeight", "cellHeight must be at least 0.01",
               [](const NavMeshSurface& s) { return s.cellHeight >= 0.01f; });
        b.Rule("sampleDistance", "sampleDistance must be 0 or more",
               [](const NavMeshSurface& s) { return s.sampleDistance >= 0.0f; });
    }

private:
    friend class NavigationSystem;

    std::shared_ptr<NavMeshData> mesh_;
    bool buildRequested_ = false;
    bool registered_ = false;
    int buildCount_ = 0;
};

}  // namespace bistro::platform
