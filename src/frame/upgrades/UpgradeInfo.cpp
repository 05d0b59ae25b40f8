/*
 * Keeps an upgrade's level and its recent flag in the preference store, with no cached copy in the
 * object. Index gives the raw stored number, Level fits it to the table, and Upgrade builds on
 * Level before telling listeners.
 */
#include "frame/upgrades/UpgradeInfo.h"

#include <algorithm>
#include <optional>

#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

using platform::Application;

namespace {

struct Statics {
    platform::Event<const UpgradeInfo&> anyUpgraded;
};

}  // namespace

platform::Event<const UpgradeInfo&>& UpgradeInfo::AnyUpgraded() {
    return Application::Current().State<Statics>().anyUpgraded;
}

int UpgradeInfo::Index() const {
    const auto& prefs = Application::Current().prefs();
    const std::optional<platform::PrefEntry> entry = prefs.Entry(key);
    if (!entry) return 0;
    if (entry->type != platform::PrefType::Int) {
        // Read as never bought; said once, since the level is read on every use.
        if (!warnedUnreadable_) {
            platform::Log::Warning(
                "Upgrade level '{}' holds no whole number (\"{}\"); read as level 0", key,
                entry->text);
            warnedUnreadable_ = true;
        }
        return 0;
    }
    return prefs.GetInt(key, 0);
}

int UpgradeInfo::Level() const {
    // With three steps a stored 7 gives 2 and a stored -1 gives 0. The inner max keeps the upper
    // bound at 0 for an empty table, since std::clamp needs bounds in order.
    return std::clamp(Index(), 0, std::max(Steps() - 1, 0));
}

void UpgradeInfo::SetIndex(int level) {
    Application::Current().prefs().SetInt(key, level);
}

bool UpgradeInfo::IsRecentlyUpgraded() const {
    return frame::PlayerPrefsX::GetBool(RecentKey(), false);
}

void UpgradeInfo::Upgrade() {
    if (!HasUpgrade()) return;
    // Counts from the clamped level, so a stored -3 becomes 1. Level and flag are written before
    // the events, so listeners already read the new state.
    SetIndex(Level() + 1);
    frame::PlayerPrefsX::SetBool(RecentKey(), true);
    Upgraded.Raise();
    AnyUpgraded().Raise(*this);
}

void UpgradeInfo::ResetAll() {
    auto& prefs = Application::Current().prefs();
    prefs.DeleteKey(key);
    prefs.DeleteKey(RecentKey());
}

void UpgradeInfo::ClearRecentlyUpgraded() {
    Application::Current().prefs().DeleteKey(RecentKey());
}

}  // namespace bistro::frame
