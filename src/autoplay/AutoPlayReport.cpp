/*
 * Copies the report into a JSON object under fixed keys, with nested arrays for unlocks and world
 * visits.
 */
#include "autoplay/AutoPlayReport.h"

#include <nlohmann/json.hpp>

namespace bistro::autoplay {

void AutoPlayReport::WriteTo(nlohmann::json& j) const {
    j["gameSeconds"] = gameSeconds;
    j["customersServed"] = customersServed;
    j["cashEarned"] = cashEarned;
    j["cashSpent"] = cashSpent;
    j["unlockablesTotal"] = unlockablesTotal;
    j["unlockablesUnlocked"] = unlockablesUnlocked;
    // Created as an array, so a run without unlocks writes [] instead of null.
    nlohmann::json list = nlohmann::json::array();
    for (const UnlockRecord& u : unlocks) list.push_back({{"id", u.id}, {"at", u.at}});
    j["unlocks"] = std::move(list);
    nlohmann::json visits = nlohmann::json::array();
    for (const WorldVisit& v : worlds) {
        nlohmann::json unlocked = nlohmann::json::array();
        for (const UnlockRecord& u : v.unlocks) unlocked.push_back({{"id", u.id}, {"at", u.at}});
        nlohmann::json upgraded = nlohmann::json::array();
        for (const UpgradeRecord& u : v.upgrades)
            upgraded.push_back({{"key", u.key}, {"level", u.level}, {"at", u.at}});
        // completedAt is written as null, not left out, when the visit has no completion time, so
        // the key is present in every visit: finishing at 300.5 gives 300.5, and leaving with a
        // pad still locked gives null. The two inner arrays can be moved, as they are built afresh
        // for each visit.
        visits.push_back({{"world", v.world},
                          {"arrivedAt", v.arrivedAt},
                          {"completedAt", v.completedAt ? nlohmann::json(*v.completedAt)
                                                        : nlohmann::json(nullptr)},
                          {"unlockablesTotal", v.unlockablesTotal},
                          {"unlocks", std::move(unlocked)},
                          {"upgrades", std::move(upgraded)}});
    }
    j["worlds"] = std::move(visits);
    j["adsShown"] = {
        {"rewarded", rewardedShown}, {"interstitial", interstitialShown}, {"banner", bannerShown}};
    j["adsCompleted"] = adsCompleted;
    j["ticketsUsed"] = ticketsUsed;
}

}  // namespace bistro::autoplay
