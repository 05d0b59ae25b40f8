/*
 * Plays the game as a system of the application and records what happens. At the end of each frame
 * the brain, the promo tap and the offers act, and then the purse and the ads are polled; unlocks,
 * checkouts, scene loads, upgrades, rewarded ads and tickets arrive as events instead. Both paths
 * write into report_, where the last entry of worlds is the current visit as long as visiting_ is
 * true. Report() returns a copy with the time and pad totals filled in.
 */
#include "autoplay/AutoPlayer.h"

#include "ads/AdsManager.h"
#include "customers/Humanoid_Customer.h"
#include "economy/ResourceManager.h"
#include "frame/loading/WorldIndexManager.h"
#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetDatabase.h"
#include "platform/input/Pointer.h"
#include "platform/sdk/AdNetwork.h"
#include "progression/Unlockable.h"
#include "rewarded/TicketHelper.h"

namespace bistro::autoplay {

using namespace bistro::platform;

AutoPlayer& AutoPlayer::Install(Application& app) {
    // Repeated calls get the same player, so nothing is counted twice.
    if (AutoPlayer* existing = app.GetSystem<AutoPlayer>()) return *existing;
    // The pointer's own frame system must exist before the autoplayer's first events.
    Pointer::Of(app);
    return app.AddSystem(std::make_unique<AutoPlayer>(app));
}

AutoPlayer::AutoPlayer(Application& app) : app_(app), brain_(app), promoTap_(app), offers_(app) {
    unlocked_ = progression::Unlockable::StaticUnlocked().Connect([this](const std::string& id) {
        report_.unlocks.push_back({id, app_.time().time});
        brain_.NoteUnlock();
        brain_.Invalidate();
        OnUnlocked(id);
    });
    checkedOut_ = customers::Humanoid_Customer::CheckedOut().Connect(
        [this](customers::Humanoid_Customer*) { ++report_.customersServed; });
    sceneLoaded_ = app.SceneLoaded.Connect([this](Scene& scene) {
        brain_.NoteArrival();
        brain_.Invalidate();
        StartVisit(scene);
    });
    // A scene loaded before installation raised its event unheard, so its visit is opened here.
    if (Scene* scene = app.activeScene()) StartVisit(*scene);
    rewardedEnded_ = ads::AdsManager::RewardedAdCompleted().Connect([this](bool earned) {
        if (earned) ++report_.adsCompleted;
    });
    ticketUsed_ = rewarded::TicketHelper::TicketUsed().Connect([this] { ++report_.ticketsUsed; });
}

void AutoPlayer::OnEndOfFrame() {
    // A player who sees the promotional banner stops steering to look at it, then taps it.
    if (PromoBannerTap::BannerUp())
        brain_.GetSteering().Release();
    else
        brain_.Tick();
    promoTap_.Tick();
    offers_.Tick();
    WatchPurse();
    SampleCash();
    WatchAds();
}

std::pair<int, int> AutoPlayer::CountPads() const {
    int total = 0;
    int unlocked = 0;
    for (progression::Unlockable* u : app_.FindObjectsOfType<progression::Unlockable>(true)) {
        ++total;
        if (u->IsUnlocked()) ++unlocked;
    }
    return {total, unlocked};
}

void AutoPlayer::StartVisit(Scene& scene) {
    // The previous visit's upgrade connections go first; if kept, they would record the same
    // upgrade again.
    upgraded_.clear();
    visiting_ = false;
    const frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    const frame::WorldData* world = worlds ? worlds->GetCurrentWorldData() : nullptr;
    // A scene that is not the current world's opens no visit: visiting_ stays false, so later
    // upgrades, cash samples and per-visit unlocks are not booked to the world left behind.
    if (!world || world->scene != scene.name()) return;
    visiting_ = true;
    WorldVisit visit;
    visit.world = world->WorldNumber();
    visit.arrivedAt = app_.time().time;
    const auto [total, unlocked] = CountPads();
    visit.unlockablesTotal = total;
    // A world entered with 12 of 12 pads unlocked is complete on arrival; one without pads is not.
    if (total > 0 && unlocked == total) visit.completedAt = visit.arrivedAt;
    report_.worlds.push_back(std::move(visit));
    for (frame::UpgradeInfo* info : app_.assets().All<frame::UpgradeInfo>()) {
        upgraded_.push_back(info->Upgraded.Connect([this, info] {
            if (!visiting_) return;
            report_.worlds.back().upgrades.push_back(
                {info->key, info->Level() + 1, app_.time().time});
        }));
    }
    // Makes the first sample due at once.
    nextCashSample_ = app_.time().time;
}

void AutoPlayer::OnUnlocked(const std::string& id) {
    if (!visiting_) return;
    WorldVisit& visit = report_.worlds.back();
    const double now = app_.time().time;
    visit.unlocks.push_back({id, now});
    // Relies on the pad already reporting IsUnlocked when the event is raised; otherwise the last
    // pad would not complete the visit.
    const auto [total, unlocked] = CountPads();
    if (!visit.completedAt && unlocked == total) visit.completedAt = now;
}

void AutoPlayer::SampleCash() {
    const double now = app_.time().time;
    if (!visiting_ || now < nextCashSample_ || !brain_.View().Purse()) return;
    // Counted from now, not from the due time, so a long frame gives one sample, not several in a
    // row.
    nextCashSample_ = now + kCashSampleSeconds;
    report_.cash.push_back({now, report_.worlds.back().world, brain_.View().Cash()});
}

void AutoPlayer::WatchAds() {
    const AdNetwork& network = AdNetwork::Of(app_);
    const std::optional<AdView> full = network.FullScreen();
    // A new ad: none was on screen, or another one was (shown back to back).
    if (full && (!fullScreenShown_ || full->elapsed < lastFullScreenElapsed_)) {
        if (full->format == AdFormat::Rewarded) ++report_.rewardedShown;
        if (full->format == AdFormat::Interstitial) ++report_.interstitialShown;
    }
    fullScreenShown_ = full.has_value();
    // Kept to tell back-to-back ads apart: 14.8 followed by 0.1 is a second ad, 14.8 followed by
    // 14.9 the same one.
    lastFullScreenElapsed_ = full ? full->elapsed : 0.0;
    const bool banner = network.Banner().has_value();
    // Only the change from hidden to shown counts, not each frame the banner stays.
    if (banner && !bannerShown_) ++report_.bannerShown;
    bannerShown_ = banner;
}

void AutoPlayer::WatchPurse() {
    economy::ResourceManager* m = brain_.View().Purse();
    if (m == purse_.Get()) return;
    purse_ = Ref<economy::ResourceManager>(m);
    purseUpdated_.Reset();
    purseAdded_.Reset();
    if (!m) return;
    // What the purse held when first seen (a loaded save) is neither earned nor spent.
    purseCount_ = brain_.View().Cash();
    purseAdded_ = m->ResourceAdded().Connect(
        [this](const economy::ResourcePack&, glm::vec3) { visibleAddition_ = true; });
    purseUpdated_ = m->ResourcesUpdated().Connect([this] { OnPurseUpdated(); });
}

// A rise counts as earned only if ResourceAdded came since the last update: 100 to 130 then adds
// 30, while without it only the baseline moves. Any fall counts as spent, so 130 to 90 adds 40.
void AutoPlayer::OnPurseUpdated() {
    const int now = brain_.View().Cash();
    const int delta = now - purseCount_;
    purseCount_ = now;
    if (delta > 0 && visibleAddition_) report_.cashEarned += delta;
    if (delta < 0) report_.cashSpent += -delta;
    visibleAddition_ = false;
}

AutoPlayReport AutoPlayer::Report() const {
    // A copy, so asking in the middle of a run leaves the running record alone. The totals below
    // cover the pads that exist at this moment.
    AutoPlayReport r = report_;
    r.gameSeconds = app_.time().time;
    r.unlockablesTotal = 0;
    r.unlockablesUnlocked = 0;
    for (progression::Unlockable* u : app_.FindObjectsOfType<progression::Unlockable>(true)) {
        ++r.unlockablesTotal;
        if (u->IsUnlocked()) ++r.unlockablesUnlocked;
    }
    return r;
}

}  // namespace bistro::autoplay
