#include "autoplay/AutoPlayer.h"

#include "customers/Humanoid_Customer.h"
#include "economy/ResourceManager.h"
#include "frame/loading/WorldIndexManager.h"
#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetDatabase.h"
#include "platform/input/Pointer.h"
#include "progression/Unlockable.h"

namespace bistro::autoplay {

using namespace bistro::platform;

AutoPlayer& AutoPlayer::Install(Application& app) {
    if (AutoPlayer* existing = app.GetSystem<AutoPlayer>()) return *existing;
    // The pointer's own frame system must exist before the autoplayer's first events.
    Pointer::Of(app);
    return app.AddSystem(std::make_unique<AutoPlayer>(app));
}

AutoPlayer::AutoPlayer(Application& app) : app_(app), brain_(app), promoTap_(app) {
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
    if (Scene* scene = app.activeScene()) StartVisit(*scene);
}

void AutoPlayer::OnEndOfFrame() {
    // A player who sees the promotional banner stops steering to look at it, then taps it.
    if (PromoBannerTap::BannerUp())
        brain_.GetSteering().Release();
    else
        brain_.Tick();
    promoTap_.Tick();
    WatchPurse();
    SampleCash();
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
    upgraded_.clear();
    visiting_ = false;
    const frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    const frame::WorldData* world = worlds ? worlds->GetCurrentWorldData() : nullptr;
    if (!world || world->scene != scene.name()) return;
    visiting_ = true;
    WorldVisit visit;
    visit.world = world->WorldNumber();
    visit.arrivedAt = app_.time().time;
    const auto [total, unlocked] = CountPads();
    visit.unlockablesTotal = total;
    if (total > 0 && unlocked == total) visit.completedAt = visit.arrivedAt;
    report_.worlds.push_back(std::move(visit));
    for (frame::UpgradeInfo* info : app_.assets().All<frame::UpgradeInfo>()) {
        upgraded_.push_back(info->Upgraded.Connect([this, info] {
            if (!visiting_) return;
            report_.worlds.back().upgrades.push_back(
                {info->key, info->Level() + 1, app_.time().time});
        }));
    }
    nextCashSample_ = app_.time().time;
}

void AutoPlayer::OnUnlocked(const std::string& id) {
    if (!visiting_) return;
    WorldVisit& visit = report_.worlds.back();
    const double now = app_.time().time;
    visit.unlocks.push_back({id, now});
    const auto [total, unlocked] = CountPads();
    if (!visit.completedAt && unlocked == total) visit.completedAt = now;
}

void AutoPlayer::SampleCash() {
    const double now = app_.time().time;
    if (!visiting_ || now < nextCashSample_ || !brain_.View().Purse()) return;
    nextCashSample_ = now + kCashSampleSeconds;
    report_.cash.push_back({now, report_.worlds.back().world, brain_.View().Cash()});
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

void AutoPlayer::OnPurseUpdated() {
    const int now = brain_.View().Cash();
    const int delta = now - purseCount_;
    purseCount_ = now;
    if (delta > 0 && visibleAddition_) report_.cashEarned += delta;
    if (delta < 0) report_.cashSpent += -delta;
    visibleAddition_ = false;
}

AutoPlayReport AutoPlayer::Report() const {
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
