// The autoplayer's tap on the promotional banner, through the real interface: the banner of
// the shipped game, painted into the save as if downloaded, over world 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "autoplay/PromoBannerTap.h"
#include "engagement/promo/PromoSample.h"
#include "engagement/promo/PromoVideoPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/UrlOpener.h"
#include "support/World1Boot.h"

namespace promo_banner_tap_test {

using namespace bistro;
using namespace bistro::platform;
using autoplay::PromoBannerTap;
using engagement::PromoVideoPlayer;

namespace {

TEST(PromoBannerTapTest, AShownBannerIsTappedOnceLookedAtAndItsPageIsOnlyLogged) {
    test::TempDir save;
    ASSERT_TRUE(engagement::WritePromoSample(save.path()).ok());
    AppConfig config = test::ShippedDataConfig();
    config.saveDir = save.path();
    Application app(std::move(config));
    ASSERT_TRUE(test::BootWorld1(app));
    auto* opener = dynamic_cast<RecordingUrlOpener*>(&UrlOpener::Of(app));
    ASSERT_NE(opener, nullptr) << "a headless run must not start a browser";
    // The autoplayer plays on meanwhile: its steering finger must not be what taps.
    const PromoBannerTap& tap = autoplay::AutoPlayer::Install(app).PromoTap();
    const auto step = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) app.Frame(0.02f);
    };
    step(5.0);
    EXPECT_EQ(tap.taps(), 0) << "nothing to tap while no banner shows";

    ScopedLogCapture log;
    PromoVideoPlayer* promo = PromoVideoPlayer::Instance();
    ASSERT_NE(promo, nullptr);
    ASSERT_TRUE(promo->ShowBanner());
    step(PromoBannerTap::kLookSeconds - 0.1);
    EXPECT_TRUE(promo->IsBannerShown());
    EXPECT_EQ(tap.taps(), 0);
    step(0.2);
    EXPECT_EQ(tap.taps(), 1);
    EXPECT_FALSE(promo->IsBannerShown());
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://example.org/noodles"});
    EXPECT_TRUE(log.Contains("would open \"https://example.org/noodles\""));
    step(PromoBannerTap::kLookSeconds + 1);
    EXPECT_EQ(tap.taps(), 1) << "a banner that went is not tapped again";
}

}  // namespace
}  // namespace promo_banner_tap_test
