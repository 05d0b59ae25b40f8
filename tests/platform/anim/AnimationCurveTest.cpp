/*
 * Checks keyframe curves from two sides: evaluating them directly, and reading them from JSON
 * through FieldCodec. The tables pair a curve or a JSON text with a time and the value expected
 * there, so a new case is one more row. The codec tests parse the text, read it into a curve with
 * a fresh context under the pointer "/f", then judge the result by evaluating it or by the errors
 * the context collected.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimationCurveCodec.h"
#include "platform/core/Reflection.h"
#include "support/NoRefsContext.h"

namespace animation_curve_test {

using namespace bistro::platform;

namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsOutsideTheKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t;
        float expected;
    };
    // A key is time, value, incoming tangent, outgoing tangent. With both tangents 0 a segment
    // follows 3s^2 - 2s^3, so a quarter of the way gives 0.1875 - 0.03125 = 0.15625. An outgoing
    // tangent of 2 between two zero values adds 2 * (s^3 - 2s^2 + s), which is 0.25 at the middle.
    // An infinite tangent holds the left key's value, and a NaN time gives the first key's.
    const Case cases[] = {
        {"empty", AnimationCurve(), 0.5f, 0.0f},
        {"single key", AnimationCurve({{1, 7, 0, 0}}), -3.0f, 7.0f},
        {"linear inside", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear before", AnimationCurve::Linear(0, 0, 2, 4), -1.0f, 0.0f},
        {"linear after", AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 4.0f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        {"at a middle key", AnimationCurve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 0, 0, 0}}), 0.5f,
         2.0f},
        {"second segment", AnimationCurve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 0, 0, 0}}), 0.75f,
         1.0f},
        {"unsorted keys", AnimationCurve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.5f, 0.5f},
        {"tangent shapes", AnimationCurve({{0, 0, 0, 2}, {1, 0, 0, 0}}), 0.5f, 0.25f},
        {"step", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.9f, 1.0f},
        {"nan time", AnimationCurve::Linear(0, 3, 1, 4), std::numeric_limits<float>::quiet_NaN(),
         3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.t), c.expected) << c.what;
    }
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.AddKey({0.5f, 3, 0, 0});
    // Stops the test here on a wrong count, because the next line indexes the keys.
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_FLOAT_EQ(c.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 3.0f);
}

TEST(AnimationCurveTest, CodecReadsKeysAndPresets) {
    struct Case {
        const char* json;
        float t;
        float expected;
    };
    // A row is either time and value, with tangents worked out from the neighbours, or all four
    // numbers, and one list may mix both forms.
    const Case cases[] = {
        {R"([[0, 0], [1, 1]])", 0.3f, 0.3f},  // smooth tangents of two keys: a line
        {R"([[0, 0], [1, 2], [2, 0]])", 1.0f, 2.0f},
        {R"([[0, 0, 0, 0], [1, 1, 0, 0]])", 0.25f, 0.15625f},
        {R"([[0, 0, 0, 0], [1, 4]])", 1.5f, 4.0f},
        {R"("linear")", 0.4f, 0.4f},
        {R"("easeInOut")", 0.25f, 0.15625f},
    };
    for (const Case& c : cases) {
        bistro::test::NoRefsContext ctx("curve.json");
        AnimationCurve curve;
        ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(Json::parse(c.json), curve, ctx, "/f"))
            << c.json;
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.expected) << c.json;
    }
}

TEST(AnimationCurveTest, CodecRejectsMalformedCurvesWithThePointer) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The pointer in an error names the row, as in /f/1, or the very number at fault: /f/1/0 is
    // the time of the second key.
    const Case cases[] = {
        {R"("bouncy")", "curve.json: /f: unknown curve preset \"bouncy\""},
        {R"(3)", "curve.json: /f: expected a list of keys"},
        {R"([[0, 0], [1]])", "curve.json: /f/1: expected a key"},
        {R"([[0, 0], [1, "x"]])", "curve.json: /f/1: expected a key"},
        {R"([[1, 0], [0, 1]])", "curve.json: /f/1/0: key times must not decrease"},
    };
    for (const Case& c : cases) {
        bistro::test::NoRefsContext ctx("curve.json");
        // Starts from a constant 9 so that a partly applied read would show in the last check.
        AnimationCurve curve = AnimationCurve::Constant(0, 1, 9);
        EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(Json::parse(c.json), curve, ctx, "/f"))
            << c.json;
        ASSERT_EQ(ctx.errors().size(), 1u) << c.json;
        // Searching backwards from position 0 can match only at the start, so the message may go
        // on after the expected text.
        EXPECT_EQ(ctx.errors()[0].rfind(c.error, 0), 0u) << ctx.errors()[0];
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 9.0f) << "a bad curve leaves the field alone";
    }
}

}  // namespace

}  // namespace animation_curve_test
