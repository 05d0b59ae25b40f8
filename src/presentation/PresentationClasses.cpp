#include "presentation/PresentationClasses.h"

#include "platform/audio/AudioClasses.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiClasses.h"
#include "platform/ui/Button.h"
#include "presentation/AnimatorAudioPlayer.h"
#include "presentation/AudioManager.h"
#include "presentation/AudioPlayer.h"
#include "presentation/ButtonAudioSetter.h"
#include "presentation/FollowingAudioSource.h"
#include "presentation/ScriptableAudioSimple.h"
#include "presentation/VibrationManager.h"
#include "presentation/VibrationProperties.h"

namespace bistro::presentation {

void RegisterPresentationClasses() {
    platform::RegisterAudioClasses();
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    platform::RegisterUiClasses();

    r.AddAsset<VelmoAssets::Audio::ScriptableAudioSimple>();
    r.AddComponent<VelmoAssets::Audio::AudioManager>();
    r.AddComponent<VelmoAssets::Audio::FollowingAudioSource>();
    r.AddComponent<AudioPlayer>();
    r.AddComponent<AnimatorAudioPlayer>();
    r.AddComponent<ButtonAudioSetter>();

    r.AddComponent<MonetizationTools::VibrationManager>();
    r.AddAsset<VibrationProperties>();
}

}  // namespace bistro::presentation
