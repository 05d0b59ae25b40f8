/*
 * Keeps one runner component per application and starts sequences on it. The runner is found
 * through a Ref in the application's state, made on first request and marked to survive scene
 * loads.
 */
#include "frame/scheduling/SequenceRunner.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<SequenceRunner> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

SequenceRunner& SequenceRunner::instance() {
    Statics& s = S();
    if (SequenceRunner* r = s.instance.Get()) return *r;
    Application& app = Application::Current();
    Scene* scene = app.activeScene();
    SceneObject* o = (scene ? *scene : app.survivorScene()).CreateObject("SequenceRunner");
    app.KeepAcrossLoads(*o);
    auto* runner = o->AddComponent<SequenceRunner>();
    s.instance = Ref<SequenceRunner>(runner);
    return *runner;
}

SequenceHandle SequenceRunner::RunSequence(Sequence sequence) {
    return instance().StartSequence(std::move(sequence));
}

void SequenceRunner::StopSequenceOnRunner(SequenceHandle handle) {
    // Reads the stored Ref instead of calling instance(), so a stop request does not create a
    // runner.
    if (SequenceRunner* r = S().instance.Get()) r->StopSequence(handle);
}

void SequenceRunner::OnDestroyed() {
    Statics& s = S();
    // Only the registered runner clears the entry; destroying another one leaves it in place.
    if (s.instance.Get() == this) s.instance.Reset();
}

}  // namespace bistro::frame
