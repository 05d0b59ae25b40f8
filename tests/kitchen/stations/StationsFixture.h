#pragma once
// Cooking tables built in code around one station kind each, with cooks whose models carry an
// animator and two hand bones. Frames are 1/64 s and every duration is a binary fraction, so
// phase waits end on exact frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters/CharactersClasses.h"
#include "characters/HumanoidClasses.h"
#include "characters/InputCamerasClasses.h"
#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "frame/upgrades/UpgradeInfo_Float.h"
#include "items/Formation_Grid.h"
#include "items/GenericItemHolder.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemInfo.h"
#include "items/ItemsClasses.h"
#include "items/TypedItemHolder.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/ChefManagerImpl.h"
#include "kitchen/CookingTable.h"
#include "kitchen/CookingTableIngredientHolder.h"
#include "kitchen/KitchenClasses.h"
#include "kitchen/stations/StationClasses.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/ParticleEffect.h"
#include "testkit/Holders.h"
#include "testkit/ItemKinds.h"

namespace bistro::test {

struct StationsFixture : ::testing::Test {
    using State = kitchen::ChefManagerImpl::StateEnum;
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr float kFlight = 0.5f;    // every holder's transfer time
    static constexpr float kDuration = 3.0f;  // the chef manager's D

    // A cook: the humanoid, the animator of the model it wears and the model's hand bones.
    struct Cook {
        characters::Humanoid* humanoid = nullptr;
        platform::Animator* animator = nullptr;
        platform::Transform* rightHand = nullptr;
        platform::Transform* leftHand = nullptr;
    };

    struct Station {
        kitchen::CookingTable* table = nullptr;
        kitchen::ChefManagerBase* manager = nullptr;
        kitchen::ChefManagerImpl* kind = nullptr;
        std::vector<kitchen::CookingTableIngredientHolder*> inputs;
        items::TypedItemHolder* dishes = nullptr;
    };

    // Every phase change of the station watched, with the game time of the frame it fell in.
    std::vector<std::pair<State, double>> transitions;
    platform::EventConnection watch;

    platform::Application app;
    platform::Scene& scene = app.CreateScene("stations");
    items::ItemHelperData& flight = app.assets().Create<items::ItemHelperData>("ItemHelperData");
    platform::AnimatorController& controller =
        app.assets().Create<platform::AnimatorController>("CookController");
    frame::UpgradeInfo_Float& cookTime = app.assets().Create<frame::UpgradeInfo_Float>("CookTime");
    // The holders a station kind was given; all of them are empty once a run is over.
    std::vector<items::GenericItemHolder*> stationHolders;

    StationsFixture() {
        platform::RegisterAnimationClasses();
        frame::RegisterFrameSchedulingClasses();
        items::RegisterItemsClasses();
        characters::RegisterCharactersClasses();
        characters::RegisterInputCamerasClasses();
        characters::RegisterHumanoidClasses();
        kitchen::RegisterKitchenClasses();
        kitchen::RegisterStationClasses();
        flight.moveDuration = kFlight;
        platform::AnimatorState idle;
        idle.name = "Idle";
        controller.states = {idle};
        cookTime.key = "cookTime";
        cookTime.values = {{kDuration, {0}}};
    }

    items::ItemInfo& Kind(const std::string& name) { return testkit::ItemKind(app, scene, name); }

    platform::SceneObject* Part(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(position);
        return o;
    }

    template <class H = items::GenericItemHolder>
    H* Holder(const std::string& name, glm::vec3 position, int capacity = 3,
              const std::function<void(H&)>& configure = {}) {
        return testkit::HolderOn<H>(Part(name, position), capacity, glm::vec3(1.0f), [&](H& h) {
            if (configure) configure(h);
        });
    }

    // A holder of the station kind itself, placed apart from the table.
    items::GenericItemHolder* StationHolder(const std::string& name) {
        const float x = 2.0f + static_cast<float>(stationHolders.size());
        stationHolders.push_back(Holder(name, glm::vec3(x, 1.0f, 0.0f)));
        return stationHolders.back();
    }

    platform::Animator* AnimatorPart(const std::string& name) {
        auto* a = Part(name)->AddComponent<platform::Animator>();
        a->controller = &controller;
        return a;
    }

    platform::ParticleEffect* Particle(const std::string& name) {
        return Part(name)->AddComponentWith<platform::ParticleEffect>(
            [](platform::ParticleEffect& p) {
                p.looping = true;
                p.playOnEnable = false;
            });
    }

    // A table with one ingredient holder per kind and a chef manager on a child object that
    // carries the station kind `addKind` puts there; built switched off, then activated.
    Station MakeStation(
        const std::vector<items::ItemInfo*>& ingredients, items::ItemInfo& dish,
        const std::function<kitchen::ChefManagerImpl*(platform::SceneObject&)>& addKind) {
        Station s;
        platform::SceneObject* root = Part("Table");
        root->SetActive(false);
        for (std::size_t i = 0; i < ingredients.size(); ++i) {
            auto* h = Holder<kitchen::CookingTableIngredientHolder>(
                "Input" + std::to_string(i), glm::vec3(-2.0f - static_cast<float>(i), 0.0f, 0.0f),
                2, [&](kitchen::CookingTableIngredientHolder& in) {
                    in.ingredientInfo = ingredients[i];
                });
            h->transform().SetParent(&root->transform(), true);
            s.inputs.push_back(h);
        }
        s.dishes = Holder<items::TypedItemHolder>("Dishes", glm::vec3(0.0f, 0.0f, -3.0f));
        s.dishes->transform().SetParent(&root->transform(), true);
        platform::SceneObject* managerObject = Part("ChefManager");
        managerObject->transform().SetParent(&root->transform(), false);
        s.kind = addKind(*managerObject);
        s.manager = managerObject->AddComponentWith<kitchen::ChefManagerBase>(
            [&](kitchen::ChefManagerBase& m) {
                m.durationUpgrade = &cookTime;
                m.chefPosition = Part("ChefPosition", glm::vec3(0.0f, 0.0f, 1.0f));
            });
        s.table = root->AddComponentWith<kitchen::CookingTable>([&](kitchen::CookingTable& t) {
            for (auto* h : s.inputs) t.ingredientHolders.emplace_back(h);
            t.dishHolder = s.dishes;
            t.chefManager = s.manager;
            t.dishInfo = &dish;
        });
        kitchen::ChefManagerImpl* kind = s.kind;
        watch = kind->StateChanged.Connect(
            [this, kind] { transitions.emplace_back(kind->CurrentState(), app.time().time); });
        root->SetActive(true);
        return s;
    }

    // One ingredient into each of the table's holders, placed at once; the items given.
    std::vector<items::IItem*> Feed(const Station& s) {
        std::vector<items::IItem*> given;
        for (auto* h : s.inputs) {
            items::IItem* item = h->ingredientInfo->Template()->Create();
            EXPECT_TRUE(items::ItemHelper::AddItemImmediate(item, h));
            given.push_back(item);
        }
        return given;
    }

    // A cook wearing a model whose rig names its hand bones with a prefix.
    Cook MakeCook(const std::string& name, glm::vec3 position) {
        Cook c;
        platform::SceneObject* body = Part(name, position);
        auto* manager = body->AddComponent<characters::HumanoidGraphicManager>();
        c.humanoid = body->AddComponent<characters::Humanoid>();
        platform::SceneObject* model = Part(name + "Model");
        auto* graphic = model->AddComponent<characters::HumanoidGraphic>();
        platform::SceneObject* rig = Part("Rig");
        rig->transform().SetParent(&model->transform(), false);
        c.animator = rig->AddComponent<platform::Animator>();
        c.animator->controller = &controller;
        platform::SceneObject* right = Part("rig:RightHand");
        right->transform().SetParent(&rig->transform(), false);
        right->transform().SetLocalPosition(glm::vec3(0.4f, 1.0f, 0.3f));
        right->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
        platform::SceneObject* left = Part("rig:LeftHand");
        left->transform().SetParent(&rig->transform(), false);
        left->transform().SetLocalPosition(glm::vec3(-0.4f, 1.0f, 0.5f));
        manager->SetHumanoidGraphic(graphic);
        c.rightHand = &right->transform();
        c.leftHand = &left->transform();
        return c;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(kDt);
    }
    // Frames until one starts at or after game time `t`.
    void RunUntil(double t) {
        while (app.time().time < t) app.Frame(kDt);
    }
    // Frames until the station reaches `state`; false if it does not within `maxFrames`.
    bool StepUntilState(const Station& s, State state, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (s.kind->CurrentState() == state) return true;
            app.Frame(kDt);
        }
        return s.kind->CurrentState() == state;
    }
    // Game time at which the watched station last entered `state`, or -1.
    double EnteredAt(State state) const {
        for (auto it = transitions.rbegin(); it != transitions.rend(); ++it)
            if (it->first == state) return it->second;
        return -1.0;
    }
};

}  // namespace bistro::test
