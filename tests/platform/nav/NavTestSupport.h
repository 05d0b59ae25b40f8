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
#include "testkit/NavFloor.h"

namespace bistro::test {

inline float DistSq(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// The floor and obstacle builders the navigation and character tests share with the benchmarks.
using testkit::NavBox;
using testkit::NavFloor;
using testkit::NavObstacle;
// A surface that has built its mesh.
inline platform::NavMeshSurface* BuiltNavSurface(platform::Scene& scene) {
    platform::NavMeshSurface* s = testkit::NavSurface(scene);
    EXPECT_TRUE(s->BuildNavMesh());
    return s;
}

class NavScene : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    platform::Application app;
    platform::Scene* scene = &app.CreateScene("nav");

    platform::SceneObject* Box(const std::string& name, glm::vec3 center, glm::vec3 size,
                               bool walkable) {
        return NavBox(*scene, name, center, size, walkable);
    }
    platform::SceneObject* Floor(float width, float depth) {
        return NavFloor(*scene, width, depth);
    }
    platform::SceneObject* Obstacle(const std::string& name, glm::vec3 footprintCenter,
                                    glm::vec3 size) {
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
