/*
 * Keeps the installed interface test and the list of cover tests in per-application state, each
 * under its own slot type, so callers need only the Application to reach them.
 */
#include "platform/ui/PointerOverInterface.h"

#include "platform/core/Application.h"

namespace bistro::platform {

namespace {
struct TestSlot {
    std::unique_ptr<PointerOverInterface> test;
};
}  // namespace

PointerOverInterface& PointerOverInterface::Of(Application& app) {
    TestSlot& slot = app.State<TestSlot>();
    if (!slot.test) slot.test = std::make_unique<PointerOverNothing>();
    return *slot.test;
}

void PointerOverInterface::Set(Application& app, std::unique_ptr<PointerOverInterface> test) {
    // Replacing destroys the previous test, so a reference taken earlier from Of dangles; a null
    // pointer makes the next Of install PointerOverNothing.
    app.State<TestSlot>().test = std::move(test);
}

namespace {
struct CoverSlot {
    std::vector<ScreenCovers::Test> tests;
};
}  // namespace

void ScreenCovers::Add(Application& app, Test test) {
    app.State<CoverSlot>().tests.push_back(std::move(test));
}

bool ScreenCovers::Covered(Application& app, glm::vec2 screenPoint) {
    for (const Test& t : app.State<CoverSlot>().tests)
        if (t(screenPoint)) return true;
    return false;
}

bool PointerOverRects::IsOverInterface(glm::vec2 p) {
    // Recorded before the search, so misses are kept too.
    queries_.push_back(p);
    for (const Rect& r : rects_) {
        if (p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y) return true;
    }
    return false;
}

}  // namespace bistro::platform
