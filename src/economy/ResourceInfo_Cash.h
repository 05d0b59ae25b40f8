#pragma once
// A restaurant's cash: every world has its own picture and its own pile model. Indices past
// either end of the lists use the nearest entry, so a world added without art still shows
// something.
#include <string>
#include <vector>

#include "economy/PickupGraphics.h"
#include "economy/ResourceInfo.h"

namespace bistro::economy {

class ResourceInfo_Cash : public ResourceInfo {
public:
    static constexpr const char* kClassName = "ResourceInfo_Cash";

    std::vector<std::string> icons;                       // one per world
    std::vector<platform::Ref<PickupGraphics>> graphics;  // one per world

    // The pictures and model of the world being played (WorldIndexManager's current index).
    std::string Icon() const override { return GetWorldSpecificIcon(CurrentWorldIndex()); }
    std::string HighlightedIcon() const override { return Icon(); }
    PickupGraphics* Graphics() const override;
    std::string GetWorldSpecificIcon(int worldIndex) const override;

    // The world index pictures are chosen by: the live WorldIndexManager's, or the stored
    // index when there is none (tools, tests).
    static int CurrentWorldIndex();

    template <class B>
    static void Describe(B& b) {
        ResourceInfo::Describe(b);
        b.Field("icons", &ResourceInfo_Cash::icons);
        b.Field("graphics", &ResourceInfo_Cash::graphics);
        b.Rule("icons", "must list at least one icon",
               [](const ResourceInfo_Cash& r) { return !r.icons.empty(); });
        b.Rule("graphics", "must list at least one model",
               [](const ResourceInfo_Cash& r) { return !r.graphics.empty(); });
    }
};

}  // namespace bistro::economy
