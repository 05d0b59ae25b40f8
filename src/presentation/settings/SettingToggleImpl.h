#pragma once
// What an animated settings switch (SettingToggle) turns on and off: one implementation per
// player switch, each reading and writing the stored switch its subsystem obeys.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::presentation {

class SettingToggleImpl : public platform::Component {
public:
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool on) = 0;
};

// The music switch of the audio manager ("MusicOn").
class SettingToggleImpl_Music final : public SettingToggleImpl {
public:
    static constexpr const char* kClassName = "SettingToggleImpl_Music";
    bool IsOn() const override;
    void SetIsOn(bool on) override;
    template <class B>
    static void Describe(B&) {}
};

// The sound-effect switch of the audio manager ("SFXOn").
class SettingToggleImpl_SFX final : public SettingToggleImpl {
public:
    static constexpr const char* kClassName = "SettingToggleImpl_SFX";
    bool IsOn() const override;
    void SetIsOn(bool on) override;
    template <class B>
    static void Describe(B&) {}
};

// The vibration switch of the vibration manager ("VibrationOn").
class SettingToggleImpl_Vibration final : public SettingToggleImpl {
public:
    static constexpr const char* kClassName = "SettingToggleImpl_Vibration";
    bool IsOn() const override;
    void SetIsOn(bool on) override;
    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::presentation
