/*
 * Runs the desktop remote config service against real files, special files and a local HTTP
 * server. A test installs a service for one source with Use, fetches while pumping frames until
 * the callback answers, then calls Activate, which makes the fetched values visible to GetString.
 * A failed fetch has to leave the active values alone and log one warning, unless no source is
 * set. The last test takes the same path through the config manager into the settings objects.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/BoundedJson.h"
#include "platform/net/HeldWorker.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/WorkerThread.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/ServicesClasses.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/remote/InterstitialRemote.h"
#include "services/remote/PlayerSpeedRemote.h"

namespace desktop_remote_config_service_test {

using namespace bistro::platform;
using bistro::test::HeldWorker;
using bistro::test::LoopbackServer;
using bistro::test::PumpFramesUntil;
using bistro::test::TempDir;
using bistro::test::WriteBytes;

namespace {

// One value is a string that itself holds JSON, the other a nested object. GetString returns both
// as JSON text, the object rewritten without spaces.
constexpr const char* kDocument =
    R"({"interstitial": "{\"interval\":30}", "playerSpeed": {"defaultSpeed": 7, "multiplier": 2}})";

class DesktopRemoteConfigServiceTest : public ::testing::Test {
protected:
    // Declared before the application, which joins the HTTP worker when it ends.
    LoopbackServer server;
    // Members are destroyed in reverse order, so the application is gone before the directory its
    // sources lie in is removed.
    TempDir dir;
    Application app;

    // The reference is taken before the move, since the local pointer is null afterwards. The
    // object itself stays at the same address under its new owner.
    DesktopRemoteConfigService& Use(std::string source) {
        auto owned = std::make_unique<DesktopRemoteConfigService>(app, std::move(source));
        DesktopRemoteConfigService& ref = *owned;
        RemoteConfigService::Set(app, std::move(owned));
        return ref;
    }
    // Returns the full path as text, ready to be handed to Use as a source.
    std::string File(const std::string& name, const std::string& text) {
        WriteBytes(dir.path() / name, text);
        return (dir.path() / name).string();
    }
    // The fetch outcome, pumping frames until it arrives.
    std::optional<bool> FetchAndWait(RemoteConfigService& service) {
        // Three states are needed: empty means no answer yet, while false is an answer, namely a
        // failed fetch.
        std::optional<bool> outcome;
        service.Fetch([&](bool fetched) { outcome = fetched; });
        EXPECT_FALSE(outcome.has_value()) << "answered inside Fetch";
        EXPECT_TRUE(PumpFramesUntil(app, [&] { return outcome.has_value(); }));
        return outcome;
    }
};

TEST_F(DesktopRemoteConfigServiceTest, UnsetItIsOffAndFetchesFailSilently) {
    // The application already has a desktop service before a test installs its own.
    EXPECT_NE(dynamic_cast<DesktopRemoteConfigService*>(&RemoteConfigService::Of(app)), nullptr);
    auto& service = Use("");
    ScopedLogCapture log;
    EXPECT_EQ(FetchAndWait(service), false);
    EXPECT_FALSE(service.Activate());
    // An unset source is a normal state, so it logs nothing, unlike a source that is set but
    // cannot be read.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DesktopRemoteConfigServiceTest, ReadsAFileAndAppliesItOnlyWhenActivated) {
    auto& service = Use(File("remote.json", kDocument));
    EXPECT_EQ(FetchAndWait(service), true);
    // Fetched but not yet activated, so the key still reads as empty.
    EXPECT_EQ(service.GetString("interstitial"), "");
    EXPECT_TRUE(service.Activate());
    EXPECT_EQ(service.GetString("interstitial"), R"({"interval":30})");
    EXPECT_EQ(service.GetString("playerSpeed"), R"({"defaultSpeed":7,"multiplier":2})");
    EXPECT_EQ(service.GetString("rewarded"), "");
    EXPECT_FALSE(service.Activate());  // nothing new since
}

TEST_F(DesktopRemoteConfigServiceTest,
       ABadOrUnreachableDocumentKeepsThePreviousValuesWithOneWarning) {
    const std::string file = (dir.path() / "remote.json").string();
    const std::string url = server.Url("/remote");
    // Cut off inside the second key, after a complete first pair with interval 20. If part of it
    // were applied, the interval would read 20 instead of 30.
    const std::string truncated = R"({"interstitial": "{\"interval\":20}", "playerSp)";
    const struct {
        const char* what;
        std::string source;
        std::function<void()> spoil;
    } cases[] = {
        {"truncated file", file, [&] { WriteBytes(file, truncated); }},
        {"not an object", file, [&] { WriteBytes(file, R"(["interstitial"])"); }},
        {"file gone", file, [&] { std::filesystem::remove(file); }},
        {"truncated answer", url, [&] { server.Serve("/remote", 200, truncated); }},
        {"server error", url, [&] { server.Serve("/remote", 500, kDocument); }},
    };
    for (const auto& c : cases) {
        // Both the file and the address get the good document again, because the previous case may
        // have spoiled or removed either one.
        SCOPED_TRACE(c.what);
        WriteBytes(file, kDocument);
        server.Serve("/remote", 200, kDocument);
        auto& service = Use(c.source);
        ASSERT_EQ(FetchAndWait(service), true);
        ASSERT_TRUE(service.Activate());

        c.spoil();
        // Capture starts after the good load, so the single expected line can come only from the
        // failing fetch.
        ScopedLogCapture log;
        EXPECT_EQ(FetchAndWait(service), false);
        EXPECT_FALSE(service.Activate());
        // The 30 from the good load must survive. The server error case sends a valid body with
        // status 500, so the status alone has to make the fetch fail.
        EXPECT_EQ(service.GetString("interstitial"), R"({"interval":30})");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find(c.source), std::string::npos) << log.lines()[0].text;
    }
}

TEST_F(DesktopRemoteConfigServiceTest, OnlyARegularFileWithinTheBoundIsReadAndNoneIsQuoted) {
    const std::size_t bound = JsonLimits::Remote().maxBytes;
    const std::string fifo = (dir.path() / "remote.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // These 22 bytes are padded with spaces, which JSON allows after the value. With a bound of
    // 1048576, 1048554 spaces fill it exactly and one more goes past it.
    const std::string atBound = R"({"interstitial": "{}"})";
    const struct {
        const char* what;
        std::string source;
        const char* warning;  // nullptr: read
    } cases[] = {
        // A FIFO with no writer would block the main thread for good.
        {"a FIFO", fifo, "not a regular file"},
        {"a device without end", "/dev/zero", "not a regular file"},
        {"a directory", dir.path().string(), "not a regular file"},
        {"one byte past the bound",
         File("big.json", atBound + std::string(bound - atBound.size() + 1, ' ')),
         "larger than the 1048576 bytes allowed"},
        {"at the bound", File("full.json", atBound + std::string(bound - atBound.size(), ' ')),
         nullptr},
        {"a secret that is not JSON", File("token.txt", R"("my-secret-token-abc123" tra)"),
         "line 1, column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& service = Use(c.source);
        ScopedLogCapture log;
        // A case without an expected warning is the one that must succeed, so the wanted outcome
        // follows from the table.
        EXPECT_EQ(FetchAndWait(service), c.warning == nullptr);
        if (c.warning == nullptr) {
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find(c.warning), std::string::npos) << log.lines()[0].text;
        // The warning gives a position instead of the text found there. The file is called
        // token.txt, so its name in the message cannot match this search.
        EXPECT_EQ(log.lines()[0].text.find("secret"), std::string::npos) << log.lines()[0].text;
    }
}

TEST_F(DesktopRemoteConfigServiceTest, TheDocumentIsReadAndParsedOffTheMainThread) {
    const std::string file = File("remote.json", R"({"interstitial": "before"})");
    server.Serve("/remote", 200, R"({"interstitial": "served"})");
    const struct {
        const char* what;
        std::string source;
        const char* read;
    } cases[] = {{"a file", file, "after"}, {"an address", server.Url("/remote"), "served"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back for each case, since the loop body overwrites the file with "after".
        WriteBytes(file, R"({"interstitial": "before"})");
        auto& service = Use(c.source);
        // A worker that does not get on stands for a slow disk or a FIFO's writer.
        HeldWorker held(WorkerThread::Of(app));
        std::optional<bool> outcome;
        service.Fetch([&](bool fetched) { outcome = fetched; });
        // Changed after Fetch returned: a file read inside it would give "before".
        WriteBytes(file, R"({"interstitial": "after"})");
        // Enough frames for a result made without the worker to be delivered; with the worker
        // held, none may arrive.
        for (int i = 0; i < 20; ++i) app.Frame(0.02f);
        EXPECT_FALSE(outcome.has_value()) << "read or parsed on the main thread";

        // Must come before the wait below, which would otherwise pump frames for an answer the
        // held worker cannot give.
        held.Release();
        ASSERT_TRUE(PumpFramesUntil(app, [&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome, true);
        ASSERT_TRUE(service.Activate());
        // "after" shows the file was opened only once Fetch had returned; the address case gives
        // "served" whatever the file holds.
        EXPECT_EQ(service.GetString("interstitial"), c.read);
    }
}

TEST_F(DesktopRemoteConfigServiceTest, FetchesOverHttpAndFeedsTheSettingsObjects) {
    bistro::services::RegisterServicesClasses();
    server.Serve("/remote", 200, kDocument);
    Use(server.Url("/remote"));
    auto& interstitial =
        app.assets().Create<bistro::services::InterstitialRemote>("InterstitialRemote");
    interstitial.remote_key = "interstitial";
    // The document has only an interval for this object, so 30 replaces that field while the start
    // delay keeps its 120.
    interstitial.remoteObject = {120.0f, 90.0f, 3};
    auto& speed = app.assets().Create<bistro::services::PlayerSpeedRemote>("PlayerSpeedRemote");
    speed.remote_key = "playerSpeed";
    // Both defaults differ from the document's 7 and 2, so the checks below cannot pass on
    // untouched values.
    speed.remoteObject = {5.0f, 1.5f};

    auto* manager = app.CreateScene("t")
                        .CreateObject("Firebase")
                        ->AddComponentWith<bistro::services::FirebaseRemoteConfigManager>(
                            [&](bistro::services::FirebaseRemoteConfigManager& m) {
                                m.remoteConfigDatas = {&interstitial, &speed};
                            });
    app.Frame(0.02f);
    manager->Initialize();
    // Waits on the second object in the manager's list; the first must be done by then without
    // further frames.
    ASSERT_TRUE(PumpFramesUntil(app, [&] { return speed.IsFetched(); }));
    EXPECT_TRUE(interstitial.IsFetched());
    EXPECT_EQ(interstitial.Interval(), 30.0f);
    EXPECT_EQ(interstitial.StartDelay(), 120.0f);
    EXPECT_EQ(speed.DefaultSpeed(), 7.0f);
    EXPECT_EQ(speed.Multiplier(), 2.0f);
    // Both objects are fed from a single request, not one each.
    EXPECT_EQ(server.hits(), 1);
}

}  // namespace

}  // namespace desktop_remote_config_service_test
