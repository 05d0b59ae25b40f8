/*
 * A new Application comes with a desktop vibrator that reports amplitude support and the default
 * strength, and Set swaps it for another one.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/sdk/Vibrator.h"

namespace vibrator_test {

using namespace bistro::platform;

namespace {

TEST(VibratorTest, EachApplicationHasADesktopVibratorUntilReplaced) {
    Application app;
    EXPECT_NE(dynamic_cast<DesktopVibrator*>(&Vibrator::Of(app)), nullptr);
    // The desktop takes amplitudes, as newer phones do.
    EXPECT_GT(Vibrator::Of(app).ApiLevel(), Vibrator::kLastPlainDurationApiLevel);
    EXPECT_EQ(Vibrator::Of(app).DefaultAmplitude(), Vibrator::kDefaultAmplitude);

    Vibrator::Set(app, std::make_unique<RecordingVibrator>());
    EXPECT_NE(dynamic_cast<RecordingVibrator*>(&Vibrator::Of(app)), nullptr);
}

}  // namespace

}  // namespace vibrator_test
