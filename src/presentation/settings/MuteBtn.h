#pragma once
// The mute button of the animation sound player (AudioPlayer): its image shows muteSprite
// while that player is muted, unMuteSprite otherwise, and a click flips the stored mute.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace bistro::presentation {

class MuteBtn final : public platform::Component {
public:
    static constexpr const char* kClassName = "MuteBtn";

    platform::Ref<platform::Image> muteImage;
    std::string muteSprite;    // sprite name
    std::string unMuteSprite;  // sprite name

    void OnClick();
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("muteImage", &MuteBtn::muteImage);
        b.Field("muteSprite", &MuteBtn::muteSprite);
        b.Field("unMuteSprite", &MuteBtn::unMuteSprite);
        b.Method("OnClick", &MuteBtn::OnClick);
    }

private:
    void Refresh();
};

}  // namespace bistro::presentation
