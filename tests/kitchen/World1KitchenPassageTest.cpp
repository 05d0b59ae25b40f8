// The kitchen of the shipped world 1 with every pad bought: between the bodies of its
// stations and shelves there is either no way through at all, or room for the cook to pass
// (its diameter plus a margin), measured on the navigation mesh the cook walks on. A gap
// narrower than that lets the joystick push the cook into it, where it sticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "items/ItemGenerator.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshQuery.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "progression/Unlockable.h"
#include "support/World1Boot.h"

namespace world1_kitchen_passage_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr float kMargin = 0.3f;  // metres beyond the cook's diameter

struct Body {
    std::string name;
    glm::vec2 min{0.0f}, max{0.0f};  // x-z footprint, metres
};

// The footprint of an obstacle's box (the kitchen's bodies stand square to the axes).
Body Footprint(const BoxCollider& box, const std::string& name) {
    const glm::mat4 m = box.transform().localToWorldMatrix();
    Body b{name, glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            box.center +
            0.5f * box.size * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        b.min = glm::min(b.min, glm::vec2(w.x, w.z));
        b.max = glm::max(b.max, glm::vec2(w.x, w.z));
    }
    return b;
}

// The obstacle bodies under the kitchen's stations and shelves.
std::vector<Body> KitchenBodies(Application& app) {
    std::vector<SceneObject*> roots;
    for (auto* t : app.FindObjectsOfType<kitchen::CookingTable>())
        roots.push_back(&t->sceneObject());
    for (auto* g : app.FindObjectsOfType<items::ItemGenerator>())
        roots.push_back(&g->sceneObject());
    std::vector<Body> bodies;
    for (SceneObject* root : roots) {
        for (BoxCollider* box : root->GetComponentsInChildren<BoxCollider>()) {
            if (!box->isTrigger && box->sceneObject().GetComponent<NavMeshSourceTag>())
                bodies.push_back(Footprint(*box, root->name()));
        }
    }
    return bodies;
}

// How wide the walkable floor is across `axis` through `at`: the walks to both sides on the
// mesh, plus the agent radius the mesh keeps from each side.
float WidthAcross(Application& app, glm::vec3 at, glm::vec3 axis, float agentRadius) {
    float width = 2.0f * agentRadius;
    for (float sign : {-1.0f, 1.0f}) {
        const glm::vec3 to = at + axis * (sign * 3.0f);
        const auto hit = NavMeshQuery::Raycast(app, at, to);
        width += hit ? hit->distance : 3.0f;
    }
    return width;
}

TEST(World1KitchenPassageTest, EveryGapBetweenStationsAndShelvesIsClosedOrWideEnoughToPass) {
    Application app{test::ShippedDataConfig()};
    ASSERT_TRUE(test::BootWorld1(app));
    for (progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>(true))
        u->ForceUnlock();
    for (int i = 0; i < 200; ++i) app.Frame(0.02f);  // the pops end, the mesh is rebuilt

    SceneObject* cook = app.FindWithTag("Player");
    ASSERT_NE(cook, nullptr);
    const float diameter = 2.0f * cook->GetComponent<NavMeshAgent>()->radius;
    const NavMeshSurface* surface = app.FindObjectOfType<NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    const float need = diameter + kMargin;
    // Bodies closer than the cook's radius leave it no way in at all.
    const float closedGap = 0.5f * diameter;

    const std::vector<Body> bodies = KitchenBodies(app);
    ASSERT_GE(bodies.size(), 15u) << "every station and shelf of the kitchen is up";
    int open = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            const Body& a = bodies[i];
            const Body& b = bodies[j];
            for (int axis = 0; axis < 2; ++axis) {
                const int other = 1 - axis;
                // Facing each other across `axis`, side by side along the other.
                const float lo = std::max(a.min[other], b.min[other]);
                const float hi = std::min(a.max[other], b.max[other]);
                if (hi - lo < diameter) continue;
                const float gap = std::max(b.min[axis] - a.max[axis], a.min[axis] - b.max[axis]);
                if (gap < 0.0f || gap >= need + 0.5f) continue;
                SCOPED_TRACE(a.name + " / " + b.name + ": gap " + std::to_string(gap));
                EXPECT_TRUE(gap <= closedGap || gap >= need)
                    << "a gap the cook can be pushed into but not through";
                if (gap <= closedGap) continue;
                ++open;
                glm::vec2 mid;
                mid[other] = 0.5f * (lo + hi);
                mid[axis] = a.max[axis] < b.min[axis] ? 0.5f * (a.max[axis] + b.min[axis])
                                                      : 0.5f * (b.max[axis] + a.min[axis]);
                const auto onMesh =
                    NavMeshQuery::SamplePosition(app, glm::vec3(mid.x, 0.0f, mid.y), 0.1f);
                ASSERT_TRUE(onMesh) << "an open gap is walkable";
                glm::vec3 across(0.0f);
                across[axis == 0 ? 0 : 2] = 1.0f;
                EXPECT_GE(WidthAcross(app, onMesh->position, across, surface->agentRadius),
                          need - surface->cellSize * 2.0f)
                    << "the mesh leaves the cook room to pass";
            }
        }
    }
    EXPECT_GE(open, 1) << "the kitchen has aisles between its rows";
}

}  // namespace
}  // namespace world1_kitchen_passage_test
