/*
 * Declares ad engines made only of a name and described settings. EngineName returns kClassName,
 * the string AdsManager compares with the remote's engine names, so an engine can enter the usable
 * list and still be skipped at each request because its state is not Ready.
 */
#pragma once
// Engines for networks the game is configured for but does not run: they carry their
// keys and never leave None, so the manager passes over them.
#include <string>

#include "ads/AdEngine.h"
#include "frame/events/PlatformBasedValue.h"

namespace bistro::ads {

class AppLovinEngine final : public AdEngine {
public:
    // Changing this text changes which remote entry the engine matches, as the comparison is
    // exact.
    static constexpr const char* kClassName = "AppLovinEngine";
    const char* EngineName() const override { return kClassName; }

    bool testMode = false;
    std::string sdkKey;
    frame::PlatformBasedString rewardedAdId, interstitialAdId, bannerAdId;

    // Each setting is registered under a quoted name that is independent of the C++ identifier, so
    // a renamed member keeps its old name there until the string is changed too.
    template <class B>
    static void Describe(B& b) {
        b.Field("testMode", &AppLovinEngine::testMode);
        b.Field("sdkKey", &AppLovinEngine::sdkKey);
        b.Field("rewardedAdId", &AppLovinEngine::rewardedAdId);
        b.Field("interstitialAdId", &AppLovinEngine::interstitialAdId);
        b.Field("bannerAdId", &AppLovinEngine::bannerAdId);
    }
};

class IronSourceEngine final : public AdEngine {
public:
    static constexpr const char* kClassName = "IronSourceEngine";
    const char* EngineName() const override { return kClassName; }

    // The app key has the same type as the ad ids here, while the engine above keeps its sdkKey as
    // a plain string.
    frame::PlatformBasedString appKey, rewardedAdId, interstitialAdId, bannerAdId;

    template <class B>
    static void Describe(B& b) {
        b.Field("appKey", &IronSourceEngine::appKey);
        b.Field("rewardedAdId", &IronSourceEngine::rewardedAdId);
        b.Field("interstitialAdId", &IronSourceEngine::interstitialAdId);
        b.Field("bannerAdId", &IronSourceEngine::bannerAdId);
    }
};

class VideoNetworkAdEngine final : public AdEngine {
public:
    static constexpr const char* kClassName = "VideoNetworkAdEngine";
    const char* EngineName() const override { return kClassName; }

    bool testMode = false;
    // No banner id is held, unlike in the two engines above.
    frame::PlatformBasedString gameId, rewardedAdId, interstitialAdId;

    template <class B>
    static void Describe(B& b) {
        b.Field("testMode", &VideoNetworkAdEngine::testMode);
        b.Field("gameId", &VideoNetworkAdEngine::gameId);
        b.Field("rewardedAdId", &VideoNetworkAdEngine::rewardedAdId);
        b.Field("interstitialAdId", &VideoNetworkAdEngine::interstitialAdId);
    }
};

}  // namespace bistro::ads
