#pragma once
// Scene building blocks for the physics tests: a trigger journal component and
// one-line constructors for objects with colliders and bodies.
#include <string>

#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/Recorder.h"

namespace bistro::test {

// Writes "<tag>.enter:<other object>" (and stay, exit) for each trigger notification.
class TriggerLog : public platform::Component {
public:
    explicit TriggerLog(Journal* j = nullptr, std::string t = "") : journal(j), tag(std::move(t)) {}
    Journal* journal = nullptr;
    std::string tag;

    void OnTriggerEnter(platform::Collider& other) override { Log("enter", other); }
    void OnTriggerStay(platform::Collider& other) override { Log("stay", other); }
    void OnTriggerExit(platform::Collider& other) override { Log("exit", other); }

private:
    void Log(const char* what, platform::Collider& other) {
        if (journal) journal->Add(tag + "." + what + ":" + other.sceneObject().name());
    }
};

inline platform::SceneObject* MakeObject(platform::Scene& scene, const std::string& name,
                                         glm::vec3 position,
                                         platform::Transform* parent = nullptr) {
    platform::SceneObject* o = scene.CreateObject(name, parent);
    o->transform().SetPosition(position);
    return o;
}

// A static box trigger of the given size.
inline platform::BoxCollider* MakeTriggerBox(platform::Scene& scene, const std::string& name,
                                             glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
    auto* box = MakeObject(scene, name, position)->AddComponent<platform::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

// A kinematic body with a sphere collider.
inline platform::RigidBody* MakeBall(platform::Scene& scene, const std::string& name,
                                     glm::vec3 position, float radius = 0.5f) {
    platform::SceneObject* o = MakeObject(scene, name, position);
    o->AddComponent<platform::SphereCollider>()->radius = radius;
    return o->AddComponent<platform::RigidBody>();
}

}  // namespace bistro::test
