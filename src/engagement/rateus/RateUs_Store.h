#pragma once
// Opens this game's page in the platform store, where the player leaves the rating: the
// store's standard app-details page for applicationIdentifier, through the UrlOpener.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::engagement {

class RateUs_Store final : public platform::Component {
public:
    static constexpr const char* kClassName = "RateUs_Store";
    static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

    std::string applicationIdentifier;

    std::string StoreUrl() const { return kStorePage + applicationIdentifier; }
    // The page is the same whatever the number of stars; false when it was not handed over.
    bool RateInStore(int starCount);

    template <class B>
    static void Describe(B& b) {
        b.Field("applicationIdentifier", &RateUs_Store::applicationIdentifier);
        b.Rule("applicationIdentifier", "must name the application whose page opens",
               [](const RateUs_Store& s) { return !s.applicationIdentifier.empty(); });
    }
};

}  // namespace bistro::engagement
