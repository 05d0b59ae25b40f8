/*
 * Covers the two halves of the remote JSON code. MergeRemoteJson lays an update over a base
 * document, and PayloadToJson and PayloadFromJson convert between JSON and structs that describe
 * their own members. The sample structs below mix scalars, lists and a nested struct, so that both
 * directions and the paths in error messages can be checked. Reading is all or nothing: an error
 * leaves the target struct untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/remote/RemoteJson.h"

namespace remote_json_test {

using namespace bistro::services;

namespace {

// Nested inside Sample to show that a described struct can itself be a member, and that error
// paths go through it, as in inner/list/1.
struct Inner {
    int a{};
    std::vector<int> list{};
    // One description serves both reading and writing, since B is whatever visitor the converter
    // passes in. Each Field call pairs a JSON name with a member, and the order of the calls is
    // the order in the written document.
    template <class B>
    static void Describe(B& b) {
        b.Field("a", &Inner::a);
        b.Field("list", &Inner::list);
    }
};

// Declared out of alphabetical order, so that a sorted writer would show.
struct Sample {
    float speed{};
    bool on{};
    int count{};
    std::string name{};
    std::vector<std::string> names{};
    Inner inner{};
    template <class B>
    static void Describe(B& b) {
        b.Field("speed", &Sample::speed);
        b.Field("on", &Sample::on);
        b.Field("count", &Sample::count);
        b.Field("name", &Sample::name);
        b.Field("names", &Sample::names);
        b.Field("inner", &Sample::inner);
    }
};

TEST(RemoteJsonTest, MergeAddsRecursesReplacesArraysAndIgnoresNull) {
    // A null never deletes here, unlike in a standard JSON merge patch: it keeps an existing
    // member and adds no new one, at the top level and inside nested objects alike. Objects merge
    // member by member, while lists and values of another kind replace what was there, so {"x":1}
    // updated with 7 becomes 7.
    const struct {
        const char* base;
        const char* update;
        const char* merged;
    } cases[] = {
        {R"({"a":1,"b":2})", R"({"b":3})", R"({"a":1,"b":3})"},
        {R"({"a":1})", R"({"c":true})", R"({"a":1,"c":true})"},
        {R"({"a":1,"b":2})", R"({"a":null})", R"({"a":1,"b":2})"},
        {R"({"a":1})", R"({"z":null})", R"({"a":1})"},
        {R"({"p":[1,2,3,4,5]})", R"({"p":[9,8]})", R"({"p":[9,8]})"},
        {R"({"o":{"x":1,"y":2}})", R"({"o":{"y":5,"w":null}})", R"({"o":{"x":1,"y":5}})"},
        {R"({"o":{"x":1}})", R"({"o":7})", R"({"o":7})"},
        {R"({"a":1})", R"({})", R"({"a":1})"},
    };
    for (const auto& c : cases) {
        Json base = Json::parse(c.base);
        MergeRemoteJson(base, Json::parse(c.update));
        EXPECT_EQ(base.dump(), c.merged) << c.base << " + " << c.update;
    }
}

TEST(RemoteJsonTest, PayloadIsWrittenInDeclarationOrderWithShortFloats) {
    Sample s;
    // 0.1f widened to double is about 0.10000000149, so a plain conversion would write a long tail
    // of digits. The short form must still read back as exactly the same float.
    s.speed = 0.1f;
    s.on = true;
    s.count = -3;
    s.name = "x";
    s.names = {"A", "B"};
    s.inner = {2, {4, 5}};
    EXPECT_EQ(PayloadToJson(s).dump(),
              R"({"speed":0.1,"on":true,"count":-3,"name":"x","names":["A","B"],)"
              R"("inner":{"a":2,"list":[4,5]}})");

    Sample back;
    std::string error;
    ASSERT_TRUE(PayloadFromJson(PayloadToJson(s), back, error)) << error;
    EXPECT_EQ(back.speed, 0.1f);
    EXPECT_EQ(PayloadToJson(back), PayloadToJson(s));
}

TEST(RemoteJsonTest, ReadingKeepsAbsentMembersAndIgnoresUndeclaredOnes) {
    Sample s;
    // count and inner.a get values other than their zero defaults, so a read that reset absent
    // members would show. inner.a is the stricter check, because the document names inner but only
    // gives its list.
    s.count = 7;
    s.inner.a = 4;
    std::string error;
    ASSERT_TRUE(PayloadFromJson(
        OrderedJson::parse(R"({"speed":2,"inner":{"list":[1]},"extra":"?"})"), s, error))
        << error;
    EXPECT_EQ(s.speed, 2.0f);
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(s.inner.a, 4);
    EXPECT_EQ(s.inner.list, std::vector<int>{1});
}

TEST(RemoteJsonTest, AValueOfTheWrongKindFailsTheWholeReadAndNamesTheMember) {
    // The messages start with the path of the bad member, with list positions counted from 0, and
    // have no path when the document itself is of the wrong kind. 4294967296 is 2^32, too large
    // for a 32-bit int, and 1e300 is far above the largest float, about 3.4e38.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"speed":"fast"})", "speed: expected a number, found a string"},
        {R"({"on":1})", "on: expected true or false, found a whole number"},
        {R"({"count":2.5})", "count: expected a whole number, found a number"},
        {R"({"count":4294967296})", "count: 4294967296 is out of range"},
        {R"({"speed":1e300})", "speed: 1e+300 is out of range"},
        {R"({"names":["a",3]})", "names/1: expected a string, found a whole number"},
        {R"({"inner":{"list":[1,"2"]}})", "inner/list/1: expected a whole number, found a string"},
        {R"([1,2])", "expected a JSON object, found a list"},
    };
    for (const auto& c : cases) {
        Sample s;
        s.speed = 3.0f;
        s.count = 1;
        std::string error;
        // The first member is valid, so a partial write would show.
        OrderedJson j = OrderedJson::parse(c.json);
        // Documents that already test speed are left alone, and so is the list, which cannot take
        // a named member. For the others a written 9 in place of 3 would betray a partial read.
        if (j.is_object() && !j.contains("speed")) j["speed"] = 9;
        EXPECT_FALSE(PayloadFromJson(j, s, error)) << c.json;
        EXPECT_EQ(error, c.message) << c.json;
        EXPECT_EQ(s.speed, 3.0f) << c.json;
        EXPECT_EQ(s.count, 1) << c.json;
    }
}

TEST(RemoteJsonTest, AWholeNumberWrittenAsAFloatIsAccepted) {
    Sample s;
    std::string error;
    // The parser stores 5.0 as a floating-point number, so acceptance depends on the value having
    // no fraction rather than on its stored kind. 2.5 fails in the table above for that reason.
    ASSERT_TRUE(PayloadFromJson(OrderedJson::parse(R"({"count":5.0})"), s, error)) << error;
    EXPECT_EQ(s.count, 5);
}

}  // namespace

}  // namespace remote_json_test
