// Hostile remote documents are refused whole, quickly and without quoting them, and the
// settings objects keep their values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/data/BoundedJson.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/RemoteTestSupport.h"
#include "services/remote/RemoteJson.h"

namespace remote_bounds_test {

using namespace bistro::services;
using bistro::platform::JsonLimits;
using bistro::platform::LogLevel;
using bistro::platform::ParseRemoteParameters;
using bistro::platform::ScopedLogCapture;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Builds the oversized inputs. Reserving the exact final size first avoids repeated reallocation
// when a piece is added 100000 times.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// {"m0":0,"m1":0,...} with `count` members.
std::string ManyMembers(std::size_t count) {
    // The comma goes before each member except the first, so a count of 2 gives {"m0":0,"m1":0}
    // and a count of 0 gives {}.
    std::string doc = "{";
    for (std::size_t i = 0; i < count; ++i)
        doc += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":0";
    return doc + "}";
}

TEST(RemoteBoundsTest, HostileDocumentsAreRefusedWithoutQuotingThem) {
    // The expected paths follow from the level count. The document is level 1 and the value of
    // playerSpeed level 2, so 31 further steps reach level 33, the first one refused. The member
    // case has 10000 members plus the document itself, one value over the cap. The broken text is
    // 24 bytes of quoted string, a space and "tra", 28 in all, which gives column 28 and offset
    // 27. The long text is 22 + 70000 = 70022 bytes.
    const struct {
        const char* what;
        std::string document;
        std::string error;  // part of the one error
    } cases[] = {
        {"lists 100k deep", R"({"playerSpeed":)" + Repeat("[", 100000) + Repeat("]", 100000) + "}",
         "/playerSpeed" + Repeat("/0", 31) + ": nested deeper than the 32 levels allowed"},
        {"objects 100k deep",
         R"({"playerSpeed":)" + Repeat(R"({"a":)", 100000) + "0" + Repeat("}", 100000) + "}",
         "/playerSpeed" + Repeat("/a", 31) + ": nested deeper than the 32 levels allowed"},
        {"more members than the cap", ManyMembers(JsonLimits::Remote().maxValues),
         "more than the 10000 values allowed"},
        {"a secret in a broken file", R"("my-secret-token-abc123" tra)",
         "line 1, column 28 (byte offset 27)"},
        {"a number beyond range", R"({"playerSpeed": {"defaultSpeed": 1e400}})",
         "/playerSpeed/defaultSpeed: a number beyond the range of a double"},
        {"a long text", R"({"note": "my-secret-token-abc123)" + std::string(70000, 's') + "\"}",
         "/note: a text of 70022 bytes"},
        {"a large document", R"({"a": 1})" + std::string(1 << 20, ' '), "bytes, more than the"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseRemoteParameters(c.document);
        ASSERT_FALSE(parsed.ok()) << c.what;
        EXPECT_THAT(parsed.error(), HasSubstr(c.error)) << c.what;
        // Error texts can end up in logs, so they may give a path, a position or a size but not
        // the content. Two of the cases carry a token that would reveal a quote.
        EXPECT_THAT(parsed.error(), Not(HasSubstr("secret"))) << c.what;
        // The path grows with nesting, so this holds only because the parser stops at the depth
        // limit instead of describing 100000 levels.
        EXPECT_LT(parsed.error().size(), 600u) << c.what;
    }
}

TEST(RemoteBoundsTest, DocumentsWithinTheBoundsAreRead) {
    // One value fewer than the cap: the members and the document itself.
    auto many = ParseRemoteParameters(ManyMembers(JsonLimits::Remote().maxValues - 1));
    ASSERT_TRUE(many.ok()) << many.error();
    EXPECT_EQ(many->size(), JsonLimits::Remote().maxValues - 1);
    // 9999 members are numbered from 0, so m9998 is the last one, and finding it shows that
    // nothing was cut off. Values are handed over as JSON text, hence "0" as a string.
    EXPECT_EQ(many->at("m9998"), "0");

    // 31 lists inside the document object make exactly 32 levels, the deepest form accepted.
    const std::string deepest = Repeat("[", 31) + Repeat("]", 31);
    auto deep = ParseRemoteParameters(R"({"p":)" + deepest + "}");
    ASSERT_TRUE(deep.ok()) << deep.error();
    EXPECT_EQ(deep->at("p"), deepest);
}

TEST(RemoteBoundsTest, MergeWorksThroughAnyDepthWithoutRecursing) {
    // Built in code, past what the parser lets in, so that only the merge's own walk is tried.
    constexpr int kDepth = 200000;
    Json base;
    Json update;
    Json* b = &base;
    Json* u = &update;
    for (int i = 0; i < kDepth; ++i) {
        // Indexing a null value turns it into an object and adds a null child, so each pass goes
        // one level deeper without copying what is already built.
        b = &(*b)["a"];
        u = &(*u)["a"];
    }
    *b = Json{{"v", 1}, {"kept", true}};
    *u = Json{{"v", 2}, {"new", true}};
    MergeRemoteJson(base, update);
    const Json* leaf = &base;
    // The check also goes down in a loop, since comparing the two whole trees could itself exhaust
    // the stack at this depth.
    for (int i = 0; i < kDepth; ++i) leaf = &leaf->at("a");
    // The leaf shows the three outcomes at once: v is overwritten, kept survives from the base,
    // and new is added.
    EXPECT_EQ(*leaf, (Json{{"v", 2}, {"kept", true}, {"new", true}}));
}

class RemoteSettingsBoundsTest : public test::RemoteFixture {};

TEST_F(RemoteSettingsBoundsTest, ADeepPayloadChangesNothingAndALongOneIsLoggedShort) {
    // The innermost value is 7, so a speed still at 5 shows that nothing of the payload got
    // through.
    Activate("playerSpeed", Repeat(R"({"defaultSpeed":)", 50000) + "7" + Repeat("}", 50000));
    {
        // The inner block ends this capture before the second update, so the single line counted
        // here is the refusal. No "updating" line precedes it because the text never parsed.
        ScopedLogCapture log;
        EXPECT_FALSE(speed->UpdateDataFromFirebase());
        EXPECT_EQ(speed->DefaultSpeed(), 5.0f);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_THAT(log.lines()[0].text, HasSubstr("nested deeper than the 32 levels allowed"));
    }
    // 60000 bytes stay under the text limit that 70022 bytes break, so this document is accepted.
    // The payload does not use note, yet it is part of the logged value, which must be shortened
    // to stay below 400 characters.
    const std::string note(60000, 'n');
    Activate("playerSpeed", R"({"defaultSpeed":7,"note":")" + note + "\"}");
    ScopedLogCapture log;
    EXPECT_TRUE(speed->UpdateDataFromFirebase());
    EXPECT_EQ(speed->DefaultSpeed(), 7.0f);
    ASSERT_TRUE(log.Contains(LogLevel::Info, "updating with value: {\"defaultSpeed\":7"));
    for (const auto& line : log.lines()) EXPECT_LT(line.text.size(), 400u);
}

}  // namespace

}  // namespace remote_bounds_test
