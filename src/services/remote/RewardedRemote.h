#pragma once
// Timing and switches of every rewarded offer, in seconds of game time. An *Interval is the
// wait before an offer is shown (at start and after use); an *AvailableDuration how long it
// stays on offer, 0 or less meaning until taken; an *UnusedInterval the wait after an offer
// was withdrawn untaken; a *Duration how long a taken boost runs. The world offers are the
// shelver, porter, cash pile, cash machine and cleaner; the interface offers the speed boost,
// customer rush, frenzy and refill (refill switches and paces the world refill too).
#include <string>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct Rewarded_RemoteData {
    bool shelverEnabled{};
    float shelverInterval{};           // seconds [Limit: >= 0]
    float shelverAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    bool porterEnabled{};
    float porterInterval{};           // seconds [Limit: >= 0]
    float porterAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    bool cashEnabled{};
    float cashInterval{};           // seconds [Limit: >= 0]
    float cashAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    bool atmEnabled{};
    float atmInterval{};           // seconds [Limit: >= 0]
    float atmAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    bool cleanerEnabled{};
    float cleanerInterval{};           // seconds [Limit: >= 0]
    float cleanerAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    float uiAdGlobalCooldown{};        // seconds [Limit: >= 0]
    bool playerSpeedBoostEnabled{};
    float playerSpeedBoostAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    float playerSpeedBoostUnusedInterval{};     // seconds [Limit: >= 0]
    float playerSpeedBoostDuration{};           // seconds [Limit: >= 0]
    float playerSpeedBoostInterval{};           // seconds [Limit: >= 0]
    bool customerRushEnabled{};
    float customerRushAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    float customerRushUnusedInterval{};     // seconds [Limit: >= 0]
    float customerRushDuration{};           // seconds [Limit: >= 0]
    float customerRushInterval{};           // seconds [Limit: >= 0]
    bool frenzyEnabled{};
    float frenzyAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    float frenzyUnusedInterval{};     // seconds [Limit: >= 0]
    float frenzyDuration{};           // seconds [Limit: >= 0]
    float frenzyInterval{};           // seconds [Limit: >= 0]
    bool refillEnabled{};
    float refillAvailableDuration{};  // seconds; 0 or less: until taken [Limit: none]
    float refillUnusedInterval{};     // seconds [Limit: >= 0]
    int refillCount{};                // refills [Limit: >= 0]
    float refillInterval{};           // seconds [Limit: >= 0]
    int unlockableCountPerSession{};  // unlockables [Limit: >= 0]
    bool idleIncomeEnabled{};
    float idleIncomeMultiplier{};  // multiplier [Limit: >= 0]

    template <class B>
    static void Describe(B& b) {
        b.Field("shelverEnabled", &Rewarded_RemoteData::shelverEnabled);
        b.Field("shelverInterval", &Rewarded_RemoteData::shelverInterval);
        b.Field("shelverAvailableDuration", &Rewarded_RemoteData::shelverAvailableDuration);
        b.Field("porterEnabled", &Rewarded_RemoteData::porterEnabled);
        b.Field("porterInterval", &Rewarded_RemoteData::porterInterval);
        b.Field("porterAvailableDuration", &Rewarded_RemoteData::porterAvailableDuration);
        b.Field("cashEnabled", &Rewarded_RemoteData::cashEnabled);
        b.Field("cashInterval", &Rewarded_RemoteData::cashInterval);
        b.Field("cashAvailableDuration", &Rewarded_RemoteData::cashAvailableDuration);
        b.Field("atmEnabled", &Rewarded_RemoteData::atmEnabled);
        b.Field("atmInterval", &Rewarded_RemoteData::atmInterval);
        b.Field("atmAvailableDuration", &Rewarded_RemoteData::atmAvailableDuration);
        b.Field("cleanerEnabled", &Rewarded_RemoteData::cleanerEnabled);
        b.Field("cleanerInterval", &Rewarded_RemoteData::cleanerInterval);
        b.Field("cleanerAvailableDuration", &Rewarded_RemoteData::cleanerAvailableDuration);
        b.Field("uiAdGlobalCooldown", &Rewarded_RemoteData::uiAdGlobalCooldown);
        b.Field("playerSpeedBoostEnabled", &Rewarded_RemoteData::playerSpeedBoostEnabled);
        b.Field("playerSpeedBoostAvailableDuration",
                &Rewarded_RemoteData::playerSpeedBoostAvailableDuration);
        b.Field("playerSpeedBoostUnusedInterval",
                &Rewarded_RemoteData::playerSpeedBoostUnusedInterval);
        b.Field("playerSpeedBoostDuration", &Rewarded_RemoteData::playerSpeedBoostDuration);
        b.Field("playerSpeedBoostInterval", &Rewarded_RemoteData::playerSpeedBoostInterval);
        b.Field("customerRushEnabled", &Rewarded_RemoteData::customerRushEnabled);
        b.Field("customerRushAvailableDuration",
                &Rewarded_RemoteData::customerRushAvailableDuration);
        b.Field("customerRushUnusedInterval", &Rewarded_RemoteData::customerRushUnusedInterval);
        b.Field("customerRushDuration", &Rewarded_RemoteData::customerRushDuration);
        b.Field("customerRushInterval", &Rewarded_RemoteData::customerRushInterval);
        b.Field("frenzyEnabled", &Rewarded_RemoteData::frenzyEnabled);
        b.Field("frenzyAvailableDuration", &Rewarded_RemoteData::frenzyAvailableDuration);
        b.Field("frenzyUnusedInterval", &Rewarded_RemoteData::frenzyUnusedInterval);
        b.Field("frenzyDuration", &Rewarded_RemoteData::frenzyDuration);
        b.Field("frenzyInterval", &Rewarded_RemoteData::frenzyInterval);
        b.Field("refillEnabled", &Rewarded_RemoteData::refillEnabled);
        b.Field("refillAvailableDuration", &Rewarded_RemoteData::refillAvailableDuration);
        b.Field("refillUnusedInterval", &Rewarded_RemoteData::refillUnusedInterval);
        b.Field("refillCount", &Rewarded_RemoteData::refillCount, platform::FieldRange{0, 1000});
        b.Field("refillInterval", &Rewarded_RemoteData::refillInterval);
        b.Field("unlockableCountPerSession", &Rewarded_RemoteData::unlockableCountPerSession);
        b.Field("idleIncomeEnabled", &Rewarded_RemoteData::idleIncomeEnabled);
        b.Field("idleIncomeMultiplier", &Rewarded_RemoteData::idleIncomeMultiplier);
    }
};

// Adds only named read access to the payload; loading, merging, caching and the Fetched event come
// from RemoteConfigData.
class RewardedRemote final : public RemoteConfigData<Rewarded_RemoteData> {
public:
    static constexpr const char* kClassName = "RewardedRemote";

    // Each accessor copies one member out of the current record. A successful merge replaces the
    // record as a whole, so later calls see the new values together.
    bool ShelverEnabled() const { return Data().shelverEnabled; }
    float ShelverInterval() const { return Data().shelverInterval; }
    float ShelverAvailableDuration() const { return Data().shelverAvailableDuration; }
    bool PorterEnabled() const { return Data().porterEnabled; }
    float PorterInterval() const { return Data().porterInterval; }
    float PorterAvailableDuration() const { return Data().porterAvailableDuration; }
    bool CashEnabled() const { return Data().cashEnabled; }
    float CashInterval() const { return Data().cashInterval; }
    float CashAvailableDuration() const { return Data().cashAvailableDuration; }
    bool AtmEnabled() const { return Data().atmEnabled; }
    float AtmInterval() const { return Data().atmInterval; }
    float AtmAvailableDuration() const { return Data().atmAvailableDuration; }
    bool CleanerEnabled() const { return Data().cleanerEnabled; }
    float CleanerInterval() const { return Data().cleanerInterval; }
    float CleanerAvailableDuration() const { return Data().cleanerAvailableDuration; }
    float UiAdGlobalCooldown() const { return Data().uiAdGlobalCooldown; }
    bool PlayerSpeedBoostEnabled() const { return Data().playerSpeedBoostEnabled; }
    float PlayerSpeedBoostAvailableDuration() const {
        return Data().playerSpeedBoostAvailableDuration;
    }
    float PlayerSpeedBoostUnusedInterval() const { return Data().playerSpeedBoostUnusedInterval; }
    float PlayerSpeedBoostDuration() const { return Data().playerSpeedBoostDuration; }
    float PlayerSpeedBoostInterval() const { return Data().playerSpeedBoostInterval; }
    bool CustomerRushEnabled() const { return Data().customerRushEnabled; }
    float CustomerRushAvailableDuration() const { return Data().customerRushAvailableDuration; }
    float CustomerRushUnusedInterval() const { return Data().customerRushUnusedInterval; }
    float CustomerRushDuration() const { return Data().customerRushDuration; }
    float CustomerRushInterval() const { return Data().customerRushInterval; }
    // Switches and times are independent: FrenzyInterval() returns its stored value while
    // FrenzyEnabled() is false, so a caller has to test the switch itself. The same holds for the
    // other offers.
    bool FrenzyEnabled() const { return Data().frenzyEnabled; }
    float FrenzyAvailableDuration() const { return Data().frenzyAvailableDuration; }
    float FrenzyUnusedInterval() const { return Data().frenzyUnusedInterval; }
    float FrenzyDuration() const { return Data().frenzyDuration; }
    float FrenzyInterval() const { return Data().frenzyInterval; }
    bool RefillEnabled() const { return Data().refillEnabled; }
    float RefillAvailableDuration() const { return Data().refillAvailableDuration; }
    float RefillUnusedInterval() const { return Data().refillUnusedInterval; }
    int RefillCount() const { return Data().refillCount; }
    float RefillInterval() const { return Data().refillInterval; }
    int UnlockableCountPerSession() const { return Data().unlockableCountPerSession; }
    bool IdleIncomeEnabled() const { return Data().idleIncomeEnabled; }
    float IdleIncomeMultiplier() const { return Data().idleIncomeMultiplier; }
};

}  // namespace bistro::services
