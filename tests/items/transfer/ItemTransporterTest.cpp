/*
 * Follows a cart that shuttles crates from a dock to a store and derives its timing from what can
 * be seen from outside. The fixture advances the application frame by frame and records when the
 * load jumps from empty to full and when the target gains a crate; the timing test compares the
 * gaps between those moments. The refill time is read when a cart starts, so raising the upgrade
 * affects later carts. A last test, without the fixture, runs the registered data rules on a cart
 * and its target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/upgrades/UpgradeInfo_Float.h"
#include "items/ItemTransferClasses.h"
#include "items/ItemTransporter.h"
#include "items/ItemsClasses.h"
#include "items/TypedItemHolderSaveManager.h"
#include "items/transfer/TransferFixture.h"

namespace item_transporter_test {

using namespace bistro;
using namespace bistro::items;
using platform::Ref;
using platform::SceneObject;

namespace {

struct ItemTransporterTest : test::TransferFixture {
    ItemInfo& crate = MakeKind("Crate", "crate");
    frame::UpgradeInfo_Float* refill = &app.assets().Create<frame::UpgradeInfo_Float>("RefillUp");
    SceneObject* from = scene.CreateObject("dock");
    SceneObject* to = scene.CreateObject("store");
    // Null until the first MakeCart, which creates it; later carts share it, and their capacity
    // argument has no effect.
    GenericItemHolder* target = nullptr;

    ItemTransporterTest() {
        refill->key = "refillUp";
        // Refilling takes 1 s at the first level and 3 s after one upgrade.
        refill->values = {{1.0f, {0}}, {3.0f, {100}}};
        // 10 units from the dock at the origin, which is 2 s of travel at 5 units a second.
        to->transform().SetPosition({10, 0, 0});
        // A turn the dock does not have, so a cart that took the store's rotation can be told from
        // one left unturned.
        to->transform().SetEulerAngles({0, 90, 0});
    }

    // A cart carrying 3 crates at 5 units a second, unloading one every 0.5 s.
    ItemTransporter* MakeCart(const char* name, int targetCapacity) {
        if (!target) target = MakeHolder("storeShelf", targetCapacity, false, {10, 0, 2});
        // The load sits on the cart's own object, so it travels with it.
        GenericItemHolder* load = MakeHolder(name, 3);
        return load->sceneObject().AddComponentWith<ItemTransporter>([&](ItemTransporter& t) {
            t.itemHolder = Ref<GenericItemHolder>(load);
            t.itemInfo = &crate;
            t.targetItemHolder = Ref<GenericItemHolder>(target);
            t.from = Ref<SceneObject>(from);
            t.to = Ref<SceneObject>(to);
            t.linearSpeed = 5.0f;
            t.refillDurationUpgrade = refill;
            t.interval = 0.5f;
        });
    }
    static GenericItemHolder& LoadOf(ItemTransporter* t) { return *t->itemHolder.Get(); }

    // Frame times at which the cart's load went from empty to full.
    std::vector<double> refills;
    std::vector<double> unloads;  // frame times at which the target gained an item
    void Run(ItemTransporter* cart, double seconds) {
        // Rounded, because a quotient of such fractions may fall just below the whole number and a
        // plain cast would then lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / 0.02));
        for (int i = 0; i < frames; ++i) {
            // Counts are taken before the frame; comparing them after it dates a change to that
            // frame.
            const int loadBefore = LoadOf(cart).TotalItemCount();
            const int targetBefore = target->TotalItemCount();
            app.Frame(0.02f);
            if (loadBefore == 0 && LoadOf(cart).TotalItemCount() == 3)
                refills.push_back(app.time().time);
            // One entry per crate gained, so two in the same frame would record the same time
            // twice.
            for (int n = targetBefore; n < target->TotalItemCount(); ++n)
                unloads.push_back(app.time().time);
        }
    }
};

TEST_F(ItemTransporterTest, CyclesAndReadsTheRefillTimeOnceWhenStarted) {
    ItemTransporter* cart = MakeCart("cart", 100);
    Run(cart, 0.02);
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_EQ(LoadOf(cart).UsableItemCount(), 3) << "filled at once, no flights";
    // Placed at the dock, then the first frame's 0.1 units towards the store.
    EXPECT_LT(glm::distance(cart->transform().position(), glm::vec3(0.1f, 0, 0)), 1e-5f);
    const glm::quat facing = to->transform().rotation();
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1.
    EXPECT_GT(std::abs(glm::dot(cart->transform().rotation(), facing)), 0.9999f);

    Run(cart, 1.0);
    refill->Upgrade();  // 1 s -> 3 s, while the cart runs
    // Ends at 2.22 s: the cart arrived at about 2 s and the first crate leaves at about 2.5 s, so
    // it is standing at the store.
    Run(cart, 1.2);
    EXPECT_EQ(cart->transform().position(), to->transform().position()) << "arrives exactly";
    // Ends at 13.22 s, just past the third refill at about 13 s.
    Run(cart, 11.0);

    // Per cycle: 2 s out, three crates 0.5 s apart, 2 s back, 1 s wait: 6.5 s, and a frame
    // here and there for each arrival and wait to be noticed.
    ASSERT_EQ(refills.size(), 3u);
    EXPECT_NEAR(refills[1] - refills[0], 6.5, 0.1);
    EXPECT_NEAR(refills[2] - refills[1], 6.5, 0.1) << "the raised upgrade waits for a restart";
    ASSERT_GE(unloads.size(), 6u);
    EXPECT_NEAR(unloads[0] - refills[0], 2.5, 0.05);
    EXPECT_NEAR(unloads[1] - unloads[0], 0.5, 0.03);
    EXPECT_NEAR(unloads[2] - unloads[1], 0.5, 0.03);
    EXPECT_GT(std::abs(glm::dot(cart->transform().rotation(), facing)), 0.9999f);

    // A cart started now reads the raised value.
    ItemTransporter* second = MakeCart("second", 100);
    // Both carts keep running, but Run records refills only for the cart it is given.
    refills.clear();
    // With a 1 s refill the second load would come after 6.5 s, within this span; with 3 s it
    // takes 2 + 1.5 + 2 + 3 = 8.5 s.
    Run(second, 7.5);
    ASSERT_EQ(refills.size(), 1u);
    Run(second, 2.0);
    ASSERT_EQ(refills.size(), 2u);
    EXPECT_NEAR(refills[1] - refills[0], 8.5, 0.1);
}

TEST_F(ItemTransporterTest, WaitsAtTheTargetWhileItIsFull) {
    ItemTransporter* cart = MakeCart("cart", 2);
    // Long enough for three normal cycles of 6.5 s, so a single refill shows that the cart never
    // went back.
    Run(cart, 20.0);
    EXPECT_EQ(LoadOf(cart).TotalItemCount(), 1);
    EXPECT_EQ(cart->transform().position(), to->transform().position());
    EXPECT_EQ(refills.size(), 1u);

    ASSERT_NE(target->ReleaseUsableItem(), nullptr);
    // Shorter than the 0.5 s unloading interval, which must not start over when room appears.
    Run(cart, 0.1);
    EXPECT_EQ(LoadOf(cart).TotalItemCount(), 0) << "the last crate goes as soon as there is room";
    Run(cart, 0.5);
    EXPECT_LT(cart->transform().position().x, 10.0f) << "on the way back";
}

}  // namespace

namespace {

// Data that would strand a shuttle or a restore is refused when checked, not at run time.
TEST(ItemDataRulesTest, ShuttleTargetsAndSavedHoldersMustKnowTheirKind) {
    platform::Application app;
    // No fixture registers the classes here, and the rules are looked up in the registry by class
    // name.
    items::RegisterItemsClasses();
    items::RegisterItemTransferClasses();
    auto& crate = app.assets().Create<ItemInfo>("Crate");
    auto& scene = app.CreateScene("t");
    auto* shelf = scene.CreateObject("shelf")->AddComponent<TypedItemHolder>();
    // Returns the field and message of each rule the object fails. The class must be registered,
    // since the lookup result is dereferenced directly.
    auto failing = [](const platform::Object& o, const char* cls) {
        std::vector<std::string> fields;
        for (const auto& rule : platform::ClassRegistry::Global().Find(cls)->rules)
            if (!rule.check(&o)) fields.push_back(rule.field + " " + rule.message);
        return fields;
    };

    EXPECT_FALSE(TypedItemHolderSaveManager::RestorableKindKnown(shelf));
    // Other fields stay unset, so further rules may fail as well; the checks therefore look for
    // one message.
    ItemTransporter cart;
    cart.itemInfo = &crate;
    cart.targetItemHolder = platform::Ref<GenericItemHolder>(shelf);
    const std::vector<std::string> refused = failing(cart, "ItemTransporter");
    EXPECT_EQ(std::count_if(refused.begin(), refused.end(),
                            [](const std::string& f) {
                                return f.find("must accept the kind") != std::string::npos;
                            }),
              1);

    shelf->SetAllowedItems(&crate);
    EXPECT_TRUE(TypedItemHolderSaveManager::RestorableKindKnown(shelf));
    for (const std::string& f : failing(cart, "ItemTransporter"))
        EXPECT_EQ(f.find("must accept the kind"), std::string::npos);
}

}  // namespace

}  // namespace item_transporter_test
