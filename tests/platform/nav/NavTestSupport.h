#pragma once
// A small restaurant floor for the navigation tests: tagged ground and obstacles built
// from box colliders, a surface, and agents, stepped at the fixed 0.02 s frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Application.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"

namespace bistro::test {

inline float DistSq(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Builders of a tagged floor and obstacles, shared by the navigation and character tests.
// A tagged box collider: the floor (walkable) or an obstacle.
inline platform::SceneObject* NavBox(platform::Scene& scene, const std::string& name, glm::vec3 center,
                                     glm::vec3 size, bool walkable) {
    platform::SceneObject* o = scene.CreateObject(name);
    o->transform().SetPosition(center);
    o->AddComponent<platform::BoxCollider>()->size = size;
    o->AddComponent<platform::NavMeshSourceTag>()->walkable = walkable;
    return o;
}
// The floor: width x depth metres centred on the origin, its top at y = 0.
inline platform::SceneObject* NavFloor(platform::Scene& scene, float width, float depth) {
    return NavBox(scene, "Floor", glm::vec3(0, -0.05f, 0), glm::vec3(width, 0.1f, depth), true);
}
// An obstacle standing on the floor, `size.y` tall.
inline platform::SceneObject* NavObstacle(platform::Scene& scene, const std::string& name,
                                          glm::vec3 footprintCenter, glm::vec3 size) {
    return NavBox(scene, name, glm::vec3(footprintCenter.x, size.y * 0.5f, footprintCenter.z), size, false);
}
// A surface that has built its mesh.
inline platform::NavMeshSurface* BuiltNavSurface(platform::Scene& scene) {
    auto* s = scene.CreateObject("Surface")->AddComponentWith<platform::NavMeshSurface>(
        [](platform::NavMeshSurface& n) { n.buildOnStart = false; });
    EXPECT_TRUE(s->BuildNavMesh());
    return s;
}

class NavScene : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    platform::Application app;
    platform::Scene* scene = &app.CreateScene("nav");

    platform::SceneObject* Box(const std::string& name, glm::vec3 center, glm::vec3 size, bool walkable) {
        return NavBox(*scene, name, center, size, walkable);
    }
    platform::SceneObject* Floor(float width, float depth) { return NavFloor(*scene, width, depth); }
    platform::SceneObject* Obstacle(const std::string& name, glm::vec3 footprintCenter, glm::vec3 size) {
        return NavObstacle(*scene, name, footprintCenter, size);
    }
    platform::NavMeshSurface* Surface() { return BuiltNavSurface(*scene); }
    platform::NavMeshAgent* Agent(const std::string& name, glm::vec3 position,
                                  std::function<void(platform::NavMeshAgent&)> configure = {}) {
        platform::SceneObject* o = scene->CreateObject(name);
        o->transform().SetPosition(position);
        return o->AddComponentWith<platform::NavMeshAgent>([&](platform::NavMeshAgent& a) {
            if (configure) configure(a);
        });
    }
    static glm::vec3 Pos(const platform::NavMeshAgent* a) { return a->transform().position(); }
    // Exactly on its destination, as a walk-to sequence waits for.
    static bool Arrived(const platform::NavMeshAgent* a) {
        return !a->pathPending() && DistSq(Pos(a), a->destination()) < 1e-10f;
    }
    // Steps frames until pred holds (checked after each frame); the frames it took, or -1.
    int StepUntil(const std::function<bool()>& pred, int maxFrames,
                  const std::function<void()>& eachFrame = {}) {
        for (int i = 1; i <= maxFrames; ++i) {
            app.Frame(kDt);
            if (eachFrame) eachFrame();
            if (pred()) return i;
        }
        return -1;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app.Frame(kDt);
    }
};

}  // namespace bistro::test
