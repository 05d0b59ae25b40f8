/*
 * Checks that a subclass can switch a character's holder off, and that a trigger reports such
 * holders whatever their exact class. Both tests take their characters from the transfer fixture;
 * the second also walks them onto a pad and steps a frame so that the entries are reported.
 */
#include <gtest/gtest.h>

#include "characters/CharactersClasses.h"
#include "items/HumanoidItemHolder.h"
#include "items/HumanoidItemHolderTrigger.h"
#include "items/transfer/TransferFixture.h"

namespace humanoid_item_holder_test {

using namespace bistro;
using namespace bistro::platform;
using items::HumanoidItemHolder;
using items::HumanoidItemHolderTrigger;

namespace {

// A kind of character holder that can stop carrying, as the player's does.
class SwitchableHands : public HumanoidItemHolder {
public:
    // A plain flag: changing it raises no event, so whoever flips it must also call
    // InvokeIsActiveChanged.
    bool carrying = true;
    bool IsActive() const override { return carrying; }
};

struct HumanoidItemHolderTest : test::TransferFixture {};

TEST_F(HumanoidItemHolderTest, IsActiveByDefaultAndSubclassesAnnounceChanges) {
    HumanoidItemHolder* plain = MakeCharacter("plain", 2);
    EXPECT_TRUE(plain->IsActive());
    auto* hands = MakeCharacter<SwitchableHands>("player", 2, {5, 0, 0});
    int changes = 0;
    EventConnection c = hands->IsActiveChanged.Connect([&] { ++changes; });
    hands->carrying = false;
    hands->InvokeIsActiveChanged();
    EXPECT_EQ(changes, 1);
    // Asked through the base pointer, the virtual call must still reach the subclass.
    EXPECT_FALSE(static_cast<HumanoidItemHolder*>(hands)->IsActive());
}

TEST_F(HumanoidItemHolderTest, TriggerRecognisesEveryKindOfCharacterHolder) {
    SceneObject* pad = scene.CreateObject("pad");
    auto* box = pad->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(2.0f);
    std::vector<HumanoidItemHolder*> entered;
    pad->AddComponent<HumanoidItemHolderTrigger>()->onEnter.AddListener(
        [&](HumanoidItemHolder* h) { entered.push_back(h); });
    HumanoidItemHolder* customer = MakeCharacter("customer", 2);
    auto* player = MakeCharacter<SwitchableHands>("player", 2, {-20, 0, 3});
    // The targets lie half a unit either side of the pad's origin, so both characters are inside
    // in the same frame.
    WalkTo(customer, {0, 0, 0.5f});
    WalkTo(player, {0, 0, -0.5f});
    Frames(1);
    EXPECT_EQ(entered, (std::vector<HumanoidItemHolder*>{customer, player}));

    // The lookup goes by name, so renaming the class means changing this string too.
    const ClassInfo* cls = ClassRegistry::Global().Find("HumanoidItemHolderTrigger");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->fields.size(), 3u) << "onEnter, onStay, onExit for the designer";
    EXPECT_NE(ClassRegistry::Global().Find("HumanoidItemHolder"), nullptr);
}

}  // namespace

}  // namespace humanoid_item_holder_test
