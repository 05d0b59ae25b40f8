/*
 * Fills the global class registry with the sound, vibration and visual helper classes, after the
 * engine's audio and interface classes. Each class is added according to its base: AddAsset for
 * data assets, AddComponent for what sits on a scene object. A new class of this group needs its
 * own line here.
 */
#include "presentation/PresentationClasses.h"

#include "platform/audio/AudioClasses.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiClasses.h"
#include "platform/visual/MaterialAsset.h"
#include "platform/visual/MaterialAssetCodec.h"
#include "platform/visual/ParticleEffect.h"
#include "platform/visual/SpriteRenderer.h"
#include "presentation/AnimatorAudioPlayer.h"
#include "presentation/AudioManager.h"
#include "presentation/AudioPlayer.h"
#include "presentation/ButtonAudioSetter.h"
#include "presentation/FollowingAudioSource.h"
#include "presentation/ScriptableAudioSimple.h"
#include "presentation/VibrationManager.h"
#include "presentation/VibrationProperties.h"
#include "presentation/helpers/AnimatorParamSetter.h"
#include "presentation/helpers/ColorToMaterialDatabase.h"
#include "presentation/helpers/ImageSpriteSetter_ItemInfoIcon.h"
#include "presentation/helpers/MaterialAlphaSetter.h"
#include "presentation/helpers/MaterialProvider.h"
#include "presentation/helpers/MaterialRenderQueueSetter.h"
#include "presentation/helpers/ParticleSystemColorSetter.h"
#include "presentation/helpers/RendererColorSetter.h"
#include "presentation/helpers/RendererMaterialSetter.h"
#include "presentation/helpers/SpriteRendererScaleSetter.h"
#include "presentation/helpers/TextureMover.h"
#include "presentation/helpers/ToastHelper.h"

namespace bistro::presentation {

void RegisterPresentationClasses() {
    platform::RegisterAudioClasses();
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    // RegisterPanelClasses makes this same call, so it runs twice when both functions are used and
    // has to tolerate that.
    platform::RegisterUiClasses();

    // ScriptableAudio has a pure virtual GetAudioClip and cannot be instantiated, so the concrete
    // sound class is the one added here.
    r.AddAsset<VelmoAssets::Audio::ScriptableAudioSimple>();
    // The manager and the following source have an empty Describe, so they expose no fields or
    // methods by name.
    r.AddComponent<VelmoAssets::Audio::AudioManager>();
    r.AddComponent<VelmoAssets::Audio::FollowingAudioSource>();
    r.AddComponent<AudioPlayer>();
    r.AddComponent<AnimatorAudioPlayer>();
    // Its audio field is typed as the ScriptableAudio base, not as the concrete asset class added
    // above.
    r.AddComponent<ButtonAudioSetter>();

    // This component lives in another namespace than its neighbours, hence the qualifier, while
    // the properties below are an asset of this one.
    r.AddComponent<MonetizationTools::VibrationManager>();
    r.AddAsset<VibrationProperties>();

    // The engine's materials and the renderers the helpers below drive.
    r.AddAsset<platform::MaterialAsset>();
    r.AddComponent<platform::SpriteRenderer>();
    r.AddComponent<platform::ParticleRenderer>();

    // These two helpers are data assets; the ones after them are components.
    r.AddAsset<ToastHelper>();
    r.AddAsset<ColorToMaterialDatabase>();
    r.AddComponent<MaterialProvider>();
    r.AddComponent<RendererColorSetter>();
    r.AddComponent<RendererMaterialSetter>();
    r.AddComponent<ParticleSystemColorSetter>();
    r.AddComponent<MaterialAlphaSetter>();
    r.AddComponent<MaterialRenderQueueSetter>();
    r.AddComponent<TextureMover>();
    r.AddComponent<AnimatorParamSetter>();
    r.AddComponent<ImageSpriteSetter_ItemInfoIcon>();
    r.AddComponent<SpriteRendererScaleSetter>();
}

}  // namespace bistro::presentation
