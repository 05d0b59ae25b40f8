/*
 * Checks which id a provider reports: its own id field until a shared string asset is assigned,
 * and that asset's current value from then on, so a later change to the asset shows through at
 * once.
 */
#include <gtest/gtest.h>

#include "frame/store/IDProvider_String.h"
#include "platform/core/Application.h"

namespace i_d_provider_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

TEST(IDProviderTest, SharedIdAssetWinsOverTheOwnId) {
    Application app;
    auto& shared = app.assets().Create<ScriptableString>("kitchenId");
    shared.value = "kitchen";
    auto* p = app.CreateScene("t").CreateObject("station")->AddComponent<IDProvider_String>();
    p->id = "own";
    // Ids are read through the base type, while the fields are set on the concrete component.
    IDProvider* asBase = p;
    EXPECT_FALSE(p->HasScriptableId());
    EXPECT_EQ(asBase->ID(), "own");
    p->scriptableId = &shared;
    EXPECT_TRUE(p->HasScriptableId());
    EXPECT_EQ(asBase->ID(), "kitchen");
    shared.SetValue("");  // an empty shared id still wins
    EXPECT_EQ(asBase->ID(), "");
}

}  // namespace

}  // namespace i_d_provider_test
