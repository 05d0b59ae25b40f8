/*
 * Checks how tickets are counted and spent through static calls, with a real purse behind them. A
 * test puts a purse into the slot, creates the helper that reads the slot, runs a frame and then
 * starts to listen, in that order, so events from the setup are not counted. The tests then
 * compare the purse's balance, the stored number of used tickets and the events heard.
 */
#include <gtest/gtest.h>

#include "../economy/EconomyFixture.h"
#include "economy/ScriptableResourceManager.h"
#include "rewarded/RewardedClasses.h"
#include "rewarded/TicketHelper.h"

namespace bistro::rewarded {
namespace ticket_helper_test {
namespace {

using economy::ResourceManager;
using economy::ResourcePack;

class TicketHelperTest : public economy::test::EconomyTest {
protected:
    TicketHelperTest() {
        RegisterRewardedClasses();
        // The slot starts without a purse; a test fills it with SetManager before it makes the
        // helper.
        slot = &app.assets().Create<economy::ScriptableResourceManager>("Purse");
    }

    TicketHelper* MakeHelper(const char* name = "tickets") {
        return scene.CreateObject(name)->AddComponentWith<TicketHelper>([&](TicketHelper& t) {
            t.scriptableResourceManager = slot;
            t.ticket = tickets;
        });
    }
    ResourceManager* MakePurse(const std::string& id, std::int64_t ticketCount) {
        ResourceManager* m = MakeManager(id, {}, false);
        // The purse gets a frame before tickets go in. For a count of 0 nothing is added at all.
        Step();
        if (ticketCount > 0) m->AddResource(tickets, ticketCount, true);
        return m;
    }

    struct Heard {
        int used = 0;
        int availability = 0;
    };
    Heard heard;
    std::vector<platform::EventConnection> connections;
    // Meant for one call in a test, as a second one would count each event twice.
    void Watch() {
        connections.push_back(TicketHelper::TicketUsed().Connect([this] { ++heard.used; }));
        connections.push_back(
            TicketHelper::AvailabilityChanged().Connect([this] { ++heard.availability; }));
    }

    economy::ScriptableResourceManager* slot = nullptr;
};

TEST_F(TicketHelperTest, WithoutAnInstanceNothingIsSpent) {
    // These calls are static and must answer with no helper in the scene.
    EXPECT_FALSE(TicketHelper::TryUseTicket());
    EXPECT_EQ(TicketHelper::GetCurrentTicketCount(), 0);
    EXPECT_FALSE(TicketHelper::IsAvailable());
    EXPECT_EQ(TicketHelper::UsedTicketCount(), 0);
}

TEST_F(TicketHelperTest, TheLastTicketIsSpentOnceAndMakesTicketsUnavailable) {
    ResourceManager* purse = MakePurse("purse", 1);
    slot->SetManager(purse);
    MakeHelper();
    Step();
    Watch();
    ASSERT_TRUE(TicketHelper::IsAvailable());
    EXPECT_EQ(TicketHelper::GetCurrentTicketCount(), 1);

    EXPECT_TRUE(TicketHelper::TryUseTicket());
    EXPECT_EQ(purse->GetResourceCount(tickets), 0);
    EXPECT_FALSE(TicketHelper::IsAvailable());
    EXPECT_EQ(heard.used, 1);
    EXPECT_EQ(heard.availability, 1);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(app.prefs().GetInt("usedTicketCount", -1), 1);

    EXPECT_FALSE(TicketHelper::TryUseTicket()) << "no ticket left";
    EXPECT_EQ(heard.used, 1);
    EXPECT_EQ(TicketHelper::UsedTicketCount(), 1);
}

TEST_F(TicketHelperTest, AvailabilityIsRaisedOnlyWhenItChanges) {
    ResourceManager* purse = MakePurse("purse", 0);
    slot->SetManager(purse);
    MakeHelper();
    Step();
    Watch();
    EXPECT_FALSE(TicketHelper::IsAvailable());

    purse->AddResource(tickets, 2, true);
    purse->AddResource(tickets, 3, true);
    EXPECT_TRUE(TicketHelper::IsAvailable());
    EXPECT_EQ(heard.availability, 1) << "0 -> 2 changes it, 2 -> 5 does not";
    // Going from 5 to 4 still leaves tickets, so this spend raises no change of availability.
    EXPECT_TRUE(TicketHelper::TryUseTicket());
    EXPECT_EQ(heard.availability, 1);
    EXPECT_EQ(TicketHelper::GetCurrentTicketCount(), 4);
}

TEST_F(TicketHelperTest, FollowsThePurseInItsSlot) {
    ResourceManager* first = MakePurse("first", 2);
    ResourceManager* second = MakePurse("second", 0);
    slot->SetManager(first);
    TicketHelper* helper = MakeHelper();
    Step();
    Watch();
    ASSERT_TRUE(TicketHelper::IsAvailable());

    // Swapping a purse of 2 for an empty one is itself a change of availability, the one event
    // counted below. The spend is refused although the first purse still holds its 2 tickets; with
    // the 1 added later it ends at 3.
    slot->SetManager(second);
    EXPECT_EQ(helper->CurrentResourceManager(), second);
    EXPECT_FALSE(TicketHelper::IsAvailable());
    EXPECT_FALSE(TicketHelper::TryUseTicket());
    first->AddResource(tickets, 1, true);
    EXPECT_EQ(heard.availability, 1) << "the former purse is no longer heard";
    EXPECT_EQ(first->GetResourceCount(tickets), 3);
}

TEST_F(TicketHelperTest, ALaterInstanceRemovesItself) {
    slot->SetManager(MakePurse("purse", 1));
    TicketHelper* first = MakeHelper("first");
    MakeHelper("second");
    Step();
    EXPECT_EQ(TicketHelper::Instance(), first);
    // The search includes inactive objects, so a second helper that was merely switched off would
    // still be counted.
    EXPECT_EQ(app.FindObjectsOfType<TicketHelper>(true).size(), 1u);
}

}  // namespace
}  // namespace ticket_helper_test
}  // namespace bistro::rewarded
