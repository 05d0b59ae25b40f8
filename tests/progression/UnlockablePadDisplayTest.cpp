#include <gtest/gtest.h>

#include <string>

#include "../economy/EconomyFixture.h"
#include "characters/player/PlayerTrigger.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/store/IDProvider_String.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/visual/Renderer.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableClasses.h"
#include "progression/UnlockablePadDisplay.h"

namespace bistro::progression {
namespace unlockable_pad_display_test {
namespace {

const platform::Color kGreen{0, 1, 0, 1};
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};

class UnlockablePadDisplayTest : public economy::test::EconomyTest {
protected:
    UnlockablePadDisplayTest() {
        RegisterUnlockableClasses();
        slot = &app.assets().Create<economy::ScriptableResourceManager>("PlayerPurse");
        // The pad as the prefab lays it out: the display on the pad's root finds its
        // Unlockable there and draws on children of the payment area.
        platform::SceneObject* root = scene.CreateObject("pad");
        platform::SceneObject* area = scene.CreateObject("area");
        area->transform().SetParent(&root->transform(), false);
        trigger = area->AddComponent<characters::PlayerTrigger>();
        text = area->AddComponent<platform::Text>();
        fill = area->AddComponent<platform::Image>();
        ring = area->AddComponent<platform::MeshRenderer>();
        auto* idp = root->AddComponentWith<frame::IDProvider_String>(
            [](frame::IDProvider_String& p) { p.id = "stove2"; });
        pad = root->AddComponentWith<Unlockable>([&](Unlockable& u) {
            u.content = platform::Ref<platform::SceneObject>(area);
            u.requiredResource = cash;
            u.price = 1200;
            u.priceRatioPerPayment = 0.05f;  // 60 a payment
            u.unlockTrigger = platform::Ref<characters::PlayerTrigger>(trigger);
            u.idProvider = platform::Ref<frame::IDProvider>(idp);
            u.playerScriptableResourceManager = slot;
        });
        root->AddComponentWith<UnlockablePadDisplay>([&](UnlockablePadDisplay& d) {
            d.priceText = platform::Ref<platform::Text>(text);
            d.fill = platform::Ref<platform::Image>(fill);
            d.ring = platform::Ref<platform::MeshRenderer>(ring);
            d.affordableColor = kGreen;
            d.unaffordableColor = kGrey;
        });
        Step();
    }

    economy::ScriptableResourceManager* slot = nullptr;
    characters::PlayerTrigger* trigger = nullptr;
    platform::Text* text = nullptr;
    platform::Image* fill = nullptr;
    platform::MeshRenderer* ring = nullptr;
    Unlockable* pad = nullptr;
};

// The purse is pointed at after the pad started, as a world does at run time, and every
// change reaches the display through the notifications alone.
TEST_F(UnlockablePadDisplayTest, FollowsPaymentsAndThePurseItIsPointedAtLater) {
    EXPECT_EQ(text->text, "1.2K");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(ring->material.color, kGrey) << "no purse yet";

    economy::ResourceManager* purse = MakeManager("player", {}, false);
    Step();
    purse->AddResource(cash, 59, true);
    slot->SetManager(purse);
    EXPECT_EQ(ring->material.color, kGrey) << "59 does not cover a payment of 60";
    purse->AddResource(cash, 1, true);
    EXPECT_EQ(ring->material.color, kGreen);

    trigger->onStay.Invoke(nullptr);
    EXPECT_EQ(pad->PaidPrice(), 60);
    EXPECT_EQ(text->text, "1.1K") << "1,140 left, never rounded up";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.05f);
    EXPECT_EQ(ring->material.color, kGrey) << "the purse is empty after paying";

    // Near the end a smaller remainder is all the purse has to cover.
    pad->SetPaidPrice(1190);
    purse->AddResource(cash, 10, true);
    pad->UpdateUnlockState(false);
    EXPECT_EQ(text->text, "10");
    EXPECT_EQ(ring->material.color, kGreen);

    // A purse the slot no longer names is not listened to.
    economy::ResourceManager* other = MakeManager("other", {}, false);
    Step();
    slot->SetManager(other);
    EXPECT_EQ(ring->material.color, kGrey);
    purse->AddResource(cash, 500, true);
    EXPECT_EQ(ring->material.color, kGrey);
}

}  // namespace
}  // namespace unlockable_pad_display_test
}  // namespace bistro::progression
