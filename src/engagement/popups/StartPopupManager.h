#pragma once
// Opens the start popups once per run, shortly after the first game scene starts: two frames
// after its first activation it goes down `popups` in order, opens each that says it is
// available, waits until it is closed and then pauses `interval` game seconds; unavailable
// ones are skipped without a pause. Finished is raised after the last one, or at once by a
// manager activated later in the same run (a later scene). The once-per-run flag is not
// stored: each application start shows the popups again.
#include <vector>

#include "engagement/popups/StartPopup.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/sequence/Sequence.h"

namespace bistro::engagement {

class StartPopupManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "StartPopupManager";

    std::vector<StartPopup*> popups;
    float interval = 0.5f;  // game seconds after each closed popup [Limit: >= 0]
    platform::Event<> Finished;

    bool hasCurrentPopupClosed() const { return hasCurrentPopupClosed_; }
    // Whether the popups have been started in this run.
    static bool hasOpened();

    // Runs the popup sequence now (also for designer-wired calls).
    void OpenPopups();

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("popups", &StartPopupManager::popups);
        b.Field("interval", &StartPopupManager::interval);
        b.Method("OpenPopups", &StartPopupManager::OpenPopups);
        b.Rule("interval", "must not be negative",
               [](const StartPopupManager& m) { return m.interval >= 0.0f; });
        b.Rule("popups", "must not contain an empty entry", [](const StartPopupManager& m) {
            for (const StartPopup* p : m.popups)
                if (!p) return false;
            return true;
        });
    }

private:
    platform::Sequence StartAfterTwoFrames();
    platform::Sequence RunPopups();
    void OnPopupClosed() { hasCurrentPopupClosed_ = true; }

    bool hasCurrentPopupClosed_ = false;
    platform::SequenceHandle run_;
};

}  // namespace bistro::engagement
