#pragma once
// What the interstitial pacing shows when no interstitial is ready: a promotional banner of
// one of the publisher's other games. The promotional video player (engagement, far above
// this folder) fills the slot when it is created and empties it when destroyed, so ads can
// ask for a banner without including upward.
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace bistro::ads {

class PromoBannerSource {
public:
    virtual ~PromoBannerSource() = default;

    // Shows a banner; false when none can be shown (nothing downloaded yet, or the chosen
    // banner's image is missing), and then nothing is on screen.
    virtual bool ShowPromoBanner() = 0;
    virtual void HidePromoBanner() = 0;
    virtual bool IsPromoBannerShown() const = 0;
    // Plays the downloaded videos full-screen; false when there is none to play.
    virtual bool ShowPromoVideo() = 0;
    // Raised with the new state whenever the banner is shown or hidden.
    virtual platform::Event<bool>& BannerStateChanged() = 0;

    // The application's source, or null when no player exists (or it was destroyed).
    static PromoBannerSource* Of(platform::Application& app) {
        Slot& s = app.State<Slot>();
        return s.owner.Get() ? s.source : nullptr;
    }
    // `owner` is the component that implements the source; the slot empties with it.
    static void Set(platform::Application& app, platform::Component& owner,
                    PromoBannerSource& source) {
        Slot& s = app.State<Slot>();
        s.owner = platform::Ref<platform::Component>(&owner);
        s.source = &source;
    }
    static void Clear(platform::Application& app, const PromoBannerSource& source) {
        Slot& s = app.State<Slot>();
        if (s.source != &source) return;
        s.owner = {};
        s.source = nullptr;
    }

private:
    struct Slot {
        platform::Ref<platform::Component> owner;
        PromoBannerSource* source = nullptr;
    };
};

}  // namespace bistro::ads
