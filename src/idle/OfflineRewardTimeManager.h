#pragma once
// The time-away clock: when the game was last paused or closed ("exitTime", the one stored
// date form), and how long the player was away before this run.
//
// The exit time of the previous run is read once per run, before this run writes its own:
// a pause inside the run rewrites "exitTime", and read after it the time away would come out
// wrong or negative. A clock set backwards between runs gives no time away, never a negative
// one.
#include <chrono>
#include <optional>

#include "platform/core/Component.h"
#include "platform/time/WallClock.h"

namespace bistro::idle {

class OfflineRewardTimeManager : public platform::Component {
public:
    static constexpr const char* kClassName = "OfflineRewardTimeManager";
    static constexpr const char* kExitTimeKey = "exitTime";
    static constexpr const char* kObjectName = "OfflineRewardTimeManager";

    // Creates the surviving manager object when there is none.
    static void Init();
    static OfflineRewardTimeManager* Instance();

    // The time away before this run [Limit: >= 0]: the start of this run minus the exit
    // time stored by the previous one; 0 on a first launch or an unreadable stored date.
    static std::chrono::milliseconds GetOfflineDuration();
    // The exit time the previous run left, as this run first read it.
    static std::optional<platform::WallTime> PreviousExitTime();
    // Stores "exitTime" = now (the stored value of the previous run is kept for this run's
    // GetOfflineDuration first).
    static void WriteExitTime();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    template <class B>
    static void Describe(B&) {}

private:
    bool duplicate_ = false;
};

}  // namespace bistro::idle
