// World 1 from the real data, played by the autoplayer for a few game seconds and rendered
// offscreen: the picture shows the floor, the cook and the unlock pads where the follow camera puts
// them.
#include <gtest/gtest.h>

#include <set>

#include "autoplay/AutoPlayer.h"
#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/render/RenderTestScene.h"
#include "progression/Unlockable.h"

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr int kWidth = 270, kHeight = 480;

// Flat shading and the shadow scale a colour by a common factor; the hue stays.
bool Matches(const std::uint8_t* px, const Color& c) {
    const float want[3] = {c.r * 255.0f, c.g * 255.0f, c.b * 255.0f};
    const float sumWant = want[0] + want[1] + want[2];
    if (sumWant < 1.0f) return px[0] + px[1] + px[2] < 60;
    const float k = static_cast<float>(px[0] + px[1] + px[2]) / sumWant;
    if (k < 0.3f || k > 1.25f) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<float>(px[i]) - want[i] * k) > 28.0f) return false;
    return true;
}

std::vector<Color> ColoursUnder(const SceneObject& o) {
    std::vector<Color> out;
    for (Renderer* r : o.GetComponentsInChildren<Renderer>()) out.push_back(r->material.color);
    return out;
}

}  // namespace

TEST(World1Shot, FloorCookAndPadsAreWhereTheCameraPutsThem) {
    std::string why;
    auto window = rendertest::OpenTestWindow(kWidth, kHeight, why);
    if (!window) GTEST_SKIP() << "no GL context: " << why;
    auto renderer = SceneRenderer::Create();
    ASSERT_TRUE(renderer.ok()) << renderer.error();

    AppConfig config;
    config.dataDir = BISTRO_DATA_DIR;
    config.autosaveSeconds = 0.0;
    Application app(std::move(config));
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    app.prefs().SetInt("CurrentWorldIndex", 0);
    ASSERT_TRUE(game::PrepareGame(app).ok());
    ASSERT_TRUE(app.LoadScene(0));
    autoplay::AutoPlayer::Install(app);  // the cook walks and carries, as a player's would
    RenderList scratch;
    for (int i = 0; i < 180; ++i) {
        app.Frame(1.0f / 60.0f);
        (*renderer)->builder().Build(app, 0.5625f, 1.0f / 60.0f, scratch);
    }
    ASSERT_NE(app.activeScene(), nullptr);
    ASSERT_EQ(app.activeScene()->name(), "World1");
    (*renderer)->Draw(app, kWidth, kHeight, 1.0f / 60.0f);
    const auto pixels = (*renderer)->ReadPixels(kWidth, kHeight);
    Camera* camera = Camera::main(app);
    ASSERT_NE(camera, nullptr);
    const auto pixelAt = [&](glm::vec3 world, bool& onScreen) -> const std::uint8_t* {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        onScreen = s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < kWidth && s.y < kHeight;
        if (!onScreen) return nullptr;
        const auto x = static_cast<std::size_t>(s.x),
                   y = static_cast<std::size_t>(kHeight - 1 - static_cast<int>(s.y));
        return &pixels[(y * kWidth + x) * 4];
    };

    std::set<int> colours;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    EXPECT_GT(colours.size(), 200u) << "a shaded restaurant, not a blank frame";

    SceneObject* cook = app.FindWithTag("Player");
    ASSERT_NE(cook, nullptr);
    const glm::vec3 feet = cook->transform().position();
    bool on = false;
    const std::uint8_t* chest = pixelAt(feet + glm::vec3(0, 1.0f, 0), on);
    ASSERT_TRUE(on) << "the camera follows the cook";
    bool cookDrawn = false;
    for (const Color& c : ColoursUnder(*cook)) cookDrawn |= Matches(chest, c);
    EXPECT_TRUE(cookDrawn) << "cook's chest pixel " << int(chest[0]) << "," << int(chest[1]) << ","
                           << int(chest[2]);

    SceneObject* floor = app.Find("Floor");
    ASSERT_NE(floor, nullptr);
    const auto floorColours = ColoursUnder(*floor);
    ASSERT_FALSE(floorColours.empty()) << "the floor is drawn with mesh renderers";
    int samples = 0, floorHits = 0;
    for (float dx = -3.0f; dx <= 3.0f; dx += 1.5f) {
        for (float dz = -3.0f; dz <= 3.0f; dz += 1.5f) {
            const std::uint8_t* p = pixelAt(feet + glm::vec3(dx, 0.0f, dz), on);
            if (!on || (std::abs(dx) < 1.0f && std::abs(dz) < 1.0f))
                continue;  // the cook stands there
            ++samples;
            for (const Color& c : floorColours)
                if (Matches(p, c)) {
                    ++floorHits;
                    break;
                }
        }
    }
    EXPECT_GE(floorHits * 3, samples)
        << floorHits << " of " << samples << " floor points show the floor";

    // The available pads (an Unlockable's content is active only while it can be bought).
    std::vector<SceneObject*> pads;
    for (progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>())
        if (SceneObject* pad = u->content.Get(); pad && pad->activeInHierarchy())
            pads.push_back(pad);
    ASSERT_FALSE(pads.empty()) << "world 1 starts with a pad to buy";
    // Every renderer of a pad in view shows its colour where it projects; occlusion by the cook
    // or a carried stack may hide some, not all.
    const auto countDrawn = [&](const std::vector<std::uint8_t>& px, const Camera& cam,
                                int& inView) {
        int drawn = 0;
        inView = 0;
        for (SceneObject* pad : pads) {
            for (MeshRenderer* r : pad->GetComponentsInChildren<MeshRenderer>()) {
                const glm::vec3 sp = cam.WorldToScreenPoint(r->transform().position());
                if (sp.z <= 0 || sp.x < 0 || sp.y < 0 || sp.x >= kWidth || sp.y >= kHeight)
                    continue;
                ++inView;
                const auto x = static_cast<std::size_t>(sp.x);
                const auto y = static_cast<std::size_t>(kHeight - 1 - static_cast<int>(sp.y));
                drawn += Matches(&px[(y * kWidth + x) * 4], r->material.color);
            }
        }
        return drawn;
    };
    int inView = 0;
    int drawn = countDrawn(pixels, *camera, inView);
    if (inView == 0) {
        // No pad in the opening frame: look down at the nearest one from the follow camera's
        // height.
        SceneObject* nearest = pads.front();
        for (SceneObject* pad : pads)
            if (glm::length(pad->transform().position() - feet) <
                glm::length(nearest->transform().position() - feet))
                nearest = pad;
        Transform& rig = camera->transform();
        const glm::vec3 target = nearest->transform().position();
        rig.SetPosition(target + glm::vec3(0, 13, -9.5f));
        rig.SetForward(target - rig.position());
        (*renderer)->Draw(app, kWidth, kHeight, 0.0f);
        drawn = countDrawn((*renderer)->ReadPixels(kWidth, kHeight), *camera, inView);
        ASSERT_GT(inView, 0) << "the nearest pad is in view of a camera aimed at it";
    }
    EXPECT_GT(drawn, 0) << inView << " pad parts in view, none drawn where it projects";
}
