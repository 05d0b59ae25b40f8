/*
 * Checks that the physics components can be created by class name from the global registry and
 * filled from JSON. Read does the work for each component, and one context shared by all the reads
 * collects their errors, so the order of the checks on it matters.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/NoRefsContext.h"

namespace physics_classes_test {

using namespace bistro::platform;

namespace {

// Creates the component through its registered factory, then lets the class info fill it from the
// JSON. Returns null if the class is unknown, has no factory, makes something other than a T, or
// fails to read its fields; a component already made is then destroyed with its owner.
template <class T>
std::unique_ptr<T> Read(const char* className, const char* json, bistro::test::NoRefsContext& ctx) {
    const ClassInfo* info = ClassRegistry::Global().Find(className);
    if (!info || !info->createComponent) return nullptr;
    std::unique_ptr<Component> made = info->createComponent();
    auto* typed = dynamic_cast<T*>(made.get());
    if (!typed || !info->ReadFields(typed, Json::parse(json), ctx, "/components/0")) return nullptr;
    // Moves ownership from the base pointer to a typed one, so release must come only after the
    // checks above have passed.
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
}

TEST(PhysicsClassesTest, ComponentsReadTheirFieldsByName) {
    RegisterPhysicsClasses();
    RegisterPhysicsClasses();  // a second call changes nothing
    bistro::test::NoRefsContext ctx("physics.json");

    auto box = Read<BoxCollider>(
        "BoxCollider", R"({"isTrigger": true, "center": [0, 1, 0], "size": [2, 3, 4]})", ctx);
    ASSERT_TRUE(box) << ::testing::PrintToString(ctx.errors());
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->center, glm::vec3(0, 1, 0));
    EXPECT_EQ(box->size, glm::vec3(2, 3, 4));

    auto sphere = Read<SphereCollider>("SphereCollider", R"({"radius": 0.25})", ctx);
    ASSERT_TRUE(sphere);
    EXPECT_FLOAT_EQ(sphere->radius, 0.25f);
    // The JSON does not mention isTrigger, so this is the component's own default.
    EXPECT_FALSE(sphere->isTrigger);

    auto capsule = Read<CapsuleCollider>("CapsuleCollider",
                                         R"({"radius": 0.3, "height": 1.8, "direction": 2})", ctx);
    ASSERT_TRUE(capsule);
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);
    EXPECT_EQ(capsule->direction, 2);

    auto body = Read<RigidBody>(
        "RigidBody",
        R"({"velocity": [1, 0, 0], "angularVelocity": [0, 90, 0], "isKinematic": false,
                                    "useGravity": true, "detectCollisions": false})",
        ctx);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->angularVelocity, glm::vec3(0, 90, 0));
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(body->detectCollisions);
    // Has to come before the bad read below, because errors stay in the shared context.
    EXPECT_TRUE(ctx.errors().empty());

    // Text in a number field makes the read fail, giving a null component and an error in the
    // context.
    EXPECT_FALSE(Read<SphereCollider>("SphereCollider", R"({"radius": "big"})", ctx));
    EXPECT_FALSE(ctx.errors().empty());
}

}  // namespace

}  // namespace physics_classes_test
