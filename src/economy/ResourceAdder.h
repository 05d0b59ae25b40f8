#pragma once
// A designer-wired one-shot payout: Add() credits `count` of `resource` to the manager in
// the slot, visibly from that manager's position.
#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class ResourceAdder : public platform::Component {
public:
    static constexpr const char* kClassName = "ResourceAdder";

    int count = 0;  // units of the resource [Limit: none]
    ResourceInfo* resource = nullptr;
    // Add asks the slot for its manager on every call, so the manager may change between calls.
    ScriptableResourceManager* scriptableResourceManager = nullptr;

    // Keeps no record of earlier calls: with a count of 50, calling it twice requests 50 twice.
    void Add();

    template <class B>
    static void Describe(B& b) {
        b.Field("count", &ResourceAdder::count);
        b.Field("resource", &ResourceAdder::resource);
        b.Field("scriptableResourceManager", &ResourceAdder::scriptableResourceManager);
        b.Method("Add", &ResourceAdder::Add);
        b.Rule("resource", "must name the kind to add",
               [](const ResourceAdder& a) { return a.resource != nullptr; });
        // Checks only the reference to the slot; a slot that holds no manager passes here and is
        // noticed in Add.
        b.Rule("scriptableResourceManager", "must name the slot of the manager to credit",
               [](const ResourceAdder& a) { return a.scriptableResourceManager != nullptr; });
    }
};

}  // namespace bistro::economy
