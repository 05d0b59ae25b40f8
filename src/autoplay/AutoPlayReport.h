#pragma once
// What an autoplayed run achieved, for balancing: game time, customers served, the cash
// that reached and left the player's purse, when each pad was unlocked, the ads that came
// on screen and the tickets spent.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace bistro::autoplay {

struct UnlockRecord {
    std::string id;
    double at = 0.0;  // game seconds
};

struct AutoPlayReport {
    double gameSeconds = 0.0;
    int customersServed = 0;
    long long cashEarned = 0;  // visibly added to the purse (handed over from piles)
    long long cashSpent = 0;   // taken from the purse (payments into pads)
    int unlockablesTotal = 0;
    int unlockablesUnlocked = 0;
    std::vector<UnlockRecord> unlocks;  // in order
    // Ads that came on screen, by format.
    int rewardedShown = 0;
    int interstitialShown = 0;
    int bannerShown = 0;
    int adsCompleted = 0;  // rewarded ads watched to the end
    int ticketsUsed = 0;

    // Adds the fields to `j` (which may hold others already).
    void WriteTo(nlohmann::json& j) const;
};

}  // namespace bistro::autoplay
