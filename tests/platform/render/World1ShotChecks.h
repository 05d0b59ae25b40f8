#pragma once
// What a picture of world 1 must show, checked against the live game it was taken from: the
// floor, the cook and the unlock pads where the follow camera puts them. Shared by the
// in-process shot and the `bistro shot` run on a virtual X server.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "customers/CustomerPopup.h"
#include "customers/DishTable.h"
#include "customers/Register.h"
#include "game/Game.h"
#include "items/ItemGenerator.h"
#include "items/ItemHolderFullIndicator.h"
#include "kitchen/CookingTable.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderListBuilder.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"
#include "platform/visual/SpriteRenderer.h"
#include "progression/Unlockable.h"
#include "progression/UnlockablePadDisplay.h"
#include "worlds/WorldTrigger.h"

namespace bistro::platform::rendertest {

constexpr int kShotWidth = 270, kShotHeight = 480;
constexpr int kShotFrames = 180;  // 3 s at 60 frames a second, `bistro shot`'s default

// Flat shading and the shadow scale a colour by a common factor; the hue stays.
inline bool Matches(const std::uint8_t* px, const Color& c) {
    const float want[3] = {c.r * 255.0f, c.g * 255.0f, c.b * 255.0f};
    const float sumWant = want[0] + want[1] + want[2];
    if (sumWant < 1.0f) return px[0] + px[1] + px[2] < 60;
    const float k = static_cast<float>(px[0] + px[1] + px[2]) / sumWant;
    if (k < 0.3f || k > 1.25f) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<float>(px[i]) - want[i] * k) > 28.0f) return false;
    return true;
}

inline std::vector<Color> ColoursUnder(const SceneObject& o) {
    std::vector<Color> out;
    for (Renderer* r : o.GetComponentsInChildren<Renderer>()) out.push_back(r->material.color);
    return out;
}

// A fresh in-memory save with `bistro shot`'s seed and the game's data.
inline AppConfig ShotConfig() {
    AppConfig config;
    config.seed = 1;
    config.dataDir = BISTRO_DATA_DIR;
    config.autosaveSeconds = 0.0;
    return config;
}

// Switches the travel point off, so that a finished world 1 stays on screen for pictures
// later than the autoplayer's journey on.
inline void HoldTheTravelPoint(Application& app) {
    for (worlds::WorldTrigger* travel : app.FindObjectsOfType<worlds::WorldTrigger>())
        travel->SetEnabled(false);
}

// Starts world 1 as `bistro shot` does, the autoplayer playing, and runs `frames` frames of
// 1/60 s, the travel point held; `eachFrame` runs after every one.
inline ::testing::AssertionResult PlayWorld1(Application& app, int frames = kShotFrames,
                                             const std::function<void()>& eachFrame = {}) {
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    app.prefs().SetInt("CurrentWorldIndex", 0);
    if (!game::PrepareGame(app).ok()) return ::testing::AssertionFailure() << "no game";
    if (!app.LoadScene(0)) return ::testing::AssertionFailure() << "no boot scene";
    autoplay::AutoPlayer::Install(app);  // the cook walks and carries, as a player's would
    for (int i = 0; i < frames; ++i) {
        app.Frame(1.0f / 60.0f);
        HoldTheTravelPoint(app);
        if (eachFrame) eachFrame();
    }
    if (!app.activeScene() || app.activeScene()->name() != "World1")
        return ::testing::AssertionFailure() << "world 1 is not playing";
    return ::testing::AssertionSuccess();
}

// A frame read back as RGBA rows from the top.
struct ShotPixels {
    const std::vector<std::uint8_t>& rgba;
    int width = kShotWidth, height = kShotHeight;

    // The pixel a world point projects to through `camera`, or nullptr off screen.
    const std::uint8_t* At(const Camera& camera, glm::vec3 world) const {
        const glm::vec3 s = camera.WorldToScreenPoint(world);
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= static_cast<float>(width) ||
            s.y >= static_cast<float>(height))
            return nullptr;
        const auto x = static_cast<std::size_t>(s.x);
        const auto y = static_cast<std::size_t>(height - 1 - static_cast<int>(s.y));
        return &rgba[(y * static_cast<std::size_t>(width) + x) * 4];
    }
};

// A shaded frame, the cook drawn where the camera puts them and the floor around them.
inline void ExpectFloorAndCook(Application& app, const ShotPixels& shot) {
    std::set<int> colours;
    for (std::size_t i = 0; i < shot.rgba.size(); i += 4)
        colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
    EXPECT_GT(colours.size(), 200u) << "a shaded restaurant, not a blank frame";

    const Camera* camera = Camera::main(app);
    ASSERT_NE(camera, nullptr);
    SceneObject* cook = app.FindWithTag("Player");
    ASSERT_NE(cook, nullptr);
    const glm::vec3 feet = cook->transform().position();
    const std::uint8_t* chest = shot.At(*camera, feet + glm::vec3(0, 1.0f, 0));
    ASSERT_NE(chest, nullptr) << "the camera follows the cook";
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
            const std::uint8_t* p = shot.At(*camera, feet + glm::vec3(dx, 0.0f, dz));
            if (!p || (std::abs(dx) < 1.0f && std::abs(dz) < 1.0f)) continue;  // the cook's spot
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
}

// The pads that can be bought now (an Unlockable's content is active only while it can be).
inline std::vector<SceneObject*> AvailablePads(Application& app) {
    std::vector<SceneObject*> pads;
    for (progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>())
        if (SceneObject* pad = u->content.Get(); pad && pad->activeInHierarchy())
            pads.push_back(pad);
    return pads;
}

// How many of the pads' renderers in view show their colour where they project; occlusion by
// the cook or a carried stack may hide some, not all. `inView` counts those in view.
inline int PadPartsDrawn(const std::vector<SceneObject*>& pads, const ShotPixels& shot,
                         const Camera& camera, int& inView) {
    int drawn = 0;
    inView = 0;
    for (SceneObject* pad : pads) {
        for (MeshRenderer* r : pad->GetComponentsInChildren<MeshRenderer>()) {
            const std::uint8_t* px = shot.At(camera, r->transform().position());
            if (!px) continue;
            ++inView;
            drawn += Matches(px, r->material.color);
        }
    }
    return drawn;
}

// Points on the pads' icons, each placed by its icon's transform (the sprite's x-y plane):
// how many show the colour the sprite atlas holds there (tinted) where they project. A flat
// world sprite drawn with the wrong cell, mirrored, turned edge-on or not drawn fails.
// `checked` counts the points in view inside an opaque patch of one colour (an edge may
// blend under filtering). What hangs over the pad (its coin, its price) must be hidden.
inline int PadIconPointsDrawn(const std::vector<SceneObject*>& pads, const ShotPixels& shot,
                              const Camera& camera, int& checked) {
    const SpriteAtlasImage& atlas = SpriteAtlas::Image();
    const auto texelAt = [&](int x, int y) {
        return &atlas.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width) +
                            static_cast<std::size_t>(x)) *
                           4];
    };
    int drawn = 0;
    checked = 0;
    for (SceneObject* pad : pads) {
        for (SpriteRenderer* icon : pad->GetComponentsInChildren<SpriteRenderer>()) {
            if (icon->sprite.empty()) continue;
            const glm::vec4 cell = SpriteAtlas::Cell(icon->sprite);
            for (int gy = 0; gy < 16; ++gy) {
                for (int gx = 0; gx < 16; ++gx) {
                    const glm::vec2 at((static_cast<float>(gx) + 0.5f) / 16.0f,
                                       (static_cast<float>(gy) + 0.5f) / 16.0f);
                    const glm::vec3 world =
                        glm::vec3(icon->transform().localToWorldMatrix() *
                                  glm::vec4((at - 0.5f) * icon->size, 0.0f, 1.0f));
                    const std::uint8_t* px = shot.At(camera, world);
                    if (!px) continue;
                    const int tx = static_cast<int>((cell.x + (cell.z - cell.x) * at.x) *
                                                    static_cast<float>(atlas.width));
                    const int ty = static_cast<int>((cell.y + (cell.w - cell.y) * at.y) *
                                                    static_cast<float>(atlas.height));
                    const std::uint8_t* texel = texelAt(tx, ty);
                    bool patch = true;
                    for (int d = -2; d <= 2 && patch; ++d)
                        for (const std::uint8_t* n : {texelAt(tx + d, ty), texelAt(tx, ty + d)})
                            for (int k = 0; k < 4; ++k)
                                patch &= texel[3] >= 250 && n[k] == texel[k];
                    if (!patch) continue;
                    ++checked;
                    const Color tint = icon->color;
                    drawn += Matches(px, {texel[0] / 255.0f * tint.r, texel[1] / 255.0f * tint.g,
                                          texel[2] / 255.0f * tint.b, 1.0f});
                }
            }
        }
    }
    return drawn;
}

// Pixels of the clear colour (the sky behind the restaurant): the renderer clears to it
// unshaded, so only its exact value counts, within a step of rounding.
inline int SkyPixels(const ShotPixels& shot) {
    const glm::vec4 sky = RenderSettings{}.clearColor * 255.0f;
    int count = 0;
    for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
        bool same = true;
        for (int k = 0; k < 3; ++k)
            same &= std::abs(static_cast<float>(shot.rgba[i + static_cast<std::size_t>(k)]) -
                             sky[k]) <= 3.0f;
        count += same;
    }
    return count;
}

// Whether the top of the view looks over the back wall of the room the cook is in front of:
// a ray through the top edge that crosses the wall's outer face above its top meets the
// floor (the side room, the pavement) beyond it. While the cook is behind the wall (in the
// side room) the wall does not bound the view.
inline bool SeesPastTheBackWall(Application& app, const Camera& camera) {
    const SceneObject* wall = app.Find("WallBackRight");
    const SceneObject* cook = app.FindWithTag("Player");
    const Collider* body = wall ? wall->GetComponent<Collider>() : nullptr;
    if (!body || !cook) return false;
    const Aabb box = body->bounds();
    if (cook->transform().position().z > box.min.z) return false;
    for (float x : {0.0f, 0.5f, 1.0f}) {
        const Ray r = camera.ViewportPointToRay({x, 1.0f});
        if (r.direction.z <= 0.0f) continue;
        const float heightThere = r.GetPoint((box.max.z - r.origin.z) / r.direction.z).y;
        if (heightThere > box.max.y + 0.05f) return true;
    }
    return false;
}

// The places a player walks to (shelves, stations, serving tables, registers, the pads on
// offer) whose middle the camera puts on the picture.
inline int TargetsInView(Application& app, const Camera& camera, const ShotPixels& shot) {
    std::vector<const SceneObject*> places;
    for (auto* c : app.FindObjectsOfType<items::ItemGenerator>())
        places.push_back(&c->sceneObject());
    for (auto* c : app.FindObjectsOfType<kitchen::CookingTable>())
        places.push_back(&c->sceneObject());
    for (auto* c : app.FindObjectsOfType<customers::DishTable>())
        places.push_back(&c->sceneObject());
    for (auto* c : app.FindObjectsOfType<customers::Register>())
        places.push_back(&c->sceneObject());
    for (SceneObject* pad : AvailablePads(app)) places.push_back(pad);
    int inView = 0;
    for (const SceneObject* o : places)
        inView += shot.At(camera, o->transform().position()) != nullptr;
    return inView;
}

// The screen rectangle (pixels, origin bottom-left) of a camera-facing quad of `size` metres
// centred on `centre`, as `camera` shows it; none when any corner is behind the camera.
inline std::optional<UiRect> ProjectedQuad(const Camera& camera, glm::vec3 centre, glm::vec2 size) {
    const glm::vec3 right = camera.transform().right() * (0.5f * size.x);
    const glm::vec3 up = camera.transform().up() * (0.5f * size.y);
    UiRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const glm::vec3 corner :
         {centre - right - up, centre + right - up, centre + right + up, centre - right + up}) {
        const glm::vec3 s = camera.WorldToScreenPoint(corner);
        if (s.z <= 0.0f) return std::nullopt;
        r.min = glm::min(r.min, glm::vec2(s));
        r.max = glm::max(r.max, glm::vec2(s));
    }
    return r;
}

inline bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct WorldLabel {
    std::string what;
    UiRect rect;
};

// The drawn backings of the customers' bubbles shown now, those on the screen.
inline std::vector<WorldLabel> BubbleRects(Application& app, const Camera& camera) {
    const UiRect screen{
        {0.0f, 0.0f},
        {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())}};
    std::vector<WorldLabel> out;
    for (customers::CustomerPopup* p : app.FindObjectsOfType<customers::CustomerPopup>()) {
        const SceneObject* backing = p->backing.Get();
        if (!p->IsActive() || !backing || !backing->activeInHierarchy()) continue;
        const glm::vec3 s = backing->transform().lossyScale();
        const auto r = ProjectedQuad(camera, backing->transform().position(),
                                     {s.x * customers::CustomerPopup::kBackingWidthShare,
                                      s.y * customers::CustomerPopup::kBackingHeightShare});
        if (r && Overlap(*r, screen))
            out.push_back({p->sceneObject().transform().parent()->sceneObject().name(), *r});
    }
    return out;
}

// The price labels of the pads that can be bought now, those on the screen.
inline std::vector<WorldLabel> PriceRects(Application& app, const Camera& camera) {
    const UiRect screen{
        {0.0f, 0.0f},
        {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())}};
    std::vector<WorldLabel> out;
    for (auto* d : app.FindObjectsOfType<progression::UnlockablePadDisplay>()) {
        const SceneObject* label = d->label.Get();
        if (!label || !label->activeInHierarchy()) continue;
        const auto r = ProjectedQuad(camera, label->transform().position(), d->labelSize);
        if (r && Overlap(*r, screen)) out.push_back({d->sceneObject().name(), *r});
    }
    return out;
}

// What the interface draws over play: every shown image of the game-play panel (the counters
// along the top edge), found by walking the interface as the renderer does.
inline std::vector<UiRect> InterfaceBars(Application& app) {
    std::vector<UiRect> out;
    WalkInterface(app, [&](const UiElement& e) {
        const auto* image = e.object->GetComponent<Image>();
        if (!image || !image->isActiveAndEnabled() || e.group.alpha <= 0.0f) return;
        for (const Transform* t = &e.object->transform(); t; t = t->parent())
            if (t->sceneObject().name() == "GamePlayPanel") {
                out.push_back(e.placed.rect);
                return;
            }
    });
    return out;
}

// No bubble covers another, and no price lies under the interface or over the cook. `seen` counts
// the labels checked.
inline void ExpectLabelsReadable(Application& app, const std::string& when, int& seen) {
    const Camera* camera = Camera::main(app);
    ASSERT_NE(camera, nullptr);
    const std::vector<WorldLabel> bubbles = BubbleRects(app, *camera);
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        for (std::size_t j = i + 1; j < bubbles.size(); ++j)
            EXPECT_FALSE(Overlap(bubbles[i].rect, bubbles[j].rect))
                << when << ": the bubbles of " << bubbles[i].what << " and " << bubbles[j].what
                << " overlap: " << bubbles[i].rect.min.x << "," << bubbles[i].rect.min.y << " - "
                << bubbles[i].rect.max.x << "," << bubbles[i].rect.max.y << " / "
                << bubbles[j].rect.min.x << "," << bubbles[j].rect.min.y << " - "
                << bubbles[j].rect.max.x << "," << bubbles[j].rect.max.y;
    const std::vector<UiRect> bars = InterfaceBars(app);
    const std::vector<WorldLabel> prices = PriceRects(app, *camera);
    for (const WorldLabel& price : prices)
        for (const UiRect& bar : bars)
            EXPECT_FALSE(Overlap(price.rect, bar))
                << when << ": the price of " << price.what << " lies under the interface";
    // The cook's body as its capsule stands, facing the camera.
    int tags = 0;
    if (const SceneObject* cook = app.FindWithTag("Player")) {
        if (const auto* body = cook->GetComponent<CapsuleCollider>()) {
            const glm::vec3 feet = cook->transform().position();
            const auto rect =
                ProjectedQuad(*camera, feet + body->center, {2.0f * body->radius, body->height});
            for (const WorldLabel& price : prices)
                EXPECT_FALSE(rect && Overlap(price.rect, *rect))
                    << when << ": the price of " << price.what << " covers the cook";
            // The full-hands tag stays off the head: the capsule's top fifth.
            const float headHeight = 0.2f * body->height;
            const auto head = ProjectedQuad(
                *camera, feet + glm::vec3(0.0f, body->height - 0.5f * headHeight, 0.0f),
                {2.0f * body->radius, headHeight});
            const auto* full = cook->GetComponent<items::ItemHolderFullIndicator>();
            const SceneObject* sign = full ? full->indicator.Get() : nullptr;
            if (sign && sign->activeInHierarchy()) {
                for (const Image* backing : sign->GetComponentsInChildren<Image>()) {
                    const glm::vec3 s = backing->transform().lossyScale();
                    const auto tag =
                        ProjectedQuad(*camera, backing->transform().position(), {s.x, s.y});
                    ++tags;
                    EXPECT_FALSE(tag && head && Overlap(*tag, *head))
                        << when << ": the full-hands tag covers the cook's face";
                }
            }
        }
    }
    seen += static_cast<int>(bubbles.size() + prices.size()) + tags;
}

}  // namespace bistro::platform::rendertest
