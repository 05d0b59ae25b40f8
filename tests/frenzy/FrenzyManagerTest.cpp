/*
 * Checks that the frenzy multiplier counts only while frenzy is on, that the static read gives 1
 * when no manager exists, and that switching frenzy shows or hides an effect object and notifies
 * listeners.
 */
#include <gtest/gtest.h>

#include "frenzy/FrenzyManager.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace frenzy_manager_test {

using namespace bistro;
using namespace bistro::frenzy;

namespace {

TEST(FrenzyManagerTest, EffectiveMultiplierAppliesOnlyWhileOnAndChangesAreAnnouncedOnce) {
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    EXPECT_FLOAT_EQ(FrenzyManager::CurrentEffectiveMultiplier(), 1.0f);  // no manager: no frenzy

    auto* frenzy = scene.CreateObject("Frenzy")->AddComponentWith<FrenzyManager>(
        [](FrenzyManager& f) { f.multiplier = 1.5f; });
    platform::SceneObject* effect = scene.CreateObject("Sparkles");
    scene.CreateObject("Fx")->AddComponentWith<FrenzyEffectManager>(
        [&](FrenzyEffectManager& e) { e.effect = platform::Ref<platform::SceneObject>(effect); });
    // One frame lets the components start; the effect object is hidden from then on, as frenzy is
    // off.
    app.Frame(0.02f);
    EXPECT_FALSE(effect->activeSelf());

    std::vector<std::string> seen;
    // Listeners are connected after that frame, so the list holds only what the switches below
    // raise.
    auto c1 = frenzy->ShelverUpdateRequested.Connect(
        [&](bool on) { seen.push_back(on ? "shelver on" : "shelver off"); });
    auto c2 = frenzy->StateChanged.Connect([&] { seen.push_back("changed"); });

    EXPECT_FLOAT_EQ(frenzy->EffectiveMultiplier(), 1.0f);
    frenzy->SetIsEnabled(true);
    // Setting the same state again must raise nothing.
    frenzy->SetIsEnabled(true);
    EXPECT_FLOAT_EQ(FrenzyManager::CurrentEffectiveMultiplier(), 1.5f);
    EXPECT_TRUE(effect->activeSelf());
    frenzy->SetIsEnabled(false);
    EXPECT_FLOAT_EQ(frenzy->EffectiveMultiplier(), 1.0f);
    EXPECT_FALSE(effect->activeSelf());
    // Order matters too: the shelver request comes before the general change event on each switch.
    EXPECT_EQ(seen, (std::vector<std::string>{"shelver on", "changed", "shelver off", "changed"}));
}

}  // namespace

}  // namespace frenzy_manager_test
