#pragma once
// Promotes the publisher's other games: at start it downloads the index of promoted games
// and each one's banner and video into the media folder of the save (PromoMediaFolder), and
// keeps a local index of what arrived whole. The banner mode shows one game's banner, chosen
// with the weights that the index gives this game (in place of an interstitial that was not
// ready); the video mode plays the downloaded videos with the game's name. A tap opens the
// promoted game's page.
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/PromoBannerSource.h"
#include "engagement/promo/PromoIndex.h"
#include "engagement/promo/PromoMediaFolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/sequence/SequenceHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"

namespace bistro::engagement {

enum class Provider { Default = 0, gl = 1, pc = 2 };
// Both read the same document; the index is always read by the bounded reader.
enum class ParseType { EngineJson = 0, TreeJson = 1 };

}  // namespace bistro::engagement

namespace bistro::platform {
template <>
struct EnumNames<engagement::Provider> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, engagement::Provider>> Values() {
        return {{"Default", engagement::Provider::Default},
                {"gl", engagement::Provider::gl},
                {"pc", engagement::Provider::pc}};
    }
};
template <>
struct EnumNames<engagement::ParseType> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, engagement::ParseType>> Values() {
        return {{"EngineJson", engagement::ParseType::EngineJson},
                {"TreeJson", engagement::ParseType::TreeJson}};
    }
};
}  // namespace bistro::platform

namespace bistro::engagement {

class PromoVideoPlayer : public platform::Component, public ads::PromoBannerSource {
public:
    static constexpr const char* kClassName = "PromoVideoPlayer";
    // Overrides the designer's address: an http(s) address, or a file (for tests and offline
    // trials).
    static constexpr const char* kIndexVariable = "BISTRO_PROMO_INDEX";
    static constexpr const char* kSavedPrioritiesKey = "savedPriorities";
    static constexpr double kIndexTimeoutSeconds = 30.0;
    static constexpr double kMediaTimeoutSeconds = 300.0;
    static constexpr float kCloseButtonDelay = 3.0f;  // real seconds [Limit: >= 0]
    static constexpr int kMaxBannerSide = 4096;       // pixels
    static constexpr std::size_t kMaxBannerFileBytes = std::size_t{64} << 20;

    // The index addresses for each provider; all empty in the desktop data, so the offline
    // desktop game downloads nothing.
    std::string defaultURL;
    std::string gl;
    std::string pc;
    Provider provider = Provider::Default;
    ParseType parseType = ParseType::EngineJson;
    // This game's own identifier: its entry carries the weights and is never downloaded.
    std::string applicationIdentifier;
    platform::Ref<platform::VideoPlayer> videoPlayer;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::RawImage> banner;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Text> gameNameText;
    bool loop = false;
    bool dontDestroy = true;
    bool playAllVideos = false;
    // Debug switches, read every frame and cleared after use.
    bool showVideo = false;
    bool showBanner = false;

    static PromoVideoPlayer* Instance();

    // Raised when IsBannerShown changes (also as PromoBannerSource::BannerStateChanged).
    platform::Event<bool> BannerStateChangedEvent;
    // The design events this player sends to analytics ("Showed Banner <title>", ...).
    platform::Event<const std::string&> DesignEvent;

    bool ShowBanner();
    void HideBanner();
    bool ShowVideo();
    void Hide();
    void OpenURL();
    bool IsBannerShown() const { return isBannerShown_; }
    // An identifier chosen with the weights, among the downloaded entries only; none when
    // nothing was downloaded.
    std::optional<std::string> GetRandomVideo();
    void SetUpPriorities(const std::string& text);
    // Reads the local index again; false when there is nothing to show.
    bool ReloadData();
    // Starts the index download unless one is running.
    void DownloadIndex();
    // Shows the close button (what the banner does itself after kCloseButtonDelay).
    void SetButtonActive();

    bool isDownloading() const { return isDownloading_; }
    bool isShowingVideo() const { return isShowingVideo_; }
    const std::vector<Priority>& priorities() const { return priorities_; }
    // The local index as the last download left it.
    const std::vector<VideoData>& localEntries() const { return existing_; }
    // What ReloadData found showable: entries whose video is whole on disk.
    const std::vector<VideoData>& showable() const { return shown_; }
    const VideoData* currentVideo() const;
    // The address the index is read from: the override variable, else the provider's.
    std::string IndexAddress() const;
    PromoMediaFolder mediaFolder() const;

    // PromoBannerSource
    bool ShowPromoBanner() override { return ShowBanner(); }
    void HidePromoBanner() override { HideBanner(); }
    bool IsPromoBannerShown() const override { return IsBannerShown(); }
    bool ShowPromoVideo() override { return ShowVideo(); }
    platform::Event<bool>& BannerStateChanged() override { return BannerStateChangedEvent; }

    void OnCreated() override;
    void OnFirstActivated() override;
    void Update() override;
    void OnDestroyed() override;
    ~PromoVideoPlayer() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("defaultURL", &PromoVideoPlayer::defaultURL);
        b.Field("gl", &PromoVideoPlayer::gl);
        b.Field("pc", &PromoVideoPlayer::pc);
        b.Field("provider", &PromoVideoPlayer::provider);
        b.Field("parseType", &PromoVideoPlayer::parseType);
        b.Field("applicationIdentifier", &PromoVideoPlayer::applicationIdentifier);
        b.Field("videoPlayer", &PromoVideoPlayer::videoPlayer);
        b.Field("canvasGroup", &PromoVideoPlayer::canvasGroup);
        b.Field("banner", &PromoVideoPlayer::banner);
        b.Field("closeButton", &PromoVideoPlayer::closeButton);
        b.Field("gameNameText", &PromoVideoPlayer::gameNameText);
        b.Field("loop", &PromoVideoPlayer::loop);
        b.Field("dontDestroy", &PromoVideoPlayer::dontDestroy);
        b.Field("playAllVideos", &PromoVideoPlayer::playAllVideos);
        b.Field("showVideo", &PromoVideoPlayer::showVideo);
        b.Field("showBanner", &PromoVideoPlayer::showBanner);
        b.Method("ShowBanner", &PromoVideoPlayer::ShowBannerFromData);
        b.Method("HideBanner", &PromoVideoPlayer::HideBanner);
        b.Method("ShowVideo", &PromoVideoPlayer::ShowVideoFromData);
        b.Method("Hide", &PromoVideoPlayer::Hide);
        b.Method("OpenURL", &PromoVideoPlayer::OpenURL);
    }

private:
    struct Download {
        std::string identifier;
        bool isVideo = false;
        std::string url;
    };

    void ShowBannerFromData() { (void)ShowBanner(); }
    void ShowVideoFromData() { (void)ShowVideo(); }
    void SetBannerShown(bool shown);
    void SetOverlay(float alpha, bool blocking);
    void OnIndexText(const std::string& address, const std::string& text);
    void StartNextDownload();
    void OnDownloaded(const Download& job, const std::string& body, const std::string& error);
    // What became of a download once stored (`why` empty) or refused.
    void OnStored(const Download& job, const std::string& why);
    void JoinStoring();
    void FinishDownloads();
    VideoData* FindLocal(const std::string& identifier);
    void Send(const std::string& designEvent);
    void EndVideo();
    platform::Sequence CloseButtonLater();
    platform::Sequence PlayVideos();

    std::vector<VideoData> existing_;  // the local index, worked on by the download
    std::vector<VideoData> shown_;     // what the banner and the video choose from
    platform::SequenceHandle closeLater_;
    platform::SequenceHandle playing_;
    // Checks, re-encodes and writes one download off the main thread; one at a time, as the
    // downloads run one after another.
    std::thread storing_;
    std::vector<Download> queue_;
    std::vector<Priority> priorities_;
    std::optional<std::string> current_;
    bool isBannerShown_ = false;
    bool isDownloading_ = false;
    bool isShowingVideo_ = false;
    bool videoIsFinished_ = false;
    bool duplicate_ = false;
};

}  // namespace bistro::engagement
