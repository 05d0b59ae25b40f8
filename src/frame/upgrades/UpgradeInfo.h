#pragma once
// An upgrade: a table of levels, each with its value and the price of reaching it, and the
// current level kept in the preference store under `key`. Components read the current
// value when they need it (a holder's capacity, a station's duration, a walking speed).
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::frame {

class UpgradeInfo : public platform::Asset {
public:
    static constexpr const char* kClassName = "UpgradeInfo";

    struct UpgradePriceStruct {
        int coin = 0;  // coins [Limit: >= 0]
        template <class B>
        static void Describe(B& b) {
            b.Field("coin", &UpgradePriceStruct::coin);
        }
    };

    // One row of the upgrade screen's comparison.
    struct UpgradeItem {
        enum class UpgradeItemTypeEnum { time = 0, price = 1, patience = 2, count = 3 };
        std::string label;
        std::string currentValue;
        float currentRatio = 0;  // current value / maximum value
        std::string upgradedValue;
        float upgradedRatio = 0;  // next value / maximum value
        UpgradeItemTypeEnum type = UpgradeItemTypeEnum::time;
    };

    std::string key;  // preference key of the level; unique per upgrade
    std::string title;
    std::string icon;

    // Raised after every level change made by Upgrade().
    platform::Event<> Upgraded;

    // The stored level, as stored (it may lie outside the table; CurrentValue clamps it).
    int Index() const;
    void SetIndex(int level);
    bool IsRecentlyUpgraded() const;
    // The stored level within the table: a damaged save never indexes outside it.
    int Level() const;
    std::string RecentKey() const { return key + "_recent"; }

    virtual int Steps() const = 0;
    virtual std::string CurrentValueString() = 0;
    virtual std::string NextValueString() = 0;
    virtual bool HasUpgrade() const { return Level() < Steps() - 1; }
    virtual int UpgradePrice() const = 0;
    virtual const std::string& Title() const { return title; }
    virtual const std::string& Icon() const { return icon; }
    virtual std::vector<UpgradeItem> GetUpgradeItems() = 0;
    virtual void FullUpgrade() { SetIndex(Steps() - 1); }

    // One level up, marked recent, then Upgraded and AnyUpgraded. At the last level nothing
    // happens.
    void Upgrade();
    // Class-wide: raised by every Upgrade() that raised a level. The upgrade screen's layer
    // reports it to analytics, which sits above this frame.
    static platform::Event<const UpgradeInfo&>& AnyUpgraded();
    // Back to level 0: the level and the recent flag are deleted.
    void ResetAll();
    void ClearRecentlyUpgraded();

    template <class B>
    static void Describe(B& b) {
        b.Field("key", &UpgradeInfo::key);
        b.Field("title", &UpgradeInfo::title);
        b.Field("icon", &UpgradeInfo::icon);
        b.Rule("key", "must name the upgrade's preference key",
               [](const UpgradeInfo& u) { return !u.key.empty(); });
    }

private:
    mutable bool warnedUnreadable_ = false;
};

}  // namespace bistro::frame

namespace bistro::platform {
template <>
struct EnumNames<frame::UpgradeInfo::UpgradeItem::UpgradeItemTypeEnum> {
    static constexpr bool kHasNames = true;
    using E = frame::UpgradeInfo::UpgradeItem::UpgradeItemTypeEnum;
    static std::vector<std::pair<const char*, E>> Values() {
        return {
            {"time", E::time}, {"price", E::price}, {"patience", E::patience}, {"count", E::count}};
    }
};
}  // namespace bistro::platform
