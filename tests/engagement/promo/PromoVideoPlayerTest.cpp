/*
 * Runs the promo player from download to display against a loopback server and a temporary save
 * folder. The player fetches an index, downloads the media of each usable entry, writes a local
 * index of what is complete, and shows banners and videos from those files. Work advances while
 * frames are pumped, so a test serves its files first, makes the player, whose first frame starts
 * a download, and then waits for that download to end. Results are judged by the bytes on disk,
 * the server's hit count and the state of the scene objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/PromoBannerSource.h"
#include "engagement/EngagementClasses.h"
#include "engagement/promo/Condition_PromoBannerNotShown.h"
#include "engagement/promo/PromoVideoPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/net/LoopbackServer.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/video/TheoraEncoder.h"
#include "platform/visual/ImageCodec.h"

namespace promo_video_player_test {

using namespace bistro::platform;
using namespace bistro::engagement;
using bistro::test::LoopbackServer;
using bistro::test::PumpFramesUntil;
using bistro::test::ReadBytes;
using bistro::test::TempDir;
using bistro::test::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The 32 opaque pixels fill the 8 by 4 image. PNG is lossless, so the red value comes back exactly
// and tells a test which banner was stored or shown.
std::string BannerPng(std::uint8_t red) {
    PixelTexture t;
    t.width = 8;
    t.height = 4;
    for (int i = 0; i < 32; ++i) t.rgba.insert(t.rgba.end(), {red, 40, 40, 255});
    return EncodePng(t).value();
}

// Every file under `dir`, as paths relative to it.
std::vector<std::string> FilesUnder(const fs::path& dir) {
    std::vector<std::string> out;
    // The iterator throws if the folder does not exist, so it must have been created by then.
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (!e.is_directory()) out.push_back(fs::relative(e.path(), dir).string());
    // Directory order is unspecified; sorting lets callers compare the result with a fixed list.
    std::sort(out.begin(), out.end());
    return out;
}

class PromoVideoPlayerTest : public ::testing::Test {
protected:
    // Declared before the application, which joins the HTTP worker when it ends.
    LoopbackServer server;
    TempDir root;
    // One level below the temporary root, which leaves room for files beside the save folder that
    // reveal a write outside it.
    fs::path save = root.path() / "save";
    // MakeApp reads save, so this has to stay below it.
    std::unique_ptr<Application> app = MakeApp();
    Scene* scene = nullptr;
    // Three frames at ten a second, 0.3 s of video; the waits in the playback test are based on
    // this length.
    const std::string video = bistro::platform::EncodeFlatColours(32, 32, 3, 10);

    std::unique_ptr<Application> MakeApp() {
        RegisterEngagementClasses();
        AppConfig config;
        config.saveDir = save;
        config.autosaveSeconds = 0.0;
        return std::make_unique<Application>(std::move(config));
    }

    std::string Url(const std::string& path) const { return server.Url(path); }

    // The player with its overlay, as the boot scene holds it.
    PromoVideoPlayer* MakePlayer(const std::string& indexPath) {
        // Created on the first call and kept, so that tests can add their own objects to the same
        // scene.
        if (!scene) scene = &app->CreateScene("t");
        SceneObject* o = scene->CreateObject("PromoVideoPlayer");
        o->AddComponent<CanvasGroup>();
        SceneObject* b = scene->CreateObject("Banner", &o->transform());
        auto* image = b->AddComponent<RawImage>();
        SceneObject* c = scene->CreateObject("Close", &o->transform());
        auto* close = c->AddComponent<Button>();
        SceneObject* v = scene->CreateObject("Video", &o->transform());
        v->AddComponent<RawImage>();
        auto* player = v->AddComponent<VideoPlayer>();
        SceneObject* n = scene->CreateObject("Name", &o->transform());
        auto* name = n->AddComponent<Text>();
        // An empty path stays an empty address instead of becoming the server's root.
        const std::string address = indexPath.empty() ? "" : Url(indexPath);
        auto* promo = o->AddComponentWith<PromoVideoPlayer>([&](PromoVideoPlayer& p) {
            p.defaultURL = address;
            p.applicationIdentifier = "bistro";
            p.banner = Ref<RawImage>(image);
            p.closeButton = Ref<Button>(close);
            p.videoPlayer = Ref<VideoPlayer>(player);
            p.gameNameText = Ref<Text>(name);
            p.canvasGroup = Ref<CanvasGroup>(o->GetComponent<CanvasGroup>());
        });
        app->Frame(0.02f);  // first activation: the index download starts
        return promo;
    }

    // Runs one index download to its end.
    void Download(PromoVideoPlayer* p) {
        // A new player is already downloading after its first frame, so this starts a download
        // just for the later rounds.
        if (!p->isDownloading()) p->DownloadIndex();
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(p->isDownloading()) << "no download started";
        ASSERT_TRUE(PumpFramesUntil(*app, [&] { return !p->isDownloading(); }));
    }

    fs::path Media() const { return save / PromoMediaFolder::kFolderName; }
    void Frames(float seconds) {
        // Rounds up to whole frames of 0.02 s: 0.15 s runs eight of them, 0.16 s in all.
        for (float t = 0.0f; t < seconds; t += 0.02f) app->Frame(0.02f);
    }
};

// The pieces are spliced in unescaped, so callers pass text that is already valid inside a JSON
// string. Anything in extra has to begin with its own comma.
std::string Entry(const std::string& id, const std::string& title, const std::string& videoUrl,
                  const std::string& imageUrl, const std::string& extra = "") {
    return R"({"identifier": ")" + id + R"(", "title": ")" + title + R"(", "video_url": ")" +
           videoUrl + R"(", "image_url": ")" + imageUrl + R"(", "modified_date": "1",)" +
           R"( "app_url": "https://example.org/)" + "page" + R"(")" + extra + "}";
}

TEST_F(PromoVideoPlayerTest, AHostileIndexTouchesNothingOutsideTheMediaFolder) {
    server.Serve("/v.ogv", 200, video);
    server.Serve("/b.png", 200, BannerPng(200));
    server.Serve("/not-an-image.png", 200, "<html>not found</html>");
    // Seen from save/promo, the identifier ../../x leads to this very file. The second one, in the
    // save folder, catches a path that climbs one level.
    WriteBytes(root.path() / "x", "keep");
    fs::create_directories(save);
    WriteBytes(save / "x", "keep too");
    const std::string v = Url("/v.ogv"), b = Url("/b.png");
    const std::string title300(300, 'T');
    // Nine entries: three identifiers that look like paths, a duplicate, a title over the limit, a
    // video declared 100 bytes longer than it is, a banner that is not served, a banner that is
    // not an image, and the game's own entry, which carries the weights.
    const std::string index =
        R"({"done": true, "data": [)" + Entry("../../x", "../../x", v, b) + "," +
        Entry("/abs/promo-test-path", "/etc/passwd", v + "?/../../y", b) + "," +
        Entry(R"(a/b\\c)", R"(a/b\\c)", v, b) + "," +
        Entry("../../x", "a duplicate", Url("/other.ogv"), b) + "," +
        Entry("long", title300, v, b) + "," +
        Entry("cut", "cut", v, b, R"(, "video_filesize": )" + std::to_string(video.size() + 100)) +
        "," + Entry("noimage", "noimage", v, Url("/missing.png")) + "," +
        Entry("badimage", "badimage", v, Url("/not-an-image.png")) + "," +
        R"({"identifier": "bistro", "priority": "noimage*5_absent*100_badimage*5"}]})";
    server.Serve("/index.json", 200, index);
    ScopedLogCapture log;
    PromoVideoPlayer* p = MakePlayer("/index.json");
    Download(p);

    EXPECT_EQ(ReadBytes(root.path() / "x"), "keep");
    EXPECT_EQ(ReadBytes(save / "x"), "keep too");
    EXPECT_FALSE(fs::exists("/abs/promo-test-path"));
    // Everything written is in the media folder under derived names; no partial file stays.
    const std::vector<std::string> files = FilesUnder(root.path());
    for (const std::string& f : files) {
        // These two are the test's own files; whatever else is found was written by the player.
        if (f == "x" || f == "save/x") continue;
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // prefix test.
        EXPECT_EQ(f.rfind("save/promo/", 0), 0u) << f;
        EXPECT_EQ(f.find(".part"), std::string::npos) << f;
        EXPECT_EQ(f.find("..", 4), std::string::npos) << f;
    }
    const PromoMediaFolder folder(save);
    std::map<std::string, VideoData> kept;
    for (const VideoData& e : p->localEntries()) kept[e.identifier] = e;
    // Nine entries less three. A missing or broken banner does not cost an entry its place as long
    // as its video is whole. The size is read before the lookups below because indexing a map adds
    // absent keys.
    EXPECT_EQ(kept.size(), 6u);  // all but the duplicate, the cut video and the own entry
    EXPECT_FALSE(kept.count("cut"));
    EXPECT_EQ(kept["long"].title, std::string(PromoIndexLimits::kMaxTitleBytes, 'T'));
    EXPECT_EQ(ReadBytes(folder.VideoPath(kept["../../x"])), video);
    // One backslash here against two in the index text, since the parser has undone the JSON
    // escape.
    EXPECT_EQ(ReadBytes(folder.VideoPath(kept[R"(a/b\c)"])), video);
    EXPECT_NE(folder.VideoPath(kept["../../x"]), folder.VideoPath(kept["/abs/promo-test-path"]));
    EXPECT_TRUE(fs::exists(folder.BannerPath(kept["../../x"])));
    EXPECT_FALSE(fs::exists(folder.BannerPath(kept["noimage"])));
    // The server answered this one with status 200, so the player must look at the content itself
    // before keeping a banner.
    EXPECT_FALSE(fs::exists(folder.BannerPath(kept["badimage"])));
    // The dropped entry is no longer in the player's list, so its path is derived again from the
    // identifier and the address.
    VideoData cut;
    cut.identifier = "cut";
    cut.videoUrl = v;
    EXPECT_FALSE(fs::exists(folder.VideoPath(cut)));
    // The index file lists exactly what is whole on disk.
    auto local = ParsePromoIndex(ReadBytes(folder.IndexPath()));
    ASSERT_TRUE(local.ok());
    EXPECT_EQ(local->data.size(), 6u);

    // The weights name only games whose banner is missing or broken, and one not downloaded:
    // nothing is shown, and the banner's object stays hidden.
    EXPECT_EQ(app->prefs().GetString("savedPriorities", ""), "noimage*5_absent*100_badimage*5");
    // The pick is random, so one refusal would prove little; twenty make it unlikely that one of
    // the three names slips through unnoticed.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(p->ShowBanner());
        EXPECT_FALSE(p->IsBannerShown());
        EXPECT_FALSE(p->banner->sceneObject().activeSelf());
    }
    const auto errors = std::count_if(log.lines().begin(), log.lines().end(), [](const LogLine& l) {
        return l.level == LogLevel::Error && l.text.find("File does not exist at path") == 0;
    });
    EXPECT_GT(errors, 0);
}

TEST_F(PromoVideoPlayerTest, APartialOrFailedDownloadIsNeverTakenForWhole) {
    // This index leaves out done, which the parser accepts.
    server.Serve("/index.json", 200,
                 R"({"data": [)" + Entry("com.a", "A", Url("/v.ogv"), "") + "]}");
    server.Serve("/v.ogv", 500, "oops");
    // What a killed run left: a temporary file under the name a download would use.
    const PromoMediaFolder folder(save);
    VideoData a;
    a.identifier = "com.a";
    a.videoUrl = Url("/v.ogv");
    fs::create_directories(folder.dir());
    // The first 100 bytes of a valid video: a download that took this file over as its own would
    // keep a broken mixture.
    WriteBytes(folder.VideoPath(a).string() + ".part", video.substr(0, 100));
    PromoVideoPlayer* p = MakePlayer("/index.json");
    Download(p);
    EXPECT_TRUE(p->localEntries().empty());
    // The local index is written even when it has no entries. Neither the leftover .part file nor
    // the body of the 500 answer remains.
    EXPECT_EQ(FilesUnder(folder.dir()), std::vector<std::string>{"videoData.json"});
    EXPECT_FALSE(p->ReloadData());

    // A truncated index changes nothing that the last good one left.
    const std::string good = R"({"data": [)" +
                             Entry("com.a", "A", Url("/v.ogv"), "",
                                   R"(, "video_filesize": )" + std::to_string(video.size())) +
                             "]}";
    server.Serve("/index.json", 200, good);
    server.Serve("/v.ogv", 200, video);
    Download(p);
    ASSERT_EQ(p->localEntries().size(), 1u);
    const std::string indexBefore = ReadBytes(folder.IndexPath());
    // Half of the JSON does not parse, so the player must keep the previous index byte for byte,
    // and the video with it.
    server.Serve("/index.json", 200, good.substr(0, good.size() / 2));
    Download(p);
    EXPECT_EQ(ReadBytes(folder.IndexPath()), indexBefore);
    EXPECT_EQ(ReadBytes(folder.VideoPath(a)), video);
    EXPECT_TRUE(p->ReloadData());

    // A video file cut short on disk is not shown, and the same index fetches it again.
    WriteBytes(folder.VideoPath(a), video.substr(0, 10));
    // The entry is still in the local index, so its file has to be checked again on reload rather
    // than taken on the index's word.
    EXPECT_FALSE(p->ReloadData());
    server.Serve("/index.json", 200, good);
    // The index served is the same as before; the short file on disk is the reason for the new
    // download.
    Download(p);
    EXPECT_EQ(ReadBytes(folder.VideoPath(a)), video);
    EXPECT_TRUE(p->ReloadData());
}

TEST_F(PromoVideoPlayerTest, AChangedEntryDownloadsAgainAndAnUnchangedOneDoesNot) {
    const std::string second = bistro::platform::EncodeFlatColours(32, 32, 2, 10);
    server.Serve("/v.ogv", 200, video);
    server.Serve("/b.png", 200, BannerPng(10));
    server.Serve("/index.json", 200,
                 R"({"data": [)" + Entry("com.a", "A", Url("/v.ogv"), Url("/b.png")) + "]}");
    PromoVideoPlayer* p = MakePlayer("/index.json");
    Download(p);
    const PromoMediaFolder folder(save);
    // A copy, because the later downloads may replace the list it comes from.
    const VideoData a = p->localEntries().at(0);
    EXPECT_EQ(ReadBytes(folder.VideoPath(a)), video);

    // Counted after the first download, so the difference covers the second alone: one request for
    // the index, none for the media.
    const int hits = server.hits();
    Download(p);
    EXPECT_EQ(server.hits(), hits + 1) << "only the index is asked for";

    // Same title and addresses, new date: both media are fetched again.
    server.Serve("/v.ogv", 200, second);
    server.Serve("/b.png", 200, BannerPng(250));
    std::string changed = Entry("com.a", "A", Url("/v.ogv"), Url("/b.png"));
    // The text replaced is exactly 20 characters long, and nothing but the digit changes.
    changed.replace(changed.find(R"("modified_date": "1")"), 20, R"("modified_date": "2")");
    server.Serve("/index.json", 200, R"({"data": [)" + changed + "]}");
    Download(p);
    // The path comes from the entry as it was before the change, so the new video must replace the
    // old one under the same name.
    EXPECT_EQ(ReadBytes(folder.VideoPath(a)), second);
    auto banner = DecodeImage(ReadBytes(folder.BannerPath(a)), 64);
    ASSERT_TRUE(banner.ok());
    // The first byte is the red of the first pixel: 250 is the new banner, 10 would be the old
    // one.
    EXPECT_EQ(banner->rgba[0], 250);
    EXPECT_EQ(p->localEntries().at(0).modifiedDate, "2");
}

TEST_F(PromoVideoPlayerTest, TheOwnEntryRemovesOnlyDerivedFilesOfAnEarlierDownload) {
    server.Serve("/v.ogv", 200, video);
    server.Serve("/index.json", 200,
                 R"({"data": [)" + Entry("bistro", "self", Url("/v.ogv"), "") + "]}");
    // A local index whose paths point outside the folder: they are never used.
    WriteBytes(root.path() / "x", "keep");
    const PromoMediaFolder folder(save);
    fs::create_directories(folder.dir());
    VideoData own;
    own.identifier = "bistro";
    own.videoUrl = Url("/v.ogv");
    // If the clean-up followed these stored paths, it would delete the file x outside the folder.
    // It has to derive the paths from the entry instead.
    own.videoLocalUrl = (root.path() / "x").string();
    own.bannerLocalUrl = (root.path() / "x").string();
    own.downloadCompleted = true;
    WriteBytes(folder.IndexPath(), WritePromoIndex({own}));
    // Put in place before the player exists, so the player meets both files as the remains of an
    // earlier run.
    WriteBytes(folder.VideoPath(own), video);
    PromoVideoPlayer* p = MakePlayer("/index.json");
    Download(p);
    EXPECT_TRUE(p->localEntries().empty());
    EXPECT_FALSE(fs::exists(folder.VideoPath(own)));
    EXPECT_EQ(ReadBytes(root.path() / "x"), "keep");
    // The single request is the one for the index.
    EXPECT_EQ(server.hits(), 1) << "the own entry is never downloaded";
}

// Starts each test with two complete games that share their media and differ in identifier and
// title, and with an opener that records addresses instead of leaving the game.
class PromoShowTest : public PromoVideoPlayerTest {
protected:
    PromoVideoPlayer* p = nullptr;
    RecordingUrlOpener* opener = nullptr;

    void SetUp() override {
        server.Serve("/v.ogv", 200, video);
        server.Serve("/b.png", 200, BannerPng(200));
        server.Serve("/index.json", 200,
                     R"({"data": [)" + Entry("a", "Game A", Url("/v.ogv"), Url("/b.png")) + "," +
                         Entry("b", "Game B", Url("/v.ogv"), Url("/b.png")) + "]}");
        auto owned = std::make_unique<RecordingUrlOpener>();
        // Taken before the move, since the application owns the opener from the next line on.
        opener = owned.get();
        UrlOpener::Set(*app, std::move(owned));
        p = MakePlayer("/index.json");
        Download(p);
        // Stops the test here if the download failed, since the ASSERT inside Download ends that
        // helper alone.
        ASSERT_EQ(p->localEntries().size(), 2u);
    }
};

TEST_F(PromoShowTest, WeightsPickInProportionAndSkipWhatCannotBeShown) {
    ASSERT_TRUE(p->ReloadData());
    std::map<std::string, int> picks;
    // The weight of 50 belongs to a game that was never downloaded. Were it counted, about 50 of
    // every 54 picks would go to it and a third name would turn up.
    p->SetUpPriorities("a*3_b*1_absent*50");
    for (int i = 0; i < 4000; ++i) ++picks[p->GetRandomVideo().value()];
    EXPECT_EQ(picks.size(), 2u);
    // About 3000 picks against 1000 are expected. The ratio then varies by roughly 0.11, so a
    // tolerance of 0.4 leaves room for chance.
    EXPECT_NEAR(static_cast<double>(picks["a"]) / picks["b"], 3.0, 0.4);
    // The weight x is not a number, so a drops out and b takes every pick.
    p->SetUpPriorities("a*x_b*2");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(p->GetRandomVideo().value(), "b");
}

TEST_F(PromoShowTest, TheBannerShowsItsImageThenItsCloseButtonAndATapOpensThePage) {
    ScopedLogCapture log;
    bool conditionChanged = false;
    SceneObject* gate = scene->CreateObject("Gate");
    auto* condition = gate->AddComponent<Condition_PromoBannerNotShown>();
    app->Frame(0.02f);
    auto heard = condition->StateChanged.Connect([&] { conditionChanged = true; });
    std::vector<std::string> events;
    auto sent = p->DesignEvent.Connect([&](const std::string& e) { events.push_back(e); });
    // With the player in the scene, code that knows just the banner interface gets this same
    // object for the application.
    ASSERT_EQ(bistro::ads::PromoBannerSource::Of(*app),
              static_cast<bistro::ads::PromoBannerSource*>(p));

    EXPECT_TRUE(condition->ConditionMet());
    ASSERT_TRUE(p->ShowBanner());
    EXPECT_TRUE(p->IsBannerShown());
    EXPECT_FALSE(condition->ConditionMet());
    // The condition has to announce the change as well as report it, or listeners would go on
    // using the old answer.
    EXPECT_TRUE(conditionChanged);
    const auto& texture = p->banner->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 8);
    EXPECT_EQ(texture->rgba[0], 200);
    EXPECT_TRUE(p->banner->sceneObject().activeSelf());
    // Either game may be picked, so the check stops before the letter.
    EXPECT_EQ(events.back().rfind("Showed Banner Game ", 0), 0u);
    EXPECT_FALSE(p->closeButton->sceneObject().activeSelf());
    // The extra 0.1 s puts the check clearly past the delay rather than on its edge.
    Frames(PromoVideoPlayer::kCloseButtonDelay + 0.1f);
    EXPECT_TRUE(p->closeButton->sceneObject().activeSelf());

    // Opening the page also takes the banner down, so the player does not return to it, and the
    // condition is met again.
    p->OpenURL();
    ASSERT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(opener->opened()[0], "https://example.org/page");
    EXPECT_FALSE(p->IsBannerShown());
    EXPECT_FALSE(p->banner->sceneObject().activeSelf());
    EXPECT_TRUE(condition->ConditionMet());

    // The close button hides it as well.
    ASSERT_TRUE(p->ShowBanner());
    Frames(PromoVideoPlayer::kCloseButtonDelay + 0.1f);
    p->closeButton->Click();
    EXPECT_FALSE(p->IsBannerShown());
    // Hidden along with the banner, so the next banner starts its own delay without a button.
    EXPECT_FALSE(p->closeButton->sceneObject().activeSelf());
    // An invisible overlay that still blocked raycasts would swallow the taps meant for the game
    // beneath.
    EXPECT_EQ(p->canvasGroup->blocksRaycasts, false);
}

TEST_F(PromoShowTest, TheVideoPlaysItsFramesWithTheGamesNameThenHides) {
    ASSERT_TRUE(p->ShowVideo());
    EXPECT_TRUE(p->isShowingVideo());
    app->Frame(0.02f);
    VideoPlayer& player = *p->videoPlayer;
    ASSERT_TRUE(player.isPlaying());
    const auto texture = player.sceneObject().GetComponent<RawImage>()->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 32);
    // Kept as a number because playback updates the same texture object; comparing the texture
    // with itself later would show nothing.
    const std::uint64_t first = texture->version;
    EXPECT_EQ(p->gameNameText->text.rfind("Game ", 0), 0u);
    EXPECT_EQ(p->canvasGroup->alpha, 1.0f);
    // Video frames are 0.1 s apart, so this wait crosses at least one change of picture.
    Frames(0.15f);
    EXPECT_GT(texture->version, first);
    // Three frames at 10 a second, then the half second before the end is awaited.
    Frames(0.7f);
    // 0.02 + 0.16 + 0.7 s is about 0.88 s of playback, past the 0.3 s of video and the half second
    // after it.
    EXPECT_FALSE(p->isShowingVideo());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.sceneObject().activeSelf());
    EXPECT_EQ(p->canvasGroup->alpha, 0.0f);
}

}  // namespace
}  // namespace promo_video_player_test
