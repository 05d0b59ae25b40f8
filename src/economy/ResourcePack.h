#pragma once
// An amount of one resource kind, and its saved form (the kind by id).
#include <cstdint>
#include <string>

#include "economy/ResourceInfo.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

struct SerializableResourcePack {
    std::string id;
    std::int64_t count = 0;  // units of the resource [Limit: none]

    template <class B>
    static void Describe(B& b) {
        b.Field("id", &SerializableResourcePack::id);
        b.Field("count", &SerializableResourcePack::count);
    }
};

struct ResourcePack {
    ResourceInfo* resourceInfo = nullptr;
    // Changed in place by the manager that holds the pack; 64-bit, as a purse's earnings
    // pass 2^31. Units [Limit: none]
    std::int64_t count = 0;

    ResourcePack() = default;
    ResourcePack(ResourceInfo* info, std::int64_t n) : resourceInfo(info), count(n) {}

    // The kind's Id and the count; an empty id when the pack names no kind.
    SerializableResourcePack GetSerializable() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("resourceInfo", &ResourcePack::resourceInfo);
        b.Field("count", &ResourcePack::count);
    }
};

}  // namespace bistro::economy
