// The renderer's cost: building one frame's render list on the CPU, and the draw calls and
// triangles of a restaurant-sized scene and of world 1 with everything unlocked.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "World1FullyUnlocked.h"
#include "game/Game.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderListBuilder.h"
#include "platform/render/SceneRenderer.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"

using namespace bistro;
using namespace bistro::platform;

namespace {

// A restaurant's worth of objects: 40 stations of 12 parts, 300 props and 30 characters.
void BuildRestaurant(Scene& scene) {
    SceneObject* floor = scene.CreateObject("floor");
    floor->transform().SetLocalScale({30, 1, 30});
    floor->AddComponentWith<MeshRenderer>([](MeshRenderer& r) { r.mesh = MeshShape::Plane; });
    for (int s = 0; s < 40; ++s) {
        SceneObject* station = scene.CreateObject("station");
        station->transform().SetPosition(
            {static_cast<float>(s % 8) * 3 - 12, 0, static_cast<float>(s / 8) * 3 - 6});
        for (int p = 0; p < 12; ++p) {
            SceneObject* part = scene.CreateObject("part", &station->transform());
            part->transform().SetLocalPosition({0, 0.1f * static_cast<float>(p), 0});
            part->AddComponentWith<MeshRenderer>(
                [p](MeshRenderer& r) { r.mesh = kAllMeshShapes[static_cast<std::size_t>(p) % 6]; });
        }
    }
    for (int i = 0; i < 300; ++i) {
        SceneObject* prop = scene.CreateObject("prop");
        prop->transform().SetPosition(
            {static_cast<float>(i % 30) - 15, 0.2f, static_cast<float>(i / 30) - 5});
        prop->transform().SetLocalScale(glm::vec3(0.3f));
        prop->AddComponentWith<MeshRenderer>(
            [i](MeshRenderer& r) { r.mesh = i % 3 ? MeshShape::Cylinder : MeshShape::Box; });
    }
    for (int i = 0; i < 30; ++i) {
        SceneObject* c = scene.CreateObject("character");
        c->transform().SetPosition(
            {static_cast<float>(i % 10) - 5, 0.9f, static_cast<float>(i / 10) + 4});
        c->transform().SetLocalScale({0.6f, 1.8f, 0.6f});
        c->AddComponent<SkinnedMeshRenderer>();
        c->AddComponent<Animator>()->SetBool("Running", i % 2 == 0);
    }
    SceneObject* cam = scene.CreateObject("camera");
    cam->tag = Camera::kMainCameraTag;
    cam->transform().SetPosition({0, 14, -14});
    cam->transform().SetForward({0, -1, 1});
    cam->AddComponent<Camera>();
}

void BM_RenderListBuildRestaurant(benchmark::State& state) {
    Application app;
    BuildRestaurant(app.CreateScene("bench"));
    app.Frame(1.0f / 60.0f);
    RenderListBuilder builder;
    RenderList list;
    for (auto _ : state) {
        builder.Build(app, 9.0f / 16.0f, 1.0f / 60.0f, list);
        benchmark::DoNotOptimize(list.instanceCount());
    }
    state.counters["instances"] = static_cast<double>(list.instanceCount());
}
BENCHMARK(BM_RenderListBuildRestaurant)->Unit(benchmark::kMicrosecond);

// One measured build (callgrind: this function's inclusive cost over the iterations, as
// RestaurantBench.cpp's MeasuredFrame).
[[gnu::noinline]] void MeasuredBuild(RenderListBuilder& builder, Application& app,
                                     RenderList& list) {
    builder.Build(app, 9.0f / 16.0f, 1.0f / 60.0f, list);
}

// The render list of world 1 in play, as the logic frame benchmark leaves it
// (World1FullyUnlocked.h): compare it with BM_World1FullyUnlocked.
void BM_RenderListWorld1FullyUnlocked(benchmark::State& state) {
    Log::SetQuiet(true);
    AppConfig config;
    config.dataDir = game::DefaultDataDir();
    Application app{std::move(config)};
    bench::World1Figures figures;
    if (const Status filled = bench::FillWorld1(app, figures); !filled.ok()) {
        state.SkipWithError(filled.error().c_str());
        Log::SetQuiet(false);
        return;
    }
    RenderListBuilder builder;
    RenderList list;
    builder.Build(app, 9.0f / 16.0f, 1.0f / 60.0f, list);  // the sprite atlas is made on first use
    for (auto _ : state) {
        MeasuredBuild(builder, app, list);
        benchmark::DoNotOptimize(list.instanceCount());
    }
    state.counters["instances"] = static_cast<double>(list.instanceCount());
    state.counters["quads"] = static_cast<double>(list.quads.size());
    state.counters["texts"] = static_cast<double>(list.texts.size());
    Log::SetQuiet(false);
}
BENCHMARK(BM_RenderListWorld1FullyUnlocked)->Unit(benchmark::kMicrosecond);

std::unique_ptr<GlWindow> OpenBenchWindow() {
    WindowOptions wo;
    wo.width = 540;
    wo.height = 960;
    wo.hidden = true;
    wo.vsync = false;
    wo.videoDriver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen";
    auto w = GlWindow::Open(wo);
    return w ? std::move(w).value() : nullptr;
}

void DrawAndCount(benchmark::State& state, Application& app) {
    auto window = OpenBenchWindow();
    if (!window) return state.SkipWithError("no GL context");
    auto renderer = SceneRenderer::Create();
    if (!renderer) return state.SkipWithError(renderer.error().c_str());
    RenderStats stats;
    for (auto _ : state) stats = (*renderer)->Draw(app, 540, 960, 1.0f / 60.0f);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["instances"] = stats.instances;
}

// GPU-side figures of the synthetic restaurant (time is llvmpipe's, on the CPU).
void BM_DrawRestaurant(benchmark::State& state) {
    Application app;
    BuildRestaurant(app.CreateScene("bench"));
    app.Frame(1.0f / 60.0f);
    DrawAndCount(state, app);
}
BENCHMARK(BM_DrawRestaurant)->Unit(benchmark::kMillisecond)->Iterations(10);

// World 1 with every pad's content shown: every object of the world scene is activated (the
// customer templates too, whose machines then log that they have no state). Items in hands and
// on tables come on top of this in play: a 15-minute game draws a few more calls and triangles.
void BM_DrawWorld1FullyUnlocked(benchmark::State& state) {
    AppConfig config;
    config.dataDir = game::DefaultDataDir();
    config.autosaveSeconds = 0.0;
    Application app(std::move(config));
    app.prefs().SetInt("CurrentWorldIndex", 0);
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    if (!game::StartGame(app).ok()) return state.SkipWithError("the game did not start");
    for (int i = 0; i < 120; ++i) app.Frame(1.0f / 60.0f);
    for (Scene* scene : app.loadedScenes())
        for (const auto& o : scene->objects()) o->SetActive(true);
    app.Frame(1.0f / 60.0f);
    DrawAndCount(state, app);
    std::size_t renderers = app.FindObjectsOfType<Renderer>().size();
    state.counters["renderers"] = static_cast<double>(renderers);
}
BENCHMARK(BM_DrawWorld1FullyUnlocked)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libEGL\nleak:libGLX\nleak:libgallium\nleak:swrast_dri\nleak:"
           "libLLVM\nleak:libepoxy\n";
}
