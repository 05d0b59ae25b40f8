/*
 * Fetches the promotional index and its media in the background, and shows a banner or plays
 * videos from what is on disk. A run goes from DownloadIndex through OnIndexText to a queue that
 * StartNextDownload, OnDownloaded and OnStored work through one file at a time; FinishDownloads
 * then writes the local index. Showing starts with ReloadData, which reads that index into shown_,
 * while existing_ belongs to the download run, so the two sides meet on disk. StoreMedia runs on
 * another thread and answers through the main thread's queue. Banner and video share current_ and
 * the overlay.
 */
#include "engagement/promo/PromoVideoPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/BoundedFile.h"
#include "platform/data/BoundedJson.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/sequence/Sequence.h"
#include "platform/visual/ImageCodec.h"

namespace bistro::engagement {

using platform::Log::Error;
using platform::Log::Info;
using platform::Log::Warning;

namespace {
struct Statics {
    platform::Ref<PromoVideoPlayer> instance;
};
Statics& S() {
    return platform::Application::Current().State<Statics>();
}

bool IsHttpAddress(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}
}  // namespace

PromoVideoPlayer* PromoVideoPlayer::Instance() {
    return S().instance.Get();
}

PromoMediaFolder PromoVideoPlayer::mediaFolder() const {
    return PromoMediaFolder(app().saveDir());
}

std::string PromoVideoPlayer::IndexAddress() const {
    // The environment variable, when set and not empty, wins over the provider chosen for the
    // component.
    if (const char* env = std::getenv(kIndexVariable); env && *env) return env;
    switch (provider) {
        case Provider::pc:
            return pc;
        case Provider::gl:
            return gl;
        case Provider::Default:
            break;
    }
    return defaultURL;
}

void PromoVideoPlayer::OnCreated() {
    if (dontDestroy) {
        // A duplicate stops here: it registers no banner source or listeners, and duplicate_ makes
        // OnFirstActivated and DownloadIndex return at once. Without dontDestroy the newest
        // instance takes the slot instead.
        duplicate_ = !frame::ClaimPersistentInstance(*this, S().instance);
        if (duplicate_) return;
    } else {
        S().instance = platform::Ref<PromoVideoPlayer>(this);
    }
    ads::PromoBannerSource::Set(app(), *this, *this);
    if (platform::RawImage* b = banner.Get()) b->sceneObject().SetActive(false);
    if (platform::Button* c = closeButton.Get()) {
        c->sceneObject().SetActive(false);
        Listen(c->onClick, [this] { HideBanner(); });
    }
}

void PromoVideoPlayer::OnFirstActivated() {
    if (duplicate_) return;
    SetOverlay(0.0f, false);
    if (platform::VideoPlayer* v = videoPlayer.Get()) {
        v->sceneObject().SetActive(false);
        Listen(v->LoopPointReached, [this] {
            videoIsFinished_ = true;
            Info("Video finished playing");
        });
    }
    DownloadIndex();
}

void PromoVideoPlayer::OnDestroyed() {
    // Waits for a write in progress. The destructor calls it again, which does nothing once the
    // thread is joined.
    JoinStoring();
    ads::PromoBannerSource::Clear(app(), *this);
    frame::ReleasePersistentInstance(*this, S().instance);
}

void PromoVideoPlayer::Update() {
    if (showVideo) {
        // Cleared before the call, so one request makes one attempt, even when nothing can be
        // shown.
        showVideo = false;
        (void)ShowVideo();
    }
    if (showBanner) {
        showBanner = false;
        (void)ShowBanner();
    }
}

void PromoVideoPlayer::Send(const std::string& designEvent) {
    DesignEvent.Raise(designEvent);
}

// ------------------------------------------------------------------ index download

void PromoVideoPlayer::DownloadIndex() {
    // isDownloading_ stays set until FinishDownloads or a failed index, because a second run would
    // clear existing_ and queue_ under the first.
    if (isDownloading_ || duplicate_) return;
    const std::string address = IndexAddress();
    // Without a save folder (a picture, a test's in-memory run) there is nowhere to keep media.
    if (address.empty() || app().saveDir().empty()) return;
    isDownloading_ = true;
    // No run is active here, so no storing thread is writing a .part file that this would delete.
    mediaFolder().RemoveLeftovers();
    // The answer may come after this object is destroyed; Get then gives null and the answer is
    // dropped.
    platform::Ref<PromoVideoPlayer> self(this);
    if (IsHttpAddress(address)) {
        platform::HttpClient::Of(app()).Get(
            address, kIndexTimeoutSeconds, [self, address](const platform::HttpResponse& r) {
                PromoVideoPlayer* p = self.Get();
                if (!p) return;
                if (!r.ok()) {
                    p->isDownloading_ = false;
                    Warning("Video Manager: cannot download the index from {}: {}", address,
                            r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error);
                    return;
                }
                p->OnIndexText(address, r.body);
            });
        return;
    }
    // A file: read now (the index is small), answered in a later frame as a download is.
    auto text = platform::ReadBoundedFile(address, PromoIndexJsonLimits().maxBytes);
    platform::MainThreadDispatcher::Of(app()).Post(
        [self, address, text = std::move(text)]() mutable {
            PromoVideoPlayer* p = self.Get();
            if (!p) return;
            if (!text) {
                p->isDownloading_ = false;
                Warning("Video Manager: cannot read the index {}: {}", address, text.error());
                return;
            }
            p->OnIndexText(address, text.value());
        });
}

// The pointer is into existing_, so it must not be kept once an entry is added or erased.
VideoData* PromoVideoPlayer::FindLocal(const std::string& identifier) {
    for (VideoData& v : existing_)
        if (v.identifier == identifier) return &v;
    return nullptr;
}

void PromoVideoPlayer::OnIndexText(const std::string& address, const std::string& text) {
    Info("Video Manager: {}", platform::Excerpt(text));
    auto index = ParsePromoIndex(text);
    if (!index) {
        isDownloading_ = false;
        Warning("Video Manager: {}: {}", address, index.error());
        return;
    }
    for (const std::string& why : index->skipped)
        Warning("Video Manager: {}: entry left out: {}", address, why);
    Info("Video count{}", index->data.size());

    const PromoMediaFolder folder = mediaFolder();
    // A missing or unreadable local index leaves this list empty, so the entries count as new and
    // are downloaded again.
    existing_.clear();
    if (auto local =
            platform::ReadBoundedFile(folder.IndexPath(), PromoMediaFolder::kMaxIndexBytes)) {
        Info("Video Manager existingJsonString{}", platform::Excerpt(local.value()));
        if (auto parsed = ParsePromoIndex(local.value()))
            existing_ = std::move(parsed->data);
        else
            Warning("Video Manager: {}: {}", folder.IndexPath().string(), parsed.error());
    }

    queue_.clear();
    // A completed local entry that the new index does not name is not touched here: it stays in
    // existing_, and so in the local index.
    for (const VideoData& entry : index->data) {
        if (!applicationIdentifier.empty() && entry.identifier == applicationIdentifier) {
            // This game's own entry carries the weights that ShowBanner and ShowVideo read later.
            // The game does not promote itself, so a local copy of the entry goes, together with
            // its files.
            app().prefs().SetString(kSavedPrioritiesKey, entry.priority);
            for (auto it = existing_.begin(); it != existing_.end();) {
                if (it->identifier != entry.identifier) {
                    ++it;
                    continue;
                }
                folder.Remove(folder.VideoPath(*it));
                folder.Remove(folder.BannerPath(*it));
                Info("Deleted VideoData video for {}", it->identifier);
                it = existing_.erase(it);
            }
            continue;
        }
        VideoData* local = FindLocal(entry.identifier);
        // Unchanged, and whole on disk: a file cut short (or lost) is fetched again.
        if (local && local->modifiedDate == entry.modifiedDate &&
            local->videoFileSize == entry.videoFileSize && local->downloadCompleted &&
            folder.HasFile(folder.VideoPath(entry), static_cast<std::size_t>(entry.videoFileSize)))
            continue;
        if (local) {
            // The whole entry is taken: a new image or page address must reach the player too.
            *local = entry;
            Info("Updated VideoData for {}", entry.title);
        } else {
            existing_.push_back(entry);
            local = &existing_.back();
            Info("Added VideoData for {}", entry.title);
        }
        // False until OnStored learns that the video was stored; FinishDownloads drops entries
        // that are still false. The local paths below replace whatever the index sent in those
        // members.
        local->downloadCompleted = false;
        local->videoLocalUrl = folder.VideoPath(*local).string();
        local->bannerLocalUrl = entry.imageUrl.empty() ? "" : folder.BannerPath(*local).string();
        // The banner is queued ahead of its video, so it is already settled when the video
        // completes the entry.
        if (!entry.imageUrl.empty()) queue_.push_back({entry.identifier, false, entry.imageUrl});
        queue_.push_back({entry.identifier, true, entry.videoUrl});
    }
    // The queue runs from its back.
    std::reverse(queue_.begin(), queue_.end());
    StartNextDownload();
}

void PromoVideoPlayer::StartNextDownload() {
    if (queue_.empty()) return FinishDownloads();
    // Copied, since pop_back destroys the element and the callback needs the job later.
    Download job = queue_.back();
    queue_.pop_back();
    platform::Ref<PromoVideoPlayer> self(this);
    platform::HttpClient::Of(app()).Get(job.url, kMediaTimeoutSeconds,
                                        [self, job](const platform::HttpResponse& r) {
                                            PromoVideoPlayer* p = self.Get();
                                            if (!p) return;
                                            // A transport failure and a bad HTTP status become one
                                            // text; empty means success from here on.
                                            std::string error = r.error;
                                            if (error.empty() && !r.ok())
                                                error = "HTTP status " + std::to_string(r.status);
                                            p->OnDownloaded(job, r.body, error);
                                        });
}

namespace {

// Runs on the storing thread: touches only the media folder and the bytes it was given.
std::string StoreMedia(const PromoMediaFolder& folder, const std::filesystem::path& file,
                       bool isVideo, const std::string& bytes, std::size_t expectedSize) {
    // An empty result means stored. A video is kept as received, checked against the size from the
    // index.
    if (isVideo) {
        platform::Status st = folder.Store(file, bytes, expectedSize);
        return st.ok() ? std::string() : st.error();
    }
    // A banner is decoded and encoded again, so whatever format arrived, the .banner.png file
    // holds a PNG; bytes that do not decode are refused before anything is written.
    auto image = platform::DecodeImage(bytes, PromoVideoPlayer::kMaxBannerSide);
    if (!image) return image.error();
    auto png = platform::EncodePng(image.value());
    if (!png) return png.error();
    platform::Status st = folder.Store(file, png.value());
    return st.ok() ? std::string() : st.error();
}

}  // namespace

void PromoVideoPlayer::OnDownloaded(const Download& job, const std::string& body,
                                    const std::string& error) {
    VideoData* entry = FindLocal(job.identifier);
    if (!entry) return StartNextDownload();
    if (!error.empty()) return OnStored(job, error);
    const PromoMediaFolder folder = mediaFolder();
    const std::filesystem::path file =
        job.isVideo ? folder.VideoPath(*entry) : folder.BannerPath(*entry);
    // A banner gets no size check: the index gives no size for it, and encoding it again would
    // change the size.
    const std::size_t expected = job.isVideo ? static_cast<std::size_t>(entry->videoFileSize) : 0;
    // The last thread may have posted its answer without having ended yet, and assigning over a
    // joinable std::thread calls std::terminate.
    JoinStoring();
    // Decoding a banner and writing a video take longer than a frame may.
    std::shared_ptr<platform::MainThreadDispatcher::Queue> queue =
        platform::MainThreadDispatcher::Of(app()).queue();
    const platform::Ref<PromoVideoPlayer> self(this);
    // The thread works on copies, because entry points into existing_, which stays with the main
    // thread. The shared pointer keeps the queue alive until the Post, and self is resolved inside
    // the posted function, not on this thread.
    storing_ = std::thread([queue, self, job, folder, file, expected, bytes = body] {
        std::string why = StoreMedia(folder, file, job.isVideo, bytes, expected);
        queue->Post([self, job, why = std::move(why)] {
            if (PromoVideoPlayer* p = self.Get()) p->OnStored(job, why);
        });
    });
}

void PromoVideoPlayer::JoinStoring() {
    if (storing_.joinable()) storing_.join();
}

PromoVideoPlayer::~PromoVideoPlayer() {
    JoinStoring();
}

void PromoVideoPlayer::OnStored(const Download& job, const std::string& why) {
    VideoData* entry = FindLocal(job.identifier);
    if (!entry) return StartNextDownload();
    const PromoMediaFolder folder = mediaFolder();
    if (!job.isVideo) {
        if (why.empty()) {
            Info("Downloaded banner image from {} and saved to {}", job.url,
                 folder.BannerPath(*entry).string());
            Send("Downloaded banner image from " + job.url);
        } else {
            // The old banner of a changed entry is not shown with the new video.
            folder.Remove(folder.BannerPath(*entry));
            entry->bannerLocalUrl.clear();
            Warning("Failed to download banner image from {} with error: {}", job.url, why);
            Send("Failed to download banner image from " + job.url);
        }
        // A banner failure does not touch downloadCompleted: the entry can still be kept for its
        // video, and ShowBanner then finds no file.
        return StartNextDownload();
    }
    if (why.empty()) {
        entry->downloadCompleted = true;
        Info("Downloaded video from {} and saved to {}", job.url,
             folder.VideoPath(*entry).string());
        Send("Downloaded video from " + job.url);
    } else {
        Warning("Failed to download video from {} with error: {}", job.url, why);
        Send("Failed to download video from " + job.url);
    }
    StartNextDownload();
}

void PromoVideoPlayer::FinishDownloads() {
    const PromoMediaFolder folder = mediaFolder();
    for (auto it = existing_.begin(); it != existing_.end();) {
        if (it->downloadCompleted) {
            ++it;
            continue;
        }
        // Retried at the next start; nothing of it stays to be taken for whole.
        folder.Remove(folder.VideoPath(*it));
        folder.Remove(folder.BannerPath(*it));
        it = existing_.erase(it);
    }
    // Written after the media, so a run cut short before this leaves the earlier index in place.
    const std::string text = WritePromoIndex(existing_);
    if (auto st = folder.Store(folder.IndexPath(), text); !st.ok())
        Error("Video Manager: cannot write {}: {}", folder.IndexPath().string(), st.error());
    else
        Info("Video Manager: {}", platform::Excerpt(text));
    // Cleared even when the index could not be written, so that a later call can try again.
    isDownloading_ = false;
}

// ------------------------------------------------------------------ choosing

void PromoVideoPlayer::SetUpPriorities(const std::string& text) {
    priorities_ = ParsePriorities(text);
}

bool PromoVideoPlayer::ReloadData() {
    const PromoMediaFolder folder = mediaFolder();
    // Emptied first, so each return of false leaves nothing to choose from.
    shown_.clear();
    if (app().saveDir().empty()) return false;
    auto text = platform::ReadBoundedFile(folder.IndexPath(), PromoMediaFolder::kMaxIndexBytes);
    if (!text) {
        // Without a readable local index the download is started but not waited for: this request
        // fails, and a later one may find the media.
        DownloadIndex();
        Info("trying to download data");
        return false;
    }
    auto parsed = ParsePromoIndex(text.value());
    if (!parsed) {
        Warning("Video Manager: {}: {}", folder.IndexPath().string(), parsed.error());
        return false;
    }
    // Only entries whose video is whole on disk can be shown.
    for (VideoData& v : parsed->data)
        if (v.downloadCompleted &&
            folder.HasFile(folder.VideoPath(v), static_cast<std::size_t>(v.videoFileSize)))
            shown_.push_back(std::move(v));
    if (shown_.empty()) {
        Info("No videos to play!");
        return false;
    }
    return true;
}

// Picks by weight, or with equal chances when no weight applies. With a*3 and b*1 both on disk,
// total is 4: picks 0 to 2 give a, while 3 becomes 3 - 3 = 0, which is below 1, and gives b. Once
// a weight matches, entries without one are not chosen.
std::optional<std::string> PromoVideoPlayer::GetRandomVideo() {
    const auto showable = [this](const std::string& id) {
        return std::any_of(shown_.begin(), shown_.end(),
                           [&](const VideoData& v) { return v.identifier == id; });
    };
    std::vector<const Priority*> usable;
    int total = 0;
    for (const Priority& p : priorities_) {
        // A weight naming a game that was not downloaded cannot be shown.
        if (!showable(p.name)) continue;
        usable.push_back(&p);
        total += p.num;
    }
    if (total > 0) {
        int pick = app().random().Range(0, total);
        for (const Priority* p : usable) {
            if (pick < p->num) return p->name;
            pick -= p->num;
        }
    }
    // Reached when no weight names an entry on disk, as with an empty weights text.
    if (shown_.empty()) return std::nullopt;
    return shown_[static_cast<std::size_t>(
                      app().random().Range(0, static_cast<int>(shown_.size())))]
        .identifier;
}

// Found by identifier, since ReloadData replaces shown_ and would leave a stored pointer dangling.
// Null when the chosen entry is gone.
const VideoData* PromoVideoPlayer::currentVideo() const {
    if (!current_) return nullptr;
    for (const VideoData& v : shown_)
        if (v.identifier == *current_) return &v;
    return nullptr;
}

// ------------------------------------------------------------------ banner

void PromoVideoPlayer::SetBannerShown(bool shown) {
    // The event is raised on a change only, so hiding a hidden banner tells the listeners nothing.
    if (isBannerShown_ == shown) return;
    isBannerShown_ = shown;
    Info("Set is banner shown: {}", shown ? "True" : "False");
    BannerStateChangedEvent.Raise(shown);
}

// Alpha and blocking are separate: at alpha 0 with blocking true the overlay cannot be seen yet
// still catches taps, which ShowVideo uses until a video is about to start.
void PromoVideoPlayer::SetOverlay(float alpha, bool blocking) {
    if (platform::CanvasGroup* g = canvasGroup.Get()) {
        g->alpha = alpha;
        g->blocksRaycasts = blocking;
        g->interactable = blocking;
    }
}

bool PromoVideoPlayer::ShowBanner() {
    Info("Showed Banner SetUp Priorities");
    SetUpPriorities(app().prefs().GetString(kSavedPrioritiesKey, ""));
    (void)ReloadData();
    // A failed reload needs no test of its own: shown_ is then empty, the pick is nullopt and
    // currentVideo gives null.
    current_ = GetRandomVideo();
    const VideoData* v = currentVideo();
    if (!v) return false;
    Info("{}", v->identifier);
    Info("Showed Banner {}", v->title);
    Send("Showed Banner " + v->title);
    platform::RawImage* image = banner.Get();
    if (!image) return false;
    const PromoMediaFolder folder = mediaFolder();
    const std::filesystem::path path = folder.BannerPath(*v);
    auto bytes = platform::ReadBoundedFile(path, kMaxBannerFileBytes);
    if (!folder.HasFile(path) || !bytes) {
        Error("File does not exist at path: {}", path.string());
        return false;
    }
    auto picture = platform::DecodeImage(bytes.value(), kMaxBannerSide);
    if (!picture) {
        Error("{}: {}", path.string(), picture.error());
        return false;
    }
    image->SetTexture(std::make_shared<platform::PixelTexture>(std::move(picture.value())));
    image->sceneObject().SetActive(true);
    SetOverlay(1.0f, true);
    SetBannerShown(true);
    // Showing again restarts the delay; an older timer would bring the button early.
    StopSequence(closeLater_);
    closeLater_ = StartSequence("CloseButton", CloseButtonLater());
    return true;
}

platform::Sequence PromoVideoPlayer::CloseButtonLater() {
    co_await platform::WaitRealtime(kCloseButtonDelay);
    if (isBannerShown_) SetButtonActive();
}

void PromoVideoPlayer::SetButtonActive() {
    if (platform::Button* c = closeButton.Get()) c->sceneObject().SetActive(true);
}

void PromoVideoPlayer::HideBanner() {
    StopSequence(closeLater_);
    if (platform::RawImage* b = banner.Get()) {
        b->sceneObject().SetActive(false);
        b->SetTexture(nullptr);
    }
    if (platform::Button* c = closeButton.Get()) c->sceneObject().SetActive(false);
    // The overlay is shared, so whichever of banner and video ends last turns it off; EndVideo has
    // the matching test.
    if (!isShowingVideo_) SetOverlay(0.0f, false);
    SetBannerShown(false);
}

// ------------------------------------------------------------------ video

bool PromoVideoPlayer::ShowVideo() {
    SetUpPriorities(app().prefs().GetString(kSavedPrioritiesKey, ""));
    // Tested before StopSequence, so a request that cannot be met does not cut off a video already
    // playing.
    if (!ReloadData() || !videoPlayer) return false;
    StopSequence(playing_);
    SetOverlay(0.0f, true);
    isShowingVideo_ = true;
    playing_ = StartSequence("PlayVideos", PlayVideos());
    return true;
}

platform::Sequence PromoVideoPlayer::PlayVideos() {
    // Each round picks anew, so with playAllVideos the same video may come twice running. Each
    // break leads to EndVideo.
    for (;;) {
        SetOverlay(0.0f, true);
        current_ = GetRandomVideo();
        // v points into shown_, which ShowBanner can reload while this sequence is suspended, so
        // it is used only before the first co_await.
        const VideoData* v = currentVideo();
        platform::VideoPlayer* player = videoPlayer.Get();
        if (!v || !player) break;
        if (platform::Text* t = gameNameText.Get()) t->text = v->title;
        Info("played video {}", v->title);
        Send("played video " + v->title);
        SetOverlay(1.0f, true);
        player->sceneObject().SetActive(true);
        player->url = mediaFolder().VideoPath(*v).string();
        player->isLooping = loop;
        // Cleared before the start, not after the half second: a video shorter than that
        // would otherwise be waited for forever.
        videoIsFinished_ = false;
        if (auto st = player->Play(); !st.ok()) {
            Warning("Video Manager: {}", st.error());
            break;
        }
        co_await platform::WaitRealtime(0.5f);
        auto finished = [this] { return videoIsFinished_; };
        co_await platform::Until(finished);
        if (!playAllVideos) break;
    }
    // Ends here rather than through Hide, which would stop this very sequence.
    EndVideo();
}

// Shared by the sequence's own end and Hide. A banner still on show keeps the overlay.
void PromoVideoPlayer::EndVideo() {
    if (platform::VideoPlayer* v = videoPlayer.Get()) {
        v->Stop();
        v->sceneObject().SetActive(false);
    }
    isShowingVideo_ = false;
    if (!isBannerShown_) SetOverlay(0.0f, false);
}

void PromoVideoPlayer::Hide() {
    // Stopped first, since the suspended sequence would otherwise wake later and go on.
    StopSequence(playing_);
    EndVideo();
}

void PromoVideoPlayer::OpenURL() {
    // current_ is shared, so this opens the page of whichever entry was chosen last, for the
    // banner or the video. Both are closed even when there is no address.
    if (const VideoData* v = currentVideo(); v && !v->appUrl.empty())
        platform::UrlOpener::Of(app()).Open(v->appUrl);
    Hide();
    HideBanner();
}

}  // namespace bistro::engagement
