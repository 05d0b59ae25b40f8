#pragma once
// The feel of carrying: a short vibration and a flat sound whenever the cook picks an item
// up or puts one down, except in chef mode, where the hands are busy with the station.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "presentation/ScriptableAudio.h"
#include "presentation/VibrationProperties.h"

namespace bistro::characters {

class Humanoid_Player;

class ItemHolderVibrationManager : public platform::Component {
public:
    static constexpr const char* kClassName = "ItemHolderVibrationManager";

    presentation::VibrationProperties* itemAddedVibration = nullptr;
    presentation::VibrationProperties* itemReleasedVibration = nullptr;
    VelmoAssets::Audio::ScriptableAudio* itemAddedAudio = nullptr;
    VelmoAssets::Audio::ScriptableAudio* itemReleasedAudio = nullptr;

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemAddedVibration", &ItemHolderVibrationManager::itemAddedVibration);
        b.Field("itemReleasedVibration", &ItemHolderVibrationManager::itemReleasedVibration);
        b.Field("itemAddedAudio", &ItemHolderVibrationManager::itemAddedAudio);
        b.Field("itemReleasedAudio", &ItemHolderVibrationManager::itemReleasedAudio);
    }

private:
    void Feedback(presentation::VibrationProperties* vibration,
                  VelmoAssets::Audio::ScriptableAudio* audio);

    platform::Ref<Humanoid_Player> player_;
    platform::EventConnection added_;
    platform::EventConnection released_;
};

}  // namespace bistro::characters
