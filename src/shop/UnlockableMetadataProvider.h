#pragma once
// The name and icon a pad goes by in the interface: a designer's own, else those of what it
// brings (a dining table, a serving table, a station, a worker), else the fallback.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::shop {

class UnlockableMetadataProvider : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableMetadataProvider";

    std::string customIcon;
    std::string customName;
    std::string diningTableIcon;
    std::string diningTableName;
    std::string dishTableIcon;
    std::string dishTableName;
    std::string cookingTableName;
    std::string humanoidName;
    std::string fallbackIcon;
    std::string fallbackName;

    std::string GetName() const;
    std::string GetIcon() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("customIcon", &UnlockableMetadataProvider::customIcon);
        b.Field("customName", &UnlockableMetadataProvider::customName);
        b.Field("diningTableIcon", &UnlockableMetadataProvider::diningTableIcon);
        b.Field("diningTableName", &UnlockableMetadataProvider::diningTableName);
        b.Field("dishTableIcon", &UnlockableMetadataProvider::dishTableIcon);
        b.Field("dishTableName", &UnlockableMetadataProvider::dishTableName);
        b.Field("cookingTableName", &UnlockableMetadataProvider::cookingTableName);
        b.Field("humanoidName", &UnlockableMetadataProvider::humanoidName);
        b.Field("fallbackIcon", &UnlockableMetadataProvider::fallbackIcon);
        b.Field("fallbackName", &UnlockableMetadataProvider::fallbackName);
    }
};

}  // namespace bistro::shop
