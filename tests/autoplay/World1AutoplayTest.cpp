// A few minutes of the shipped world 1 from a fresh save, played by the autoplayer through
// the joystick: customers are served from order to payment, the first pads unlock in the
// designed order, and every coin the cook earned came from a customer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "customers/Humanoid_Customer.h"
#include "customers/Register.h"
#include "economy/ResourceManager.h"
#include "economy/ResourceOffloader.h"
#include "platform/core/Application.h"
#include "progression/Unlockable.h"
#include "support/World1Boot.h"

namespace world1_autoplay_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr float kDt = 0.02f;

// What flows into and out of the places customers pay at (registers, tables' tips): every
// place holding cash is the source of an offloader.
struct PlaceLedger {
    struct Place {
        Ref<economy::ResourceManager> manager;
        int count = 0;
        bool isRegister = false;
        EventConnection updated;
    };
    std::map<const economy::ResourceManager*, Place> places;
    long long paidAtRegisters = 0, tips = 0, takenOut = 0;

    void Scan(Application& app) {
        for (economy::ResourceOffloader* o :
             app.FindObjectsOfType<economy::ResourceOffloader>(true)) {
            economy::ResourceManager* m = o->resourceManager.Get();
            if (!m || places.count(m)) continue;
            Place& p = places[m];
            p.manager = Ref<economy::ResourceManager>(m);
            for (customers::Register* r : app.FindObjectsOfType<customers::Register>(true)) {
                if (r->resourceManager.Get() == m) p.isRegister = true;
            }
            economy::ResourceInfo* kind = o->resource;
            p.updated = m->ResourcesUpdated().Connect([this, m, kind] { Changed(m, kind); });
            Changed(m, kind);  // a place first seen with cash in it was paid into already
        }
    }
    void Changed(const economy::ResourceManager* m, economy::ResourceInfo* kind) {
        Place& p = places[m];
        const int now = m->GetResourceCount(kind);
        const int d = now - p.count;
        p.count = now;
        if (d > 0) (p.isRegister ? paidAtRegisters : tips) += d;
        if (d < 0) takenOut += -d;
    }
    long long Remaining() const {
        long long n = 0;
        for (const auto& [m, p] : places) n += p.count;
        return n;
    }
};

struct World1AutoplayTest : ::testing::Test {
    PlaceLedger ledger;  // before the application: its teardown still moves cash
    long long customerPayments = 0;
    int checkedOut = 0;
    EventConnection checkedOutConnection;
    Application app{bistro::test::ShippedDataConfig()};

    ~World1AutoplayTest() override { checkedOutConnection.Reset(); }
};

TEST_F(World1AutoplayTest, FourMinutesServeCustomersUnlockTheFirstPadsInOrderAndConserveMoney) {
    ASSERT_TRUE(bistro::test::BootWorld1(app, kDt));
    autoplay::AutoPlayer& player = autoplay::AutoPlayer::Install(app);
    checkedOutConnection =
        customers::Humanoid_Customer::CheckedOut().Connect([this](customers::Humanoid_Customer* c) {
            ++checkedOut;
            customerPayments += c->Order().GetPrice();
        });
    const int seconds = 240;
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
        if (i % 50 == 0) ledger.Scan(app);
        app.Frame(kDt);
    }
    const autoplay::AutoPlayReport r = player.Report();

    EXPECT_GT(r.customersServed, 0);
    EXPECT_EQ(r.customersServed, checkedOut);
    ASSERT_GE(r.unlocks.size(), 2u)
        << r.customersServed << " served, " << r.cashEarned << " earned";
    // The designed order starts with the cheapest pads: the dish washer, then more seats.
    EXPECT_EQ(r.unlocks[0].id, "w1_unlock_dishWasher");
    EXPECT_EQ(r.unlocks[1].id, "w1_unlock_table1Seats");
    EXPECT_LE(r.unlocks[0].at, 120.0);
    EXPECT_LT(r.unlocks[0].at, r.unlocks[1].at);
    EXPECT_EQ(r.unlockablesUnlocked, static_cast<int>(r.unlocks.size()));
    EXPECT_EQ(r.unlockablesTotal, 24);

    // Money: customers paid at the registers and tipped at the tables; the cook earned
    // exactly what it picked up from there and spent no more than it earned.
    EXPECT_EQ(ledger.paidAtRegisters, customerPayments);
    EXPECT_EQ(r.cashEarned, ledger.paidAtRegisters + ledger.tips - ledger.Remaining());
    EXPECT_EQ(r.cashEarned, ledger.takenOut);
    EXPECT_LE(r.cashSpent, r.cashEarned);
    EXPECT_EQ(player.Brain().View().Cash(), r.cashEarned - r.cashSpent);
}

}  // namespace

}  // namespace world1_autoplay_test
