// The renderer's programs kept between runs, on a real context (SDL's offscreen driver);
// skipped where no GL 3.3 context can be made or the driver offers no program binaries.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/render/GlProgramCache.h"
#include "platform/render/GlShaders.h"
#include "platform/render/RenderTestScene.h"

namespace gl_program_cache_test {

using namespace bistro::platform;
using bistro::test::ReadBytes;
using bistro::test::TempDir;
using bistro::test::WriteBytes;

namespace {

class GlProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        window_ = rendertest::OpenTestWindow(32, 32, why);
        if (!window_) GTEST_SKIP() << "no GL context: " << why;
        // A first cache writes its file where the driver gives binaries at all.
        GlProgramCache first(dir_.path());
        ASSERT_TRUE(Quad(first).ok());
        if (!std::filesystem::exists(first.FileOf("quad")))
            GTEST_SKIP() << "the driver offers no program binaries";
    }

    static Result<unsigned> Quad(GlProgramCache& cache) {
        return cache.Program("quad", shaders::kQuadVertex, shaders::kQuadFragment);
    }

    TempDir dir_;
    std::unique_ptr<GlWindow> window_;
};

TEST_F(GlProgramCacheTest, ANextStartTakesTheStoredBinary) {
    GlProgramCache next(dir_.path());
    auto program = Quad(next);
    ASSERT_TRUE(program.ok()) << program.error();
    EXPECT_EQ(next.loadedFromBinaries(), 1);
    // The program from the binary is the program: its uniforms are there.
    EXPECT_GE(glGetUniformLocation(*program, "uViewProjection"), 0);
}

// A damaged, foreign or stale file is not used: the program is built from source and the
// file written again, so the start after that takes the binary once more.
TEST_F(GlProgramCacheTest, ABadFileIsRebuiltAndReplaced) {
    const auto file = GlProgramCache(dir_.path()).FileOf("quad");
    const std::string good = ReadBytes(file);
    std::string flipped = good;
    flipped.back() = static_cast<char>(flipped.back() ^ 0x5a);
    for (const std::string& bad : {flipped, good.substr(0, good.size() / 2), std::string("junk")}) {
        WriteBytes(file, bad);
        GlProgramCache cache(dir_.path());
        auto program = Quad(cache);
        ASSERT_TRUE(program.ok()) << program.error();
        EXPECT_EQ(cache.loadedFromBinaries(), 0);
        EXPECT_GE(glGetUniformLocation(*program, "uViewProjection"), 0);
        GlProgramCache after(dir_.path());
        ASSERT_TRUE(Quad(after).ok());
        EXPECT_EQ(after.loadedFromBinaries(), 1) << "the rebuilt binary was stored again";
    }
    // Other sources under the same name: stale, so rebuilt from the new sources.
    GlProgramCache other(dir_.path());
    ASSERT_TRUE(other.Program("quad", shaders::kShadowVertex, shaders::kShadowFragment).ok());
    EXPECT_EQ(other.loadedFromBinaries(), 0);
}

}  // namespace
}  // namespace gl_program_cache_test
