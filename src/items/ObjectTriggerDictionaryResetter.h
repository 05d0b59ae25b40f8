#pragma once
// Empties the collider lookups of every object trigger after each scene load: colliders of
// the previous scene are gone, and a collider that resolved to "none" may belong to a
// holder in the new one. One per application, on its own surviving object, created when
// first asked for.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::items {

class ObjectTriggerDictionaryResetter : public platform::Component {
public:
    static constexpr const char* kClassName = "ObjectTriggerDictionaryResetter";
    static constexpr const char* kObjectName = "_ObjectTriggerDictionaryResetter";

    // Raised after every scene load.
    platform::Event<> ResetDictionaries;

    // The instance, created (on a new surviving object) when there is none.
    static ObjectTriggerDictionaryResetter& Instance();
    // The instance if one exists; never creates it.
    static ObjectTriggerDictionaryResetter* Existing();

    void Register(void (*reset)()) { ResetDictionaries.Add(reset); }

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B&) {}

private:
    void OnSceneLoaded(platform::Scene& scene);

    platform::EventConnection sceneLoaded_;
};

}  // namespace bistro::items
