#pragma once
// A test's own ad network: it records every call as one line ("Load rewarded <unit>",
// "Show interstitial", "HideBanner") and answers only when the test says so, in the order
// the test gives, so that the engine's handling of each notification can be driven alone.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/AdNetwork.h"

namespace bistro::test {

class RecordingAdNetwork final : public platform::AdNetwork {
public:
    void Initialize(std::function<void()> done) override;
    void Load(platform::AdFormat format, const std::string& adUnitId, LoadCallback done) override;
    void Show(platform::AdFormat format, platform::AdShowListener listener) override;
    void HideBanner() override;

    // Answers the oldest load of the format still waiting; false when none waits.
    bool FinishLoad(platform::AdFormat format, bool ok);
    // Initialize's answer; false when it was not called.
    bool FinishInitialize();
    // The listener of the last show, for the test to call its notifications.
    platform::AdShowListener& lastShow() { return lastShow_; }

    std::vector<std::string> calls;

private:
    struct PendingLoad {
        platform::AdFormat format;
        LoadCallback done;
    };
    std::function<void()> initialize_;
    std::vector<PendingLoad> loads_;
    platform::AdShowListener lastShow_;
};

}  // namespace bistro::test
