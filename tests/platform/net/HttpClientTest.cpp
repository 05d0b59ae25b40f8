/*
 * Runs the real HTTP client against a loopback server, and a recording client in its place for the
 * last test. Requests are started on the main thread and their callbacks write into locals
 * captured by reference, so the tests pump frames until the result is there and only then look at
 * it. Between them the cases cover plain answers, redirects, refused addresses, time-outs, and an
 * application that ends in the middle of a transfer. Transport trouble shows as status 0 with an
 * error text, while an HTTP error status such as 404 counts as an answer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/Application.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/RecordingHttpClient.h"

namespace http_client_test {

using namespace bistro::platform;
using bistro::test::LoopbackServer;
using bistro::test::PumpFramesUntil;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // Declared before the application: its destructor joins the worker, which may still be
    // talking to the server.
    LoopbackServer server;
    Application app;

    // Turns the callback into a return value by stepping frames until it has run. The result is
    // empty if the ten-second cap of PumpFramesUntil passes first, so callers assert on it before
    // reading it. A timeout at or above that cap would let the pump give up before the client
    // does.
    std::optional<HttpResponse> GetAndWait(const std::string& url, double timeout = 5.0) {
        std::optional<HttpResponse> result;
        HttpClient::Of(app).Get(url, timeout, [&](const HttpResponse& r) { result = r; });
        EXPECT_TRUE(PumpFramesUntil(app, [&] { return result.has_value(); })) << url;
        return result;
    }
};

TEST_F(HttpClientTest, DeliversTheAnswerOnTheMainThreadInALaterFrameNeverInsideGet) {
    server.Serve("/doc", 200, R"({"a":1})");
    // The application provides the curl client unless another is set, so these tests go through
    // the real transport.
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&HttpClient::Of(app)), nullptr);

    std::optional<HttpResponse> result;
    std::thread::id deliveredOn;
    HttpClient::Of(app).Get(server.Url("/doc"), [&](const HttpResponse& r) {
        result = r;
        deliveredOn = std::this_thread::get_id();
    });
    // No frame has run yet, so the answer must still be missing here even if the worker has
    // already received it.
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(PumpFramesUntil(app, [&] { return result.has_value(); }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(result->ok());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, R"({"a":1})");
    EXPECT_EQ(result->error, "");
}

TEST_F(HttpClientTest, ReportsStatusesRedirectsAndTransportFailures) {
    server.Serve("/doc", 200, "here");
    server.Serve("/missing", 404, "nope");
    server.Redirect("/moved", "/doc");
    // A port that was bound and released: nothing listens there any more.
    int closedPort;
    {
        // The port number is copied out before the inner scope ends, because the server's
        // destructor then stops listening and frees the port.
        LoopbackServer gone;
        closedPort = gone.port();
    }

    struct Case {
        std::string url;
        long status;
        std::string body;
        bool transportError;
    };
    const Case cases[] = {
        {server.Url("/missing"), 404, "nope", false},
        {server.Url("/moved"), 200, "here", false},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/doc", 0, "", true},
    };
    for (const Case& c : cases) {
        auto r = GetAndWait(c.url);
        ASSERT_TRUE(r) << c.url;
        EXPECT_EQ(r->status, c.status) << c.url;
        EXPECT_EQ(r->body, c.body) << c.url;
        // The 404 case has a status and a body but no error text; the closed port has status 0, an
        // empty body and an error.
        EXPECT_EQ(!r->error.empty(), c.transportError) << c.url << ": " << r->error;
        EXPECT_EQ(r->ok(), c.status == 200) << c.url;
    }
}

TEST_F(HttpClientTest, RefusesAddressesThatAreNotHttpWithoutSendingAnything) {
    server.Serve("/doc", 200, "here");
    const std::string urls[] = {"file:///etc/passwd",
                                "ftp://127.0.0.1:" + std::to_string(server.port()) + "/doc", ""};
    for (const std::string& url : urls) {
        std::optional<HttpResponse> result;
        HttpClient::Of(app).Get(url, [&](const HttpResponse& r) { result = r; });
        // A refused address is reported like any other answer, through the callback in a later
        // frame and not from inside Get.
        EXPECT_FALSE(result.has_value()) << url;
        ASSERT_TRUE(PumpFramesUntil(app, [&] { return result.has_value(); })) << url;
        EXPECT_EQ(result->status, 0);
        EXPECT_NE(result->error.find("not an http or https address"), std::string::npos)
            << result->error;
    }
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(HttpClientTest, AServerSlowerThanTheTimeOutGivesATimeOutError) {
    server.ServeHeld("/slow", "late");
    // The held route does not answer while the test waits, so only the 0.2 s time-out can end this
    // request, well before the pump's ten-second cap.
    auto r = GetAndWait(server.Url("/slow"), 0.2);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->status, 0);
    // Leaving out the first letter accepts both "Timed out" and "timed out".
    EXPECT_NE(r->error.find("imed out"), std::string::npos) << r->error;
    EXPECT_EQ(r->body, "");
}

TEST_F(HttpClientTest, RedirectsToOtherSchemesAreNotFollowed) {
    server.Redirect("/tofile", "file:///etc/passwd");
    auto r = GetAndWait(server.Url("/tofile"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    EXPECT_FALSE(r->error.empty());
    // On Unix systems that file has a root: entry, so its absence shows that the file's text was
    // not returned as the body.
    EXPECT_EQ(r->body.find("root:"), std::string::npos);
}

TEST(HttpClientShutdownTest, EndingTheApplicationCancelsATransferInProgressAndDropsItsCallback) {
    LoopbackServer server;
    server.ServeHeld("/slow", "late");
    bool called = false;
    // Held by pointer so that the application can be destroyed in mid-test while the server,
    // declared earlier, is still there.
    auto app = std::make_unique<Application>();
    HttpClient::Of(*app).Get(server.Url("/slow"), 120.0,
                             [&](const HttpResponse&) { called = true; });
    // Waits until the server holds the request, so that the reset below meets a transfer in
    // progress and not a job still in the queue.
    ASSERT_TRUE(PumpFramesUntil(*app, [&] { return server.heldCount() > 0; }));

    // Without the cancel, the worker would sit out the 120 s time-out here.
    const auto start = std::chrono::steady_clock::now();
    app.reset();
    // Thirty seconds leaves room for a slow machine yet stays far below the 120 s that an
    // uncancelled transfer would take.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_FALSE(called);
}

TEST(RecordingHttpClientTest, RecordsRequestsAndDeliversAnswersInOrderAtTheNextFrame) {
    Application app;
    auto owned = std::make_unique<RecordingHttpClient>(app);
    // Set takes over the ownership, so this reference is the test's way to reach the fake
    // afterwards.
    RecordingHttpClient& fake = *owned;
    HttpClient::Set(app, std::move(owned));

    std::vector<std::string> got;
    HttpClient::Of(app).Get("https://a.example/x", 5.0,
                            [&](const HttpResponse& r) { got.push_back("a" + r.body); });
    HttpClient::Of(app).Get("https://b.example/y",
                            [&](const HttpResponse& r) { got.push_back("b" + r.error); });
    ASSERT_EQ(fake.requests().size(), 2u);
    EXPECT_EQ(fake.requests()[0].url, "https://a.example/x");
    EXPECT_EQ(fake.requests()[0].timeoutSeconds, 5.0);
    EXPECT_EQ(fake.requests()[1].timeoutSeconds, HttpClient::kDefaultTimeoutSeconds);

    EXPECT_TRUE(fake.Respond(200, "1"));
    EXPECT_TRUE(fake.Fail("down"));
    // Both requests have been answered by now, so a third answer finds none waiting and is turned
    // down.
    EXPECT_FALSE(fake.Respond(200, "extra"));
    EXPECT_TRUE(got.empty());
    app.Frame(0.02f);
    // Each entry joins the request's letter to its answer, so "a1" then "bdown" proves both the
    // order and the pairing.
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "bdown"}));
}

}  // namespace

}  // namespace http_client_test
