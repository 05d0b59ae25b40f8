/*
 * Builds a small economy for tests: the constructor registers the component classes first, then
 * creates two kinds and the database that sorts them into shared and world-specific. A manager
 * from MakeManager loads during a later Step, so a test can attach a CarrierLog or write a save
 * between creation and the first frame. Saved reads back the stored text, which lets a test
 * compare the store with the live contents.
 */
#pragma once
// A scene with two resource kinds (shared "tickets", world-specific "cash"), their database
// and helpers that build resource managers as a level would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyClasses.h"
#include "economy/ResourceInfoDatabase.h"
#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "frame/events/FrameEventClasses.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "frame/store/IDProvider_String.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::economy::test {

// Counts a carrier's notifications and keeps the last ResourceAdded arguments.
struct CarrierLog {
    int updated = 0;
    int added = 0;
    int removed = 0;
    ResourcePack lastAdded;
    glm::vec3 lastPosition{0.0f};
    // The lambdas behind these connections capture this, so a log has to stay at its address once
    // it watches something; a copy would leave them counting into the old object.
    std::vector<platform::EventConnection> connections;

    void Watch(IResourceCarrier& c) {
        connections.push_back(c.ResourcesUpdated().Connect([this] { ++updated; }));
        connections.push_back(
            c.ResourceAdded().Connect([this](const ResourcePack& p, glm::vec3 pos) {
                ++added;
                lastAdded = p;
                lastPosition = pos;
            }));
    }
    void Watch(ResourceManager& m) {
        // The cast selects the interface overload. Without it the call would pick this same method
        // again and recurse without end.
        Watch(static_cast<IResourceCarrier&>(m));
        connections.push_back(
            m.ResourceRemoved.Connect([this](const ResourcePack&) { ++removed; }));
    }
    // Clears the counters only; lastAdded, lastPosition and the connections stay as they are.
    void Reset() { updated = added = removed = 0; }
};

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        frame::RegisterFrameEventClasses();
        frame::RegisterFrameSchedulingClasses();
        RegisterEconomyClasses();
        cash = MakeKind("Cash", "cash");
        tickets = MakeKind("Tickets", "tickets");
        database = &app.assets().Create<ResourceInfoDatabase>("Resources");
        database->sharedResourceInfos = {tickets};
        database->worldSpecificResourceInfos = {cash};
    }

    ResourceInfo_Generic* MakeKind(const std::string& name, const std::string& id) {
        auto* k = &app.assets().Create<ResourceInfo_Generic>(name);
        k->id = id;
        k->icon = id + "Icon";
        return k;
    }

    // A manager with an id, loaded at the next frame (its first activation).
    ResourceManager* MakeManager(const std::string& id, std::vector<ResourcePack> defaults = {},
                                 bool save = true, glm::vec3 position = glm::vec3(0.0f)) {
        platform::SceneObject* o = scene.CreateObject("manager-" + id);
        o->transform().SetPosition(position);
        // The provider comes first because the manager's configuration below takes a reference to
        // it.
        auto* idp = o->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
        return o->AddComponentWith<ResourceManager>([&](ResourceManager& m) {
            m.save = save;
            m.idProvider = platform::Ref<frame::IDProvider>(idp);
            m.defaultResources = std::move(defaults);
            m.resourceInfoDatabase = database;
        });
    }

    std::string Saved(const std::string& id) {
        // The fallback text differs from an empty string, so a missing key can be told from a key
        // that holds nothing.
        return app.prefs().GetString("resources_" + id, "<absent>");
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(kFrame);
    }

    static constexpr float kFrame = 0.0625f;  // exact in binary, so times add up exactly

    platform::Application app;
    // Initialised from app, so it must stay declared after it.
    platform::Scene& scene = app.CreateScene("t");
    ResourceInfo_Generic* cash = nullptr;
    ResourceInfo_Generic* tickets = nullptr;
    ResourceInfoDatabase* database = nullptr;
};

}  // namespace bistro::economy::test
