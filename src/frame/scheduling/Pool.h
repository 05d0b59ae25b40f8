#pragma once
// The free instances of one template. One pool per template per application, made on first
// use on a new object "Pool-<template name>" in the active scene; the pool goes with that
// scene, and the next request builds a fresh one.
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "frame/scheduling/PooledComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::frame {

class Pool : public platform::Component {
public:
    static constexpr const char* kClassName = "Pool";

    // Template handle -> its pool. Entries whose pool was destroyed are dropped on lookup.
    using PoolMap = std::unordered_map<std::uint64_t, platform::Ref<Pool>>;
    static const PoolMap& pools();

    // The template's pool, made (with the template's initialPoolSize or `count` instances)
    // when it has none. Null for a null template.
    static Pool* GetPool(PooledComponent* poolTemplate);
    static Pool* GetPool(PooledComponent* poolTemplate, int count);

    platform::Ref<PooledComponent> poolTemplate;                  // the template this pool serves
    std::deque<platform::Ref<PooledComponent>> objects;           // free, oldest first
    std::vector<platform::Ref<PooledComponent>> disabledObjects;  // freed since the last frame

    // The oldest free instance, growing the pool by the template's initialPoolSize (at
    // least one) when none is free. Null when the template is gone or cannot be copied.
    PooledComponent* Take(bool enable);
    // Makes n new free instances.
    void Grow(int n);

    // Freed instances return under the pool's object here: re-parenting is not allowed while
    // an object is being deactivated, which is when they are freed.
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("template", &Pool::poolTemplate);
    }

private:
    static Pool* GetPool(PooledComponent* poolTemplate, std::optional<int> count);
    void OnFreed(PooledComponent& instance);

    std::vector<platform::EventConnection> connections_;
    int madeCount_ = 0;
};

}  // namespace bistro::frame
