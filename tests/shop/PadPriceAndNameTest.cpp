// The remote price of the travel pad and the name and icon a pad goes by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/DiningTable.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "progression/UnlockableClasses.h"
#include "progression/UpgradePack.h"
#include "services/remote/WorldTriggerRemote.h"
#include "shop/UnlockableMetadataProvider.h"
#include "shop/WorldTriggerUnlockablePriceOverrider.h"
#include "support/Pads.h"

namespace bistro::shop {
namespace pad_price_and_name_test {
namespace {

// Each test gets a fresh application, scene and price asset. `app` has to stay the first member,
// since `scene` and `remote` are references to objects it creates and members are initialised in
// the order they are declared.
class PadPriceAndNameTest : public ::testing::Test {
protected:
    PadPriceAndNameTest() { progression::RegisterUnlockableClasses(); }

    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    services::WorldTriggerRemote& remote =
        app.assets().Create<services::WorldTriggerRemote>("remote");
};

struct PriceCase {
    std::vector<int> prices;  // by world index; world 1 is played
    int expected;
};

TEST_F(PadPriceAndNameTest, TheRemotePriceReplacesTheDataPriceOnlyWhenAboveZero) {
    // Only the entry of the played world may count. In {0, 900} the 900 belongs to the next world,
    // so the zero is read and the pad stays at 505; picking up 900 would mean the wrong index was
    // used.
    const std::vector<PriceCase> cases = {
        {{}, 505},        // no price for this world (read as -1)
        {{0, 900}, 505},  // zero keeps the data's price
        {{-3}, 505},
        {{720}, 720},
    };
    for (const PriceCase& c : cases) {
        // The prices are in place before the overrider exists, which covers a remote value that
        // was fetched before the pad appeared.
        remote.remoteObject.prices = c.prices;
        progression::Unlockable* pad = test::MakePad(scene, {"travel", 505});
        // No frame runs between adding the component and reading the price, so the override has to
        // be applied within this call.
        pad->sceneObject().AddComponentWith<WorldTriggerUnlockablePriceOverrider>(
            [&](WorldTriggerUnlockablePriceOverrider& o) { o.remote = &remote; });
        EXPECT_EQ(pad->price, c.expected) << ::testing::PrintToString(c.prices);
        // Every case uses the same pad id, so the pad is destroyed before the next one is made.
        app.Destroy(&pad->sceneObject());
    }
}

TEST_F(PadPriceAndNameTest, AFetchedPriceAppliesToAPadAlreadyInTheWorld) {
    progression::Unlockable* pad = test::MakePad(scene, {"travel", 505});
    pad->sceneObject().AddComponentWith<WorldTriggerUnlockablePriceOverrider>(
        [&](WorldTriggerUnlockablePriceOverrider& o) { o.remote = &remote; });
    // The price list is still empty here, so the price from the pad's data stands.
    EXPECT_EQ(pad->price, 505);
    remote.remoteObject.prices = {640};
    // The new price is read straight after the event, without a frame in between, so the overrider
    // must react to the event itself.
    remote.Fetched.Raise();
    EXPECT_EQ(pad->price, 640);
}

TEST_F(PadPriceAndNameTest, APadIsNamedAfterWhatItBringsUnlessTheDesignerNamedIt) {
    auto& pack = app.assets().Create<progression::UpgradePack>("pack");
    pack.icon = "pack_stove";
    // Builds a pad root with one child, lets `build` put components on the child, and adds the
    // provider to the root last, when everything it might look for is there. The custom name and
    // icon are left unset.
    const auto provider = [&](const std::string& name, const auto& build) {
        platform::SceneObject* root = scene.CreateObject(name);
        platform::SceneObject* inner = scene.CreateObject(name + "-inner");
        inner->transform().SetParent(&root->transform());
        // Because the child is inactive, the provider's search must cover inactive children; one
        // that skipped them would give the fallback for the table and the station as well.
        inner->SetActive(false);  // what a locked pad brings is not in the world yet
        build(*inner);
        return root->AddComponentWith<UnlockableMetadataProvider>(
            [](UnlockableMetadataProvider& m) {
                m.diningTableName = "Table";
                m.diningTableIcon = "icon_seat";
                m.cookingTableName = "Station";
                m.fallbackName = "Something";
                m.fallbackIcon = "star";
            });
    };
    auto* table =
        provider("t", [](platform::SceneObject& o) { o.AddComponent<customers::DiningTable>(); });
    EXPECT_EQ(table->GetName(), "Table");
    EXPECT_EQ(table->GetIcon(), "icon_seat");
    // The station also carries an upgrade pack. Its name comes from the cooking table, while its
    // icon is the one of the pack.
    auto* station = provider("s", [&](platform::SceneObject& o) {
        o.AddComponent<kitchen::CookingTable>();
        o.AddComponentWith<progression::UpgradePackManager>(
            [&](progression::UpgradePackManager& m) { m.pack = &pack; });
    });
    EXPECT_EQ(station->GetName(), "Station");
    EXPECT_EQ(station->GetIcon(), "pack_stove");
    auto* bare = provider("b", [](platform::SceneObject&) {});
    EXPECT_EQ(bare->GetName(), "Something");
    EXPECT_EQ(bare->GetIcon(), "star");
    // These are set after the fallback values were read, so the provider may not keep an earlier
    // answer.
    bare->customName = "Terrace";
    bare->customIcon = "icon_door";
    EXPECT_EQ(bare->GetName(), "Terrace");
    EXPECT_EQ(bare->GetIcon(), "icon_door");
}

}  // namespace
}  // namespace pad_price_and_name_test
}  // namespace bistro::shop
