/*
 * Keeps one running flag per application in its State store, so setter and reader share it through
 * the app passed in.
 */
#include "tutorial/TutorialFlag.h"

#include "platform/core/Application.h"

namespace bistro::tutorial {

namespace {

struct Statics {
    bool running = false;
};

}  // namespace

bool IsTutorialRunning(platform::Application& app) {
    return app.State<Statics>().running;
}

void SetTutorialRunning(platform::Application& app, bool running) {
    app.State<Statics>().running = running;
}

}  // namespace bistro::tutorial
