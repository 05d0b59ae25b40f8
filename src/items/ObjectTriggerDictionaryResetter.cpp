/*
 * Keeps one resetter per application and turns each scene load into a ResetDictionaries event.
 * Instance() records the resetter's handle in the application's state, and OnDestroyed clears it
 * so that a later call can build a new one.
 */
#include "items/ObjectTriggerDictionaryResetter.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::items {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<ObjectTriggerDictionaryResetter> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

ObjectTriggerDictionaryResetter* ObjectTriggerDictionaryResetter::Existing() {
    return S().instance.Get();
}

ObjectTriggerDictionaryResetter& ObjectTriggerDictionaryResetter::Instance() {
    Statics& s = S();
    if (ObjectTriggerDictionaryResetter* r = s.instance.Get()) return *r;
    Application& app = Application::Current();
    Scene* scene = app.activeScene();
    // Without an active scene the object is created in the survivor scene instead.
    SceneObject* o = (scene ? *scene : app.survivorScene()).CreateObject(kObjectName);
    app.KeepAcrossLoads(*o);
    auto* resetter = o->AddComponent<ObjectTriggerDictionaryResetter>();
    s.instance = Ref<ObjectTriggerDictionaryResetter>(resetter);
    return *resetter;
}

void ObjectTriggerDictionaryResetter::OnCreated() {
    sceneLoaded_ = app().SceneLoaded.Connect([this](Scene& scene) { OnSceneLoaded(scene); });
}

void ObjectTriggerDictionaryResetter::OnDestroyed() {
    // The connected lambda captures `this`, so the connection must not outlast the component.
    sceneLoaded_.Reset();
    Statics& s = S();
    // Destroying a resetter other than the recorded one leaves the handle alone.
    if (s.instance.Get() == this) s.instance.Reset();
}

void ObjectTriggerDictionaryResetter::OnSceneLoaded(Scene&) {
    ResetDictionaries.Raise();
}

}  // namespace bistro::items
