/*
 * Assembles characters from parts on template objects and leaves them for the caller to complete
 * and switch on. A model is a root with an animated child and a bone below that; a body is a root
 * carrying physics, agent, movement and model manager. Callbacks passed to AddComponentWith fill
 * in fields before the component's hooks run. StaffBody repeats the walking setup of WalkerBody
 * and adds a capsule and a stack for carried items.
 */
#include "testkit/Characters.h"

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "items/Formation_Grid.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "staff/StaffItemHolder_Typed.h"
#include "testkit/SceneObjects.h"

namespace bistro::testkit {

characters::HumanoidGraphic* ModelTemplate(platform::Scene& scene, const std::string& name,
                                           platform::AnimatorController& controller,
                                           const ModelSpec& spec) {
    platform::SceneObject* root = Template(scene, name);
    platform::SceneObject* rig = Child(scene, root, "Rig");
    // The animator is given the controller's address, so the controller must outlive the template.
    rig->AddComponent<platform::Animator>()->controller = &controller;
    // The bone hangs under the rig, not the root, so it moves with the animated object.
    platform::SceneObject* chest = Child(scene, rig, "UpperChest", glm::vec3(0, 1.4f, 0));
    chest->transform().SetLocalEulerAngles(spec.chestEulerAngles);
    auto* g = root->AddComponentWith<characters::HumanoidGraphic>(
        [&](characters::HumanoidGraphic& graphic) {
            if (spec.poolSize > 0) graphic.initialPoolSize = spec.poolSize;
        });
    g->upperChest = platform::Ref<platform::SceneObject>(chest);
    return g;
}

platform::SceneObject* WalkerBody(
    platform::Scene& scene, const std::string& name, glm::vec3 at,
    const std::function<void(characters::Movement_NavMesh&)>& configure) {
    platform::SceneObject* o = Template(scene, name);
    o->transform().SetPosition(at);
    o->AddComponent<platform::RigidBody>();
    o->AddComponent<platform::NavMeshAgent>();
    o->AddComponentWith<characters::Movement_NavMesh>([&](characters::Movement_NavMesh& m) {
        m.linearSpeed = 3.5f;
        m.angularSpeed = 360.0f;
        // Runs after both speeds are set, so a caller can override either. An empty function is
        // skipped, since calling it would throw.
        if (configure) configure(m);
    });
    o->AddComponent<characters::HumanoidGraphicManager>();
    return o;
}

platform::SceneObject* StaffBody(platform::Scene& scene, const std::string& name, glm::vec3 at,
                                 int hands) {
    platform::SceneObject* o = Template(scene, name);
    o->transform().SetPosition(at);
    o->AddComponent<platform::RigidBody>();
    auto* capsule = o->AddComponent<platform::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    o->AddComponent<platform::NavMeshAgent>();
    o->AddComponentWith<characters::Movement_NavMesh>([](characters::Movement_NavMesh& m) {
        m.linearSpeed = 3.5f;
        m.angularSpeed = 360.0f;
    });
    // The grid must exist before the holder that refers to it. It sits on a child 1 m up and 0.4 m
    // along local z, so the stack moves with the worker.
    auto* grid = Child(scene, o, name + "Stack", glm::vec3(0, 1, 0.4f))
                     ->AddComponent<items::Formation_Grid>();
    o->AddComponentWith<staff::StaffItemHolder_Typed>([&](staff::StaffItemHolder_Typed& h) {
        h.capacity = hands;
        h.formation = platform::Ref<items::Formation>(grid);
    });
    o->AddComponent<characters::HumanoidGraphicManager>();
    return o;
}

}  // namespace bistro::testkit
