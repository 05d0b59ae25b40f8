/*
 * Answers the base class's questions about looks straight from three fields, ignoring the world
 * index.
 */
#pragma once
// A kind that looks the same in every world.
#include <string>

#include "economy/PickupGraphics.h"
#include "economy/ResourceInfo.h"

namespace bistro::economy {

class ResourceInfo_Generic : public ResourceInfo {
public:
    static constexpr const char* kClassName = "ResourceInfo_Generic";

    std::string icon;
    std::string highlightedIcon;  // empty: the plain icon is used
    platform::Ref<PickupGraphics> graphics;

    std::string Icon() const override { return icon; }
    std::string HighlightedIcon() const override {
        // Decided at each call, so while no highlighted icon is set, a later change of the plain
        // icon shows here too.
        return highlightedIcon.empty() ? icon : highlightedIcon;
    }
    PickupGraphics* Graphics() const override { return graphics.Get(); }
    std::string GetWorldSpecificIcon(int /*worldIndex*/) const override { return icon; }

    template <class B>
    static void Describe(B& b) {
        // Brings in what the base class describes; the lines below add this class's own fields.
        ResourceInfo::Describe(b);
        b.Field("icon", &ResourceInfo_Generic::icon);
        b.Field("highlightedIcon", &ResourceInfo_Generic::highlightedIcon);
        b.Field("graphics", &ResourceInfo_Generic::graphics);
    }
};

}  // namespace bistro::economy
