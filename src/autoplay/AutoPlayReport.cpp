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
    nlohmann::json list = nlohmann::json::array();
    for (const UnlockRecord& u : unlocks) list.push_back({{"id", u.id}, {"at", u.at}});
    j["unlocks"] = std::move(list);
    j["adsShown"] = {
        {"rewarded", rewardedShown}, {"interstitial", interstitialShown}, {"banner", bannerShown}};
    j["adsCompleted"] = adsCompleted;
    j["ticketsUsed"] = ticketsUsed;
}

}  // namespace bistro::autoplay
