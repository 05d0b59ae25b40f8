#pragma once
// Lights up the backing of an offer's ticket-or-ad sign (for designer-wired events, such as
// an offer being shown).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::rewarded {

class UIRewardedManager;

class UIRewardedAdIconBackgroundChanger final : public platform::Component {
public:
    static constexpr const char* kClassName = "UIRewardedAdIconBackgroundChanger";

    std::string defaultBackground;
    std::string highlightedBackground;

    void SetDefault(UIRewardedManager* manager);
    void SetHighlighted(UIRewardedManager* manager);

    template <class B>
    static void Describe(B& b) {
        b.Field("defaultBackground", &UIRewardedAdIconBackgroundChanger::defaultBackground);
        b.Field("highlightedBackground", &UIRewardedAdIconBackgroundChanger::highlightedBackground);
    }

private:
    static void SetBackground(UIRewardedManager* manager, const std::string& sprite);
};

}  // namespace bistro::rewarded
