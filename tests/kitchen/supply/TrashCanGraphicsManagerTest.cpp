/*
 * Checks how a graphics manager rearranges its hierarchy when it becomes active: it moves out from
 * under the mesh, and the mesh goes under the animated holder, so that Can > Mesh > Manager > Lid
 * becomes Can > Manager > Lid > Mesh. Without a mesh above the manager, the parents must stay as
 * they are.
 */
#include <gtest/gtest.h>

#include "kitchen/supply/TrashCanGraphicsManager.h"
#include "platform/core/Application.h"
#include "platform/visual/Renderer.h"

namespace trash_can_graphics_manager_test {

using namespace bistro;

namespace {

// The authored layout: Can > Mesh (the renderer) > Manager > Lid (the animated holder).
TEST(TrashCanGraphicsManagerTest, MovesTheMeshUnderTheAnimatedHolder) {
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* can = scene.CreateObject("Can");
    platform::SceneObject* mesh = scene.CreateObject("Mesh", &can->transform());
    mesh->AddComponent<platform::MeshRenderer>();
    mesh->transform().SetLocalPosition(glm::vec3(0, 0.5f, 0));
    platform::SceneObject* managerObject = scene.CreateObject("Manager");
    // Inactive until the parents and graphicsHolder are set, so that the manager first runs on the
    // complete layout.
    managerObject->SetActive(false);
    managerObject->transform().SetParent(&mesh->transform(), false);
    platform::SceneObject* lid = scene.CreateObject("Lid", &managerObject->transform());
    managerObject->AddComponentWith<kitchen::TrashCanGraphicsManager>(
        [&](kitchen::TrashCanGraphicsManager& m) {
            m.graphicsHolder = platform::Ref<platform::SceneObject>(lid);
        });
    managerObject->SetActive(true);

    // The manager has to leave the mesh before the mesh can go under the lid; otherwise the mesh
    // would become its own descendant.
    EXPECT_EQ(managerObject->transform().parent(), &can->transform());
    EXPECT_EQ(mesh->transform().parent(), &lid->transform());
    EXPECT_EQ(mesh->transform().position(), glm::vec3(0, 0.5f, 0)) << "the mesh stays where it was";
}

TEST(TrashCanGraphicsManagerTest, WithoutAMeshAboveItChangesNothing) {
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* can = scene.CreateObject("Can");
    // Its parent, Can, carries no MeshRenderer, so there is nothing to move under the lid.
    platform::SceneObject* managerObject = scene.CreateObject("Manager", &can->transform());
    platform::SceneObject* lid = scene.CreateObject("Lid", &managerObject->transform());
    managerObject->AddComponentWith<kitchen::TrashCanGraphicsManager>(
        [&](kitchen::TrashCanGraphicsManager& m) {
            m.graphicsHolder = platform::Ref<platform::SceneObject>(lid);
        });
    EXPECT_EQ(managerObject->transform().parent(), &can->transform());
    EXPECT_EQ(lid->transform().parent(), &managerObject->transform());
}

}  // namespace

}  // namespace trash_can_graphics_manager_test
