/*
 * Credits the manager found through the slot at the moment of the call; a missing slot and an
 * empty one both end in a warning.
 */
#include "economy/ResourceAdder.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::economy {

void ResourceAdder::Add() {
    ResourceManager* m = scriptableResourceManager ? scriptableResourceManager->Manager() : nullptr;
    if (!m) {
        platform::Log::Warning("ResourceAdder on \"{}\": the slot holds no manager; nothing added",
                               sceneObject().name());
        return;
    }
    m->AddResource(resource, count);
}

}  // namespace bistro::economy
