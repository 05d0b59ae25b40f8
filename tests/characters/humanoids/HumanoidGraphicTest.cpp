/*
 * Checks how a character's model is swapped, turned and hooked up for inverse kinematics, and how
 * model infos are dealt at random and stored. The fixture builds a customer with a holder child
 * and a manager, then listens to the manager's Unset and Set events. Both handlers append to one
 * log, so a test can compare the whole order of a swap as a list of strings. Models come from
 * pooled templates, and the info tests work on assets that wrap such templates.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "characters/humanoids/IKPassRelay.h"
#include "characters/humanoids/ScriptableHumanoidGraphicInfoList.h"
#include "characters/humanoids/Turning.h"
#include "frame/scheduling/Pool.h"

namespace humanoid_graphic_test {

using namespace bistro;
using namespace bistro::platform;
using characters::HumanoidGraphic;
using characters::HumanoidGraphicInfo;
using characters::HumanoidGraphicManager;
using characters::ScriptableHumanoidGraphicInfoList;
using characters::Turning;

namespace {

struct HumanoidGraphicTest : test::HumanoidFixture {
    std::vector<std::string> log;
    HumanoidGraphicManager* manager = nullptr;
    SceneObject* holder = nullptr;

    // The holder sits 0.1 above the customer at (2, 0, 1), so a model placed at the holder's
    // origin stands at world (2, 0.1, 1), as the swap test expects.
    HumanoidGraphicTest() {
        SceneObject* o = scene.CreateObject("Customer");
        o->transform().SetPosition(glm::vec3(2, 0, 1));
        holder = scene.CreateObject("GraphicHolder");
        holder->transform().SetParent(&o->transform(), false);
        holder->transform().SetLocalPosition(glm::vec3(0, 0.1f, 0));
        manager = o->AddComponentWith<HumanoidGraphicManager>(
            [&](HumanoidGraphicManager& m) { m.humanoidGraphicHolder = Ref<SceneObject>(holder); });
        manager->Unset.Add(this, &HumanoidGraphicTest::OnUnset);
        manager->Set.Add(this, &HumanoidGraphicTest::OnSet);
    }
    // The argument is null when no model was worn before, which logs as "unset none".
    void OnUnset(HumanoidGraphic* g) { log.push_back("unset " + NameOf(g)); }
    void OnSet(HumanoidGraphic* g) {
        // Listeners of Set already see the new model placed and worn.
        log.push_back("set " + NameOf(g) +
                      (g && g->sceneObject().activeInHierarchy() ? " live" : ""));
    }
    static std::string NameOf(HumanoidGraphic* g) { return g ? g->sceneObject().name() : "none"; }

    // The name serves as asset name, template name and key at once. The key is the prefix of the
    // stored settings, as in "Skater_locked".
    HumanoidGraphicInfo& Info(const std::string& name) {
        auto& info = app.assets().Create<HumanoidGraphicInfo>(name);
        info.graphicTemplate = Ref<HumanoidGraphic>(ModelTemplate(name));
        info.key = name;
        return info;
    }
};

TEST_F(HumanoidGraphicTest, SwappingTheModelUnsetsTheOldOneAndPlacesTheNewOneUnderTheHolder) {
    HumanoidGraphic* chefTemplate = ModelTemplate("Chef");
    HumanoidGraphic* first = chefTemplate->Get<HumanoidGraphic>(false);
    // Scale and position start away from their defaults, so the checks below pass only if the
    // manager resets them when it takes the model.
    first->transform().SetLocalScale(glm::vec3(3.0f));
    first->transform().SetLocalPosition(glm::vec3(5, 5, 5));
    manager->SetHumanoidGraphic(first);
    EXPECT_EQ(manager->GetHumanoidGraphic(), first);
    EXPECT_EQ(first->transform().parent(), &holder->transform());
    EXPECT_EQ(first->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(first->transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(first->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(first->transform().position(), glm::vec3(2, 0.1f, 1));

    HumanoidGraphic* second = ModelTemplate("Waiter")->Get<HumanoidGraphic>(false);
    manager->SetHumanoidGraphic(second);
    EXPECT_FALSE(first->sceneObject().activeSelf());
    EXPECT_TRUE(first->IsFree()) << "the old model went back to its pool";
    manager->SetHumanoidGraphic(second);  // the same model again changes nothing
    manager->SetHumanoidGraphic(nullptr);
    // Three real changes give three pairs, with the unset before its set. The repeated call with
    // the second model adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"unset none", "set Chef 1 live", "unset Chef 1",
                                             "set Waiter 1 live", "unset Waiter 1", "set none"}));
    Step();
    EXPECT_EQ(chefTemplate->Get<HumanoidGraphic>(false), first) << "and is handed out again";
}

TEST_F(HumanoidGraphicTest, GradualForwardTurnsAtThreeSixtyDegreesASecondAndEndsExactly) {
    Step();  // a frame's time to turn by
    holder->transform().SetForward(glm::vec3(0, 0, 1));
    glm::vec3 wanted(1, 0, 0);
    // The direction is passed as a function that reads the local by reference, so assigning the
    // local later redirects the running turn. The local must outlive that turn.
    manager->GradualSetGraphicForward([&wanted] { return wanted; });
    // Turned once when started, 7.2 degrees, then once a frame.
    EXPECT_NEAR(Turning::Angle(holder->transform().forward(), glm::vec3(0, 0, 1)), 7.2f, 1e-3f);
    // One turn at the start and five more frames make 6 * 7.2 = 43.2 degrees.
    Step(5);
    EXPECT_NEAR(Turning::Angle(holder->transform().forward(), glm::vec3(0, 0, 1)), 43.2f, 1e-2f);
    wanted = glm::vec3(-1, 0, 0);  // asked anew every frame
    // From 43.2 degrees on the +x side, -x is 133.2 degrees away, or 19 turns of 7.2, so 40 frames
    // are ample.
    Step(40);
    EXPECT_LT(test::DistSq(holder->transform().forward(), glm::vec3(-1, 0, 0)), 1e-12f)
        << "snapped onto it";

    // A new turn replaces the one in progress.
    manager->GradualSetGraphicForward([] { return glm::vec3(0, 0, 1); });
    // If the first turn survived, it would keep pulling the holder back toward +z and the heading
    // would not settle on -z.
    manager->GradualSetGraphicForward([] { return glm::vec3(0, 0, -1); });
    Step(40);
    EXPECT_NEAR(Turning::Angle(holder->transform().forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-4f);

    // The given direction need not have unit length; its heading is what counts.
    manager->SetGraphicForward(glm::vec3(1, 0, 1));
    EXPECT_NEAR(Turning::Angle(holder->transform().forward(), glm::vec3(1, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(HumanoidGraphicTest, TheModelsRelayIsMadeOnceOnItsAnimatorAndPassesTheIKPass) {
    HumanoidGraphic* g = ModelTemplate("Chef")->Get<HumanoidGraphic>(true);
    characters::IKPassRelay* relay = g->GetIKPassRelay();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(&relay->sceneObject(), &g->GetAnimator()->sceneObject());
    EXPECT_EQ(g->GetIKPassRelay(), relay);
    int passes = 0;
    EventConnection c = relay->IKPass.Connect([&](int) { ++passes; });
    Step(3);
    EXPECT_EQ(passes, 3);
}

TEST_F(HumanoidGraphicTest, RandomModelsAreDealtFromABagSoEachComesOnceARound) {
    auto& list = app.assets().Create<ScriptableHumanoidGraphicInfoList>("Customers");
    // An empty list yields no value instead of failing.
    EXPECT_EQ(list.GetRandom(), std::nullopt);
    list.value = {&Info("A"), &Info("B"), &Info("C")};
    for (int round = 0; round < 4; ++round) {
        std::set<HumanoidGraphicInfo*> dealt;
        // The set drops duplicates, so a size of 3 proves that no model repeated within the round.
        // Independent draws would manage that in just 6 of 27 cases.
        for (int i = 0; i < 3; ++i) dealt.insert(list.GetRandom().value());
        EXPECT_EQ(dealt.size(), 3u) << "round " << round;
    }
    // Reset starts a fresh round: one draw, a reset, then three draws cover all three.
    list.GetRandom();
    // Without the reset two models would be left in the round, and the third draw below would open
    // a new one and could repeat.
    list.Reset();
    std::set<HumanoidGraphicInfo*> dealt;
    for (int i = 0; i < 3; ++i) dealt.insert(list.GetRandom().value());
    EXPECT_EQ(dealt.size(), 3u);
}

TEST_F(HumanoidGraphicTest, LockAndWatchCountLiveInTheStoreUnderTheModelsKey) {
    HumanoidGraphicInfo& info = Info("Skater");
    info.isLockedByDefault = true;
    info.myType = HumanoidGraphicInfo::Type::ad;
    // Nothing has been stored yet, so the default decides.
    EXPECT_TRUE(info.IsLocked());
    EXPECT_TRUE(info.IsAd());
    EXPECT_EQ(info.WatchCount(), 0);
    info.SetIsLocked(false);
    info.SetWatchCount(2);
    // The fallback of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(app.prefs().GetInt("Skater_locked", -1), 0);
    EXPECT_EQ(app.prefs().GetInt("Skater_watchCount", -1), 2);
    EXPECT_FALSE(info.IsLocked());
}

}  // namespace

}  // namespace humanoid_graphic_test
