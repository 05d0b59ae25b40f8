#pragma once
// An amount of one resource kind, and its saved form (the kind by id).
#include <string>

#include "economy/ResourceInfo.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

struct SerializableResourcePack {
    std::string id;
    int count = 0;  // units of the resource [Limit: none]

    template <class B>
    static void Describe(B& b) {
        b.Field("id", &SerializableResourcePack::id);
        b.Field("count", &SerializableResourcePack::count);
    }
};

struct ResourcePack {
    ResourceInfo* resourceInfo = nullptr;
    int count = 0;  // changed in place by the manager that holds the pack; units [Limit: none]

    ResourcePack() = default;
    ResourcePack(ResourceInfo* info, int n) : resourceInfo(info), count(n) {}

    // The kind's Id and the count; an empty id when the pack names no kind.
    SerializableResourcePack GetSerializable() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("resourceInfo", &ResourcePack::resourceInfo);
        b.Field("count", &ResourcePack::count);
    }
};

}  // namespace bistro::economy
