#pragma once
// Characters built in code on a small floor with a navigation mesh: navigation-walking
// characters, the player's cook with its joystick, and pooled models with an animator and
// an upper-chest bone. Frames are the fixed 0.02 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/CharactersClasses.h"
#include "characters/HumanoidClasses.h"
#include "characters/InputCamerasClasses.h"
#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "characters/input/DragInput.h"
#include "characters/input/DragInputProvider.h"
#include "characters/player/Humanoid_Player.h"
#include "characters/player/PlayerItemHolder.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "items/Formation_Grid.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemInfo.h"
#include "items/ItemsClasses.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/physics/RigidBody.h"
#include "testkit/Characters.h"
#include "testkit/ItemKinds.h"

namespace bistro::test {

struct HumanoidFixture : ::testing::Test {
    static constexpr float kDt = 0.02f;

    platform::Application app;
    platform::Scene& scene = app.CreateScene("humanoids");
    platform::AnimatorController& controller =
        app.assets().Create<platform::AnimatorController>("HumanoidController");
    characters::DragInputProvider& provider =
        app.assets().Create<characters::DragInputProvider>("DragInputProvider");
    items::ItemHelperData& flight = app.assets().Create<items::ItemHelperData>("ItemHelperData");

    // Registration happens in the base constructor, before a derived fixture or a test body can
    // build a character. The controller gets one state, and it is shared by the rigs ModelTemplate
    // makes.
    HumanoidFixture() {
        platform::RegisterAnimationClasses();
        platform::RegisterPhysicsClasses();
        frame::RegisterFrameSchedulingClasses();
        items::RegisterItemsClasses();
        characters::RegisterCharactersClasses();
        characters::RegisterInputCamerasClasses();
        characters::RegisterHumanoidClasses();
        platform::AnimatorState run;
        run.name = "Locomotion";
        controller.states = {run};
        flight.moveDuration = 0.25f;
    }

    platform::SceneObject* Box(const std::string& name, glm::vec3 center, glm::vec3 size,
                               bool walkable) {
        return NavBox(scene, name, center, size, walkable);
    }
    platform::SceneObject* Floor(float width, float depth) { return NavFloor(scene, width, depth); }
    platform::SceneObject* Obstacle(const std::string& name, glm::vec3 footprintCenter,
                                    glm::vec3 size) {
        return NavObstacle(scene, name, footprintCenter, size);
    }
    platform::NavMeshSurface* Surface() { return BuiltNavSurface(scene); }

    // A pooled model template (kept inactive, as a level keeps its originals): an animator
    // on a child "Rig" and an upper-chest bone under it, 1.4 m up and turned 90 degrees.
    characters::HumanoidGraphic* ModelTemplate(const std::string& name) {
        return testkit::ModelTemplate(scene, name, controller);
    }

    // A character on the mesh that walks by paths: body, agent, movement, model manager,
    // humanoid, built switched off and then activated, as a prefab instance is.
    characters::Movement_NavMesh* Walker(
        const std::string& name, glm::vec3 position,
        const std::function<void(characters::Movement_NavMesh&)>& configure = {}) {
        platform::SceneObject* o = testkit::WalkerBody(scene, name, position, configure);
        auto* m = o->GetComponent<characters::Movement_NavMesh>();
        o->AddComponent<characters::Humanoid>();
        o->SetActive(true);
        return m;
    }

    // The cook: body and capsule, agent, joystick-driven movement, hands whose stack sits on
    // a child object, model manager and Humanoid_Player.
    characters::Humanoid_Player* Player(glm::vec3 position, float speed = 4.0f) {
        platform::SceneObject* o = scene.CreateObject("Player");
        o->SetActive(false);
        o->transform().SetPosition(position);
        o->AddComponent<platform::RigidBody>();
        auto* capsule = o->AddComponent<platform::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        o->AddComponent<platform::NavMeshAgent>();
        o->AddComponentWith<characters::Movement_DirectionalNavMesh>(
            [&](characters::Movement_DirectionalNavMesh& m) {
                m.linearSpeed = speed;
                m.angularSpeed = 720.0f;
                // Only the receiving end of the steering is set up here. A test that steers by
                // dragging also has to call Joystick.
                m.inputProvider = &provider;
            });
        platform::SceneObject* stack = scene.CreateObject("Stack");
        stack->transform().SetParent(&o->transform(), false);
        // One metre up and 0.4 m in front of the body. As a child it follows the cook when he
        // walks or turns.
        stack->transform().SetLocalPosition(glm::vec3(0, 1, 0.4f));
        auto* grid = stack->AddComponent<items::Formation_Grid>();
        // The grid must exist before this point, because the holder takes its formation while it
        // is being set up.
        o->AddComponentWith<characters::PlayerItemHolder>([&](characters::PlayerItemHolder& h) {
            h.capacity = 3;
            h.formation = platform::Ref<items::Formation>(grid);
        });
        o->AddComponent<characters::HumanoidGraphicManager>();
        auto* p = o->AddComponent<characters::Humanoid_Player>();
        o->SetActive(true);
        return p;
    }

    // An item kind with its own inactive template, as a level keeps its originals.
    items::ItemInfo& Kind(const std::string& name) { return testkit::ItemKind(app, scene, name); }
    static items::IItem* Make(items::ItemInfo& kind) { return kind.Template()->Create(); }

    characters::DragInput* Joystick() {
        auto* d = scene.CreateObject("Joystick")->AddComponent<characters::DragInput>();
        // Leaves pointer drags as the way to steer, so key state cannot disturb a test.
        d->keyboardSteering = false;
        return d;
    }

    // A count of zero or less runs no frame at all.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(kDt);
    }
    // Frames until pred holds after one; how many it took, or -1.
    int StepUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            app.Frame(kDt);
            if (pred()) return i;
        }
        return -1;
    }
    static glm::vec3 Pos(const platform::Component* c) { return c->transform().position(); }
};

}  // namespace bistro::test
