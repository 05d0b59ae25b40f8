/*
 * Test components that write each hook call to a journal as a line of tag and hook name, so a test
 * can compare the order of calls across several components. Recorders given the same Journal
 * append to one list, and their tags tell them apart. TickingRecorder adds the per-frame and
 * physics hooks, which a plain Recorder leaves out of the journal.
 */
#pragma once
// A logging fake: components append what happened to a shared journal.
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace bistro::test {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    void Clear() { lines.clear(); }
};

// Records every lifecycle hook as "<tag>.<hook>".
class Recorder : public platform::Component {
public:
    explicit Recorder(Journal* j = nullptr, std::string t = "") : journal(j), tag(std::move(t)) {}
    // Not owned: the journal must outlive the component, whose OnDestroyed still writes to it.
    // Null turns logging off.
    Journal* journal = nullptr;
    std::string tag;

    void OnCreated() override { Log("created"); }
    void OnEnabled() override { Log("enabled"); }
    void OnFirstActivated() override { Log("first"); }
    void OnDisabled() override { Log("disabled"); }
    void OnDestroyed() override { Log("destroyed"); }
    void OnApplicationPause(bool p) override { Log(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { Log("quit"); }

protected:
    void Log(const char* what) {
        if (journal) journal->Add(tag + "." + what);
    }
};

// Also ticks.
class TickingRecorder : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override { Log("update"); }
    void LateUpdate() override { Log("late"); }
    void PhysicsStep() override { Log("physics"); }
};

}  // namespace bistro::test
