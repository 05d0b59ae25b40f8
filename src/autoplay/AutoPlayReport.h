#pragma once
// What an autoplayed run achieved, for balancing: game time, customers served, the cash
// that reached and left the player's purse, when each pad was unlocked, the ads that came
// on screen and the tickets spent.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bistro::autoplay {

struct UnlockRecord {
    std::string id;
    double at = 0.0;  // game seconds
};

struct UpgradeRecord {
    std::string key;
    int level = 0;    // as a player sees it: the stored index + 1
    double at = 0.0;  // game seconds
};

// One stay in a world, from its scene's load to the next load (a return is a new visit).
struct WorldVisit {
    int world = 0;  // world number, index + 1
    double arrivedAt = 0.0;
    // When the world's last locked pad unlocked; the arrival for a world already finished
    // then; none while some pad is locked.
    std::optional<double> completedAt;
    int unlockablesTotal = 0;
    std::vector<UnlockRecord> unlocks;  // of this visit, in order
    std::vector<UpgradeRecord> upgrades;
};

// The purse as it stood at a moment, for the balance page.
struct CashSample {
    double at = 0.0;  // game seconds
    int world = 0;
    long long cash = 0;
};

struct AutoPlayReport {
    double gameSeconds = 0.0;
    int customersServed = 0;
    long long cashEarned = 0;  // visibly added to the purse (handed over from piles)
    long long cashSpent = 0;   // taken from the purse (payments into pads)
    int unlockablesTotal = 0;
    int unlockablesUnlocked = 0;
    std::vector<UnlockRecord> unlocks;  // in order
    std::vector<WorldVisit> worlds;     // in order
    std::vector<CashSample> cash;       // not in the JSON: the page plots it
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
