/*
 * Covers how a resource kind chooses its pictures, how the database finds kinds by id, and how a
 * reward reaches a manager through a shared slot asset. The slot is the link in the last test: a
 * setter component puts the purse into it, and the adder looks there whenever Add is called, so
 * neither knows the other.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/ResourceAdder.h"
#include "economy/ResourceInfo_Cash.h"
#include "economy/ScriptableResourceManager.h"
#include "economy/ScriptableResourceManagerSetter.h"
#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Log.h"

namespace bistro::economy::test {
namespace resource_info_test {
namespace {

class ResourceInfoTest : public EconomyTest {};

TEST_F(ResourceInfoTest, GenericHighlightFallsBackToTheIcon) {
    EXPECT_EQ(cash->HighlightedIcon(), "cashIcon");
    cash->highlightedIcon = "cashGlow";
    EXPECT_EQ(cash->HighlightedIcon(), "cashGlow");
    // A generic kind ignores the world index and gives its one icon.
    EXPECT_EQ(cash->GetWorldSpecificIcon(3), "cashIcon");
}

TEST_F(ResourceInfoTest, CashPicturesFollowTheCurrentWorldClamped) {
    auto* c = &app.assets().Create<ResourceInfo_Cash>("WorldCash");
    c->icons = {"w1", "w2", "w3"};
    // Indices outside the list take the nearest end: -2 gives the first picture and 9 the last of
    // three.
    EXPECT_EQ(c->GetWorldSpecificIcon(-2), "w1");
    EXPECT_EQ(c->GetWorldSpecificIcon(1), "w2");
    EXPECT_EQ(c->GetWorldSpecificIcon(9), "w3");
    EXPECT_EQ(c->Graphics(), nullptr) << "no models listed";

    // No index is stored yet, which counts as world 0. The stored index is read at each call, so
    // the next lookup follows the change at once.
    EXPECT_EQ(c->Icon(), "w1");
    app.prefs().SetInt(frame::WorldIndexManager::kCurrentWorldIndexKey, 2);
    EXPECT_EQ(c->Icon(), "w3");
    EXPECT_EQ(c->HighlightedIcon(), "w3");
}

TEST_F(ResourceInfoTest, DatabaseLooksUpSharedFirst) {
    EXPECT_EQ(database->FindById("cash"), cash);
    // An unknown id gives null, so callers have to check the result.
    EXPECT_EQ(database->FindById("gems"), nullptr);
    EXPECT_TRUE(database->IsResourceInfoShared(tickets));
    EXPECT_FALSE(database->IsResourceInfoShared(cash));
    EXPECT_TRUE(database->IsResourceInfoWorldSpecific(cash));
}

TEST_F(ResourceInfoTest, AdderCreditsTheManagerInTheSlotVisibly) {
    auto* slot = &app.assets().Create<ScriptableResourceManager>("PlayerPurse");
    ResourceManager* purse = MakeManager("player", {}, false, {0, 1, 0});
    scene.CreateObject("slot-setter")
        ->AddComponentWith<ScriptableResourceManagerSetter>(
            [&](ScriptableResourceManagerSetter& s) {
                s.slot = slot;
                s.resourceManager = platform::Ref<ResourceManager>(purse);
            });
    auto* adder =
        scene.CreateObject("reward")->AddComponentWith<ResourceAdder>([&](ResourceAdder& a) {
            a.count = 40;
            a.resource = cash;
            a.scriptableResourceManager = slot;
        });
    // The setter is a component and gets a frame to fill the slot before it is read.
    Step();
    EXPECT_EQ(slot->Manager(), purse);
    CarrierLog log;
    log.Watch(*purse);

    adder->Add();
    EXPECT_EQ(purse->GetResourceCount(cash), 40);
    EXPECT_EQ(log.added, 1);
    EXPECT_EQ(log.lastPosition, glm::vec3(0, 1, 0));

    // Destroying the purse must clear the slot as well, or the next Add would credit a dead
    // object.
    app.Destroy(&purse->sceneObject());
    EXPECT_EQ(slot->Manager(), nullptr);
    platform::ScopedLogCapture capture;
    adder->Add();
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1)
        << "an empty slot is reported, not a crash";
}

}  // namespace
}  // namespace resource_info_test
}  // namespace bistro::economy::test
