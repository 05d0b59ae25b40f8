/*
 * Checks that a player's hands reach for a carried item by inverse kinematics, with a weight that
 * eases in and out. Taking or releasing an item, or switching carrying on or off, changes the
 * target weight at once; the actual weight follows frame by frame and is written to the animator
 * of the worn model. The hand goals come from two reference objects, read as poses relative to the
 * upper chest. A swap of the model has to move all this to the new animator and leave the old one
 * alone.
 */
#include <gtest/gtest.h>

#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/HumanoidItemHolderAnimator.h"
#include "characters/humanoids/HumanoidItemHolderAnimatorReference.h"
#include "platform/anim/Smoothing.h"

namespace humanoid_item_holder_animator_test {

using namespace bistro;
using namespace bistro::platform;
using characters::HumanoidGraphic;
using characters::HumanoidItemHolderAnimator;
using characters::PlayerItemHolder;

namespace {

struct HumanoidItemHolderAnimatorTest : test::HumanoidFixture {
    items::ItemInfo& tomato = Kind("Tomato");
    // Members are initialised in the order of declaration, so the player must stay above the hands
    // and the manager, which are fetched from it.
    characters::Humanoid_Player* player = Player({1, 0, 2});
    PlayerItemHolder* hands = player->GetItemHolder();
    characters::HumanoidGraphicManager* manager = player->GetGraphicManager();
    HumanoidGraphic* chefTemplate = ModelTemplate("Chef");
    HumanoidItemHolderAnimator* animator = nullptr;

    HumanoidItemHolderAnimatorTest() {
        Floor(12, 12);
        Surface();
        manager->SetHumanoidGraphic(chefTemplate->Get<HumanoidGraphic>(false));
        SceneObject* refObject = scene.CreateObject("HandTargets");
        auto* reference =
            refObject->AddComponent<characters::HumanoidItemHolderAnimatorReference>();
        SceneObject* right = scene.CreateObject("Right");
        right->transform().SetParent(&refObject->transform(), false);
        right->transform().SetLocalPosition(glm::vec3(0.3f, -0.2f, 0.4f));
        SceneObject* left = scene.CreateObject("Left");
        left->transform().SetParent(&refObject->transform(), false);
        left->transform().SetLocalPosition(glm::vec3(-0.3f, -0.2f, 0.4f));
        // The left hand alone is rotated, which gives the rotation check below something other
        // than the chest's own rotation to find.
        left->transform().SetLocalEulerAngles(glm::vec3(0, 0, 30));
        reference->RightHand = Ref<SceneObject>(right);
        reference->LeftHand = Ref<SceneObject>(left);
        // Made after the model is worn: it registers with that model at once.
        animator = player->sceneObject().AddComponentWith<HumanoidItemHolderAnimator>(
            [&](HumanoidItemHolderAnimator& a) {
                a.reference = Ref<characters::HumanoidItemHolderAnimatorReference>(reference);
                a.transitionDuration = 0.1f;
            });
        Step();
    }
    // Looks the model up on each call, so after a swap it returns the new model's animator.
    Animator* ModelAnimator() { return manager->GetHumanoidGraphic()->GetAnimator(); }
};

TEST_F(HumanoidItemHolderAnimatorTest, HandsReachWhileCarryingWithCriticallyDampedWeight) {
    EXPECT_EQ(animator->targetWeight, 0.0f);
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(tomato), hands));
    EXPECT_EQ(animator->targetWeight, 1.0f);

    // The same smoothing, step for step.
    float expected = 0.0f, v = 0.0f;
    // The speed v is carried from frame to frame along with the value; both must start at 0 to
    // match the component's own state.
    for (int i = 0; i < 10; ++i) {
        Step();
        expected = Smoothing::SmoothDamp(expected, 1.0f, v, 0.1f, Smoothing::kNoSpeedLimit, kDt);
        EXPECT_FLOAT_EQ(animator->weight, expected) << "frame " << i;
    }
    // Ten frames of 0.02 s are two smoothing times of 0.1 s. Critical damping then leaves about (1
    // + 4) * e^-4 = 0.09 of the way.
    EXPECT_GT(animator->weight, 0.9f);
    EXPECT_LT(animator->weight, 1.0f);
    EXPECT_FLOAT_EQ(ModelAnimator()->GetIKPositionWeight(AvatarIKGoal::RightHand),
                    animator->weight);
    EXPECT_FLOAT_EQ(ModelAnimator()->GetIKRotationWeight(AvatarIKGoal::LeftHand), animator->weight);

    // The goals are the reference hands' local poses in the upper-chest bone's space.
    const Transform* chest = manager->GetHumanoidGraphic()->UpperChest();
    const glm::vec3 right = ModelAnimator()->GetIKPosition(AvatarIKGoal::RightHand);
    const glm::vec3 wantedRight = chest->TransformPoint(glm::vec3(0.3f, -0.2f, 0.4f));
    EXPECT_NEAR(glm::distance(right, wantedRight), 0.0f, 1e-5f);
    EXPECT_NEAR(right.y, 1.2f, 1e-5f) << "1.4 m up the rig, 0.2 below the chest";
    const glm::quat wantedLeft = chest->rotation() * Math::Euler(glm::vec3(0, 0, 30));
    // A quaternion and its negative describe the same rotation, so a dot product of 1 or -1 both
    // mean a match.
    EXPECT_NEAR(
        std::abs(glm::dot(ModelAnimator()->GetIKRotation(AvatarIKGoal::LeftHand), wantedLeft)),
        1.0f, 1e-5f);

    // Switching carrying off lowers the hands although the item is still held.
    hands->SetIsActive(false);
    EXPECT_EQ(animator->targetWeight, 0.0f);
    Step(30);
    EXPECT_LT(animator->weight, 0.01f);
    hands->SetIsActive(true);
    // The item was held all along, so switching carrying back on is enough to raise the target
    // again.
    EXPECT_EQ(animator->targetWeight, 1.0f);
    ASSERT_NE(hands->ReleaseUsableItem(), nullptr);
    EXPECT_EQ(animator->targetWeight, 0.0f);
}

TEST_F(HumanoidItemHolderAnimatorTest, AfterAModelSwapOnlyTheNewModelsHandsArePosed) {
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(tomato), hands));
    Step(20);
    // Must be fetched before the swap, since ModelAnimator() follows the worn model.
    Animator* oldAnimator = ModelAnimator();
    HumanoidGraphic* waiter = ModelTemplate("Waiter")->Get<HumanoidGraphic>(false);
    manager->SetHumanoidGraphic(waiter);
    Step();
    // The weight carries over to the new model. Starting again from 0, one frame would bring it to
    // well under 0.1.
    EXPECT_GT(ModelAnimator()->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.9f);
    // The old model, handed out again to someone else, is no longer posed by these hands.
    Step();
    // The pool has to return the very same model, or the marker below would be set on an animator
    // that was never posed by these hands.
    ASSERT_EQ(chefTemplate->Get<HumanoidGraphic>(true)->GetAnimator(), oldAnimator);
    const glm::vec3 marker(9, 9, 9);
    // If the hands still posed this animator, the next step would overwrite the marker.
    oldAnimator->SetIKPosition(AvatarIKGoal::RightHand, marker);
    Step();
    EXPECT_EQ(oldAnimator->GetIKPosition(AvatarIKGoal::RightHand), marker);
    EXPECT_NE(ModelAnimator()->GetIKPosition(AvatarIKGoal::RightHand), marker);
}

}  // namespace

}  // namespace humanoid_item_holder_animator_test
