/*
 * Checks a manager whose contents come from the save of an id, so a place can be shown and
 * credited from its saved text. The tests first seed the store, through SetSavedResources or with
 * raw preference text, then point the component at an id with SetId and compare counts, raised
 * events and the JSON left behind. The last test credits the same store through the utility
 * functions, with no manager object at all.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/FakeResourceManager.h"
#include "economy/ResourceManagerUtilities.h"
#include "platform/core/Log.h"

namespace bistro::economy::test {
namespace fake_resource_manager_test {
namespace {

class FakeResourceManagerTest : public EconomyTest {
protected:
    // The object sits at (4, 5, 6) so that an addition made without a position can be recognised
    // by where it is reported.
    FakeResourceManager* MakeFake() {
        platform::SceneObject* o = scene.CreateObject("world-screen");
        o->transform().SetPosition({4, 5, 6});
        return o->AddComponentWith<FakeResourceManager>(
            [&](FakeResourceManager& f) { f.resourceInfoDatabase = database; });
    }
};

TEST_F(FakeResourceManagerTest, ShowsTheSavedContentsOfItsId) {
    ResourceManager::SetSavedResources("w2", {{cash, 30}, {tickets, 1}});
    FakeResourceManager* fake = MakeFake();
    CarrierLog log;
    log.Watch(*fake);

    fake->SetId("w2");
    EXPECT_EQ(log.updated, 1);
    EXPECT_EQ(fake->GetResourceCount(cash), 30);
    EXPECT_TRUE(fake->HasResource(tickets, 1));
    EXPECT_FALSE(fake->HasResource(tickets, 2));
    ASSERT_EQ(fake->Resources().size(), 2u);

    // With nothing stored under w3, the 30 cash of w2 must disappear, and the change of id still
    // notifies.
    fake->SetId("w3");  // never saved
    EXPECT_EQ(log.updated, 2);
    EXPECT_TRUE(fake->Resources().empty());
    EXPECT_EQ(fake->GetResourceCount(cash), 0);
}

TEST_F(FakeResourceManagerTest, ADamagedSaveIsReportedOncePerIdNotOnEveryRead) {
    app.prefs().SetString("resources_w2", "not json");
    FakeResourceManager* fake = MakeFake();
    // Capturing starts before SetId, so the single warning is counted whether the text is parsed
    // there or at the first read.
    platform::ScopedLogCapture log;
    fake->SetId("w2");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fake->GetResourceCount(cash), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
}

TEST_F(FakeResourceManagerTest, AddingCreditsTheSaveThenNotifies) {
    ResourceManager::SetSavedResources("w2", {{tickets, 1}});
    FakeResourceManager* fake = MakeFake();
    fake->SetId("w2");
    std::vector<std::string> order;
    int countSeenOnAdded = -1;
    auto c1 = fake->ResourcesUpdated().Connect([&] { order.push_back("updated"); });
    auto c2 = fake->ResourceAdded().Connect([&](const ResourcePack& p, glm::vec3 pos) {
        order.push_back("added");
        countSeenOnAdded = p.count;
        EXPECT_EQ(p.resourceInfo, cash);
        EXPECT_EQ(pos, glm::vec3(4, 5, 6));
    });

    fake->AddResource(cash, 25);
    // The store is compared straight after the call, with no separate save step. The new kind goes
    // behind the one already listed.
    EXPECT_EQ(Saved("w2"), R"({"list":[{"id":"tickets","count":1},{"id":"cash","count":25}]})");
    EXPECT_EQ(order, (std::vector<std::string>{"updated", "added"}));
    EXPECT_EQ(countSeenOnAdded, 0) << "the pack only names the kind";

    // The handler above is still connected and expects (4, 5, 6), so the explicit position has to
    // match it.
    fake->AddResource(cash, 5, glm::vec3(4, 5, 6));
    EXPECT_EQ(fake->GetResourceCount(cash), 30);
}

TEST_F(FakeResourceManagerTest, RemovingIsNotSupported) {
    ResourceManager::SetSavedResources("w2", {{cash, 30}});
    FakeResourceManager* fake = MakeFake();
    fake->SetId("w2");
    CarrierLog log;
    log.Watch(*fake);
    platform::ScopedLogCapture capture;
    fake->RemoveResource(cash, 10);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "not implemented"));
    EXPECT_EQ(fake->GetResourceCount(cash), 30);
    EXPECT_EQ(log.updated + log.added, 0);
}

TEST_F(FakeResourceManagerTest, UtilitiesCreditAManagerThatIsNotLoaded) {
    ResourceManagerUtilities::AddResourceToResourceManager(cash, 7, "w4", database);
    EXPECT_EQ(Saved("w4"), R"({"list":[{"id":"cash","count":7}]})")
        << "nothing saved yet: a new list";
    // An entry of the same kind is merged, 7 + 3 = 10, while a new kind is appended.
    ResourceManagerUtilities::AddResourcePackToResourceManager({cash, 3}, "w4", database);
    ResourceManagerUtilities::AddResourcePackToResourceManager({tickets, 2}, "w4", database);
    EXPECT_EQ(Saved("w4"), R"({"list":[{"id":"cash","count":10},{"id":"tickets","count":2}]})");
}

}  // namespace
}  // namespace fake_resource_manager_test
}  // namespace bistro::economy::test
