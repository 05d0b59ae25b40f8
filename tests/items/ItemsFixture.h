#pragma once
// A scene with item kinds, their templates and holders, built in code for the item tests.
#include <gtest/gtest.h>

#include <string>

#include "items/Formation_Grid.h"
#include "items/GenericItemHolder.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemInfo.h"
#include "items/ItemsClasses.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "testkit/Holders.h"
#include "testkit/ItemKinds.h"
#include "testkit/SceneObjects.h"

namespace bistro::test {

struct ItemsFixture : ::testing::Test {
    platform::Application app;
    platform::Scene& scene = app.CreateScene("items");
    items::ItemHelperData& flight = app.assets().Create<items::ItemHelperData>("ItemHelperData");

    ItemsFixture() {
        items::RegisterItemsClasses();
        flight.moveDuration = 0.25f;  // straight and linear, as built in; a binary fraction
    }

    // A kind with its own inactive template object, as a level keeps its originals.
    items::ItemInfo& MakeKind(const std::string& assetName, const std::string& id) {
        return testkit::ItemKind(app, scene, assetName, id, 4);
    }

    static items::IItem* Make(items::ItemInfo& kind) { return kind.Template()->Create(); }

    // A holder on a 1 x 1 grid stacking upwards one unit per item, at `position`.
    template <class H = items::GenericItemHolder>
    H* MakeHolder(const std::string& name, int capacity, bool moveFirst = false,
                  glm::vec3 position = glm::vec3(0.0f)) {
        return testkit::HolderOn<H>(testkit::Object(scene, name, position), capacity,
                                    glm::vec3(1.0f), [&](H& h) { h.moveFirst = moveFirst; });
    }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) app.Frame(dt);
    }
    // Enough frames for any flight of the fixture's tuning to land.
    void Land() { Frames(15); }
};

}  // namespace bistro::test
