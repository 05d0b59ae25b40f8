/*
 * Holds no mute flag: the sprite is picked from AudioPlayer's setting at first activation and
 * again after each click flips it.
 */
#include "presentation/settings/MuteBtn.h"

#include "presentation/AudioPlayer.h"

namespace bistro::presentation {

void MuteBtn::OnFirstActivated() {
    Refresh();
}

void MuteBtn::OnClick() {
    AudioPlayer::ChangeMute();
    Refresh();
}

void MuteBtn::Refresh() {
    if (platform::Image* image = muteImage.Get())
        image->sprite = AudioPlayer::SettingMute() ? muteSprite : unMuteSprite;
}

}  // namespace bistro::presentation
