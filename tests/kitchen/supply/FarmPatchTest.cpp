/*
 * Takes a farm patch through ripe, harvested, growing and ripe again, and checks that the crop
 * holder, the plant's height and the dummy holder agree at each stage. A harvest is a direct call
 * of EnterCallback with the receiving hands; the crop then flies over, and Land lets it arrive.
 * The patch counts as harvested only if the hands accept the crop, so full or refusing hands must
 * leave it ripe.
 */
#include <gtest/gtest.h>

#include "items/ItemsFixture.h"
#include "kitchen/supply/FarmPatch.h"
#include "kitchen/supply/FarmPatchDummyItemHolder.h"
#include "staff/StaffItemHolder_Typed.h"

namespace farm_patch_test {

using namespace bistro;
using namespace bistro::test;

namespace {

struct FarmPatchTest : ItemsFixture {
    items::ItemInfo& carrot = MakeKind("Carrot", "carrot");
    items::HumanoidItemHolder* hands = MakeHolder<items::HumanoidItemHolder>("Hands", 2);
    items::TypedItemHolder* crop = MakeHolder<items::TypedItemHolder>("Crop", 1);
    platform::SceneObject* plant = scene.CreateObject("Plant");
    platform::SceneObject* low = scene.CreateObject("Low");
    platform::SceneObject* high = scene.CreateObject("High");
    kitchen::FarmPatch* patch = nullptr;
    kitchen::FarmPatchDummyItemHolder* dummy = nullptr;
    int grown = 0;

    FarmPatchTest() {
        low->transform().SetPosition(glm::vec3(0, -1, 0));
        high->transform().SetPosition(glm::vec3(0, 1, 0));
        platform::SceneObject* o = scene.CreateObject("Patch");
        // Switched off while it is put together, so the fields, the onGrown listener and the dummy
        // holder are in place before the patch becomes active. The first ripening is therefore
        // counted, and the tests start with grown at 1.
        o->SetActive(false);
        patch = o->AddComponentWith<kitchen::FarmPatch>([&](kitchen::FarmPatch& p) {
            p.itemInfo = &carrot;
            p.itemHolder = platform::Ref<items::TypedItemHolder>(crop);
            p.plant = platform::Ref<platform::SceneObject>(plant);
            p.plantFrom = platform::Ref<platform::SceneObject>(low);
            p.plantTo = platform::Ref<platform::SceneObject>(high);
            p.growthDuration = 10.0f;
            p.onGrown.AddListener([this] { ++grown; });
        });
        dummy = o->AddComponent<kitchen::FarmPatchDummyItemHolder>();
        o->SetActive(true);
        Frames(1);
    }
};

TEST_F(FarmPatchTest, StartsRipeWithOneCropOfItsKind) {
    EXPECT_TRUE(patch->IsGrown());
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(crop->UsableItemCount(), 1);
    EXPECT_TRUE(crop->HasUsableItem(&carrot));
    EXPECT_EQ(dummy->UsableItemCount(), 1);
    EXPECT_EQ(dummy->TotalItemCount(), 1);
    EXPECT_EQ(plant->transform().position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(patch->ItemInfo(), &carrot);
}

TEST_F(FarmPatchTest, AHarvestedPatchRegrowsOverItsDurationAndThenGrowsOneCrop) {
    patch->EnterCallback(hands);
    Land();
    EXPECT_TRUE(hands->HasUsableItem(&carrot));
    EXPECT_FALSE(patch->IsGrown());
    EXPECT_EQ(crop->TotalItemCount(), 0);

    // 235 frames are 4.7 s; the flight waited out by Land makes up the rest of the 5 s, since
    // growth already runs during it.
    Frames(235);  // 5 s after the harvest: half grown
    EXPECT_NEAR(patch->Growth(), 0.5f, 0.01f);
    // The plant moves from y = -1 to y = 1, so half growth puts it at -1 + 0.5 * 2 = 0. The
    // tolerance is twice that of the growth because the path is 2 units long.
    EXPECT_NEAR(plant->transform().position().y, 0.0f, 0.02f);
    EXPECT_EQ(dummy->UsableItemCount(), 0);
    EXPECT_FALSE(dummy->HasItem()) << "a growing patch counts as an empty holder";

    Frames(244);  // 9.88 s
    EXPECT_FALSE(patch->IsGrown());
    EXPECT_EQ(grown, 1);
    Frames(12);  // 10.12 s
    EXPECT_TRUE(patch->IsGrown());
    EXPECT_EQ(grown, 2);
    EXPECT_EQ(crop->UsableItemCount(), 1);
    EXPECT_EQ(dummy->UsableItemCount(), 1);
    Frames(50);
    EXPECT_EQ(grown, 2) << "raised once per ripening";
}

TEST_F(FarmPatchTest, AHarvestIntoFullOrRefusingHandsLeavesTheCropAndThePatchRipe) {
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(carrot), hands));
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(carrot), hands));
    auto* refusing = MakeHolder<staff::StaffItemHolder_Typed>("Refusing", 3);
    refusing->SetCurrentTaskCapacity(3);  // room, but no kind allowed
    // Two different reasons to refuse: the first holder has both places taken, the second has room
    // for three but accepts no kind. The second pass relies on the first leaving the patch ripe.
    for (items::HumanoidItemHolder* h :
         {hands, static_cast<items::HumanoidItemHolder*>(refusing)}) {
        SCOPED_TRACE(h->sceneObject().name());
        patch->EnterCallback(h);
        Land();
        EXPECT_TRUE(patch->IsGrown());
        EXPECT_EQ(crop->UsableItemCount(), 1);
    }
    EXPECT_EQ(refusing->TotalItemCount(), 0);
    EXPECT_EQ(grown, 1);
}

TEST_F(FarmPatchTest, TheDummyHolderTakesNothing) {
    // Refused although the kind matches the crop: the dummy only reports the patch's state.
    EXPECT_FALSE(dummy->TryAddItem(Make(carrot)));
}

}  // namespace

}  // namespace farm_patch_test
